#include "JxFrame.h"

#include "EditorFile.h"
#include "FormManager.h"
#include "FormatEdit.h"
#include "WorkspaceSettings.h"
#include "LangStr.h"
#include "RoutineJump.h"
#include "ViewHost.h"

#include <QFileInfo>
#include <QVBoxLayout>

TEditFrame::TEditFrame(const TWorkspaceSettings &settings, TFormContext &context, QWidget *parent)
    : QWidget(parent), Memo(new TFormatEdit(this)), FormManager1(new TFormManager(this, context)), FSettings(settings)
{
    setObjectName(QStringLiteral("EditFrame"));
    Memo->setObjectName(QStringLiteral("Memo"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo);
    Memo->SetBorderStyle(bsSingle);
    Memo->SetFormatType(ftPas);
    Memo->SetEditChars(120);
    Memo->SetReadOnly(settings.ReadOnlyLoad);
    Memo->SetCharCount(settings.HorzCharCount);
    Memo->SetShowLineNumbers(settings.ShowLineNumbers);
    ApplyFontSettings();
    setFocusProxy(Memo);
    Memo->OnKeyDown = [](TFormatEdit *Sender, int Key, Qt::KeyboardModifiers Shift) {
        RoutineJumpKeyDown(*Sender, Key, Shift);
    };
    SetSavePoint();
}

void TEditFrame::ApplyFontSettings()
{
    Memo->setFont(FSettings.EditorSettings().Font());
}

bool TEditFrame::ReadFile(const QString &path, QString &error)
{
    if (!ReadEditorFile(*Memo, path, error))
        return false;
    SetSavePoint();
    return true;
}

void TEditFrame::SetSavePoint()
{
    FSavePoint = Memo->UndoList().StateId();
}

bool TEditFrame::AtSavePoint() const
{
    return Memo->UndoList().StateId() == FSavePoint;
}

QString TEditFrame::DisplayName() const
{
    return DisplayNameOf(FileName);
}

QString DisplayNameOf(const QString &fileName)
{
    return fileName.isEmpty() ? GetLangStr(20522, QStringLiteral("Unbenannt")) : QFileInfo(fileName).fileName();
}
