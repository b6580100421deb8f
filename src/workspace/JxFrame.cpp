#include "JxFrame.h"

#include "FileKinds.h"
#include "FormFile.h"
#include "FormManager.h"
#include "FormatEdit.h"
#include "JxVariables.h"
#include "LangStr.h"
#include "RoutineJump.h"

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
    SetSavePoint();
}

void TEditFrame::ApplyFontSettings()
{
    QFont font(FontName);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(FontSize > 0 ? FontSize : 10);
    Memo->setFont(font);
}

bool TEditFrame::ReadFile(const QString &path, QString &error)
{
    // The highlighter is chosen first, so that the line states computed
    // while the file loads are its own.
    Memo->SetFormatType(FormatTypeOf(path));
    if (IsFormFile(path)) {
        const TFormLoad form = LoadFormFile(path);
        if (form.status == TFormLoadStatus::Failed) {
            error = form.error;
            return false;
        }
        if (form.status == TFormLoadStatus::Loaded) {
            Memo->Lines().SetText(form.text);
            SetSavePoint();
            return true;
        }
    }
    if (!Memo->Lines().LoadFromFile(path)) {
        error = Memo->Lines().ErrorString();
        return false;
    }
    SetSavePoint();
    return true;
}

bool TEditFrame::WriteFile(QString &error, int &badLine)
{
    badLine = 0;
    if (Memo->Lines().SaveToFile(FileName))
        return true;
    error = Memo->Lines().ErrorString();
    badLine = Memo->Lines().ErrorLine();
    return false;
}

void TEditFrame::UseUtf8()
{
    TTextFileFormat format = Memo->Lines().Format();
    format.Encoding = TTextEncoding::Utf8;
    Memo->Lines().SetFormat(format);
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
    return FileName.isEmpty() ? GetLangStr(20522, QStringLiteral("Unbenannt")) : QFileInfo(FileName).fileName();
}
