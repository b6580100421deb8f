#include "JxFrame.h"

#include "EditorFile.h"
#include "FormManager.h"
#include "FormatEdit.h"
#include "JxVariables.h"
#include "LangStr.h"
#include "RoutineJump.h"
#include "ViewHost.h"

#include <QFileInfo>
#include <QVBoxLayout>

TEditFrame::TEditFrame(QWidget *parent)
    : QWidget(parent), Memo(new TFormatEdit(this)), FormManager1(new TFormManager(this))
{
    setObjectName(QStringLiteral("EditFrame"));
    Memo->setObjectName(QStringLiteral("Memo"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo);
    Memo->SetBorderStyle(bsSingle);
    Memo->SetFormatType(ftPas);
    Memo->SetEditChars(120);
    Memo->SetReadOnly(ReadOnlyLoad);
    Memo->SetCharCount(HorzCharCount);
    Memo->SetShowLineNumbers(ShowLineNumbers);
    ApplyFontSettings();
    setFocusProxy(Memo);
    Memo->OnKeyDown = [](TFormatEdit *Sender, int Key, Qt::KeyboardModifiers Shift) {
        RoutineJumpKeyDown(*Sender, Key, Shift);
    };
}

void TEditFrame::ApplyFontSettings()
{
    Memo->setFont(CurrentEditorSettings().Font());
}

bool TEditFrame::ReadFile(const QString &path, QString &error)
{
    if (!ReadEditorFile(*Memo, path, error))
        return false;
    SetUnchanged();
    return true;
}

bool TEditFrame::HasChanged() const
{
    return Memo->Document().Modified();
}

void TEditFrame::SetUnchanged()
{
    Memo->Document().SetModified(false);
}

QString TEditFrame::DisplayName() const
{
    return DisplayNameOf(FileName);
}

QString DisplayNameOf(const QString &fileName)
{
    return fileName.isEmpty() ? GetLangStr(20522, QStringLiteral("Unbenannt")) : QFileInfo(fileName).fileName();
}
