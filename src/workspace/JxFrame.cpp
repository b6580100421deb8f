/*
 * Hosts one page's editor, a TFormatEdit that fills the frame without margins, and sets it up once
 * from the workspace settings when the frame is built. Reading a file goes through ReadEditorFile
 * and then marks the editor's document unmodified. The changed state is read from that document's
 * Modified flag and cleared through it. The shown name comes from FileName through DisplayNameOf,
 * which is shared with callers that have no frame.
 */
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
    : QWidget(parent), Editor(new TFormatEdit(this)), FormManager(new TFormManager(this, context)), FSettings(settings)
{
    setObjectName(QStringLiteral("EditFrame"));
    Editor->setObjectName(QStringLiteral("Memo"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Editor);
    Editor->SetBorderStyle(bsSingle);
    Editor->SetFormatType(ftPas);
    Editor->SetEditChars(120);
    // Read-only and the character count are taken from the settings only here, so later option
    // changes reach only pages created afterwards.
    Editor->SetReadOnly(settings.ReadOnlyLoad);
    Editor->SetCharCount(settings.HorzCharCount);
    Editor->SetShowLineNumbers(settings.ShowLineNumbers);
    ApplyFontSettings();
    setFocusProxy(Editor);
    // The handler captures nothing and works on the Sender it is given.
    Editor->OnKeyDown = [](TFormatEdit *Sender, int Key, Qt::KeyboardModifiers Shift) {
        RoutineJumpKeyDown(*Sender, Key, Shift);
    };
}

void TEditFrame::ApplyFontSettings()
{
    // Reads FSettings on each call, which is why the settings must outlive the frame.
    Editor->setFont(FSettings.EditorSettings().Font());
}

bool TEditFrame::ReadFile(const QString &path, QString &error)
{
    if (!ReadEditorFile(*Editor, path, error))
        return false;
    // Only after a successful read: the loaded text then counts as unchanged. On failure the
    // modified flag is left alone.
    SetUnchanged();
    return true;
}

bool TEditFrame::HasChanged() const
{
    return Editor->Document().Modified();
}

void TEditFrame::SetUnchanged()
{
    Editor->Document().SetModified(false);
}

QString TEditFrame::DisplayName() const
{
    return DisplayNameOf(FileName);
}

QString DisplayNameOf(const QString &fileName)
{
    // An empty name gives language string 20522, with "Unbenannt" as the fallback, and is never
    // passed to QFileInfo.
    return fileName.isEmpty() ? GetLangStr(20522, QStringLiteral("Unbenannt")) : QFileInfo(fileName).fileName();
}
