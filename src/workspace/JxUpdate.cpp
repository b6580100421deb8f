// The command states of the main window and the commands that only forward
// to the active page's editor.
#include "JxMain.h"

#include "FindList.h"
#include "FormatEdit.h"
#include "JxFrame.h"
#include "WorkspaceSettings.h"
#include "ProgramLookup.h"
#include "ProjectNodes.h"
#include "ProjectTree.h"
#include "XDockPanel.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

bool ClipboardHoldsText()
{
    // The clipboard may have no mime data at all, so null counts as no text.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

} // namespace

void TMainForm::ConnectEditorCommands()
{
    // Each action runs one editor call on the current page. The std::function is copied into its
    // connected lambda.
    const std::pair<const char *, std::function<void(TFormatEdit &)>> forwards[] = {
        {"CutAction1", [](TFormatEdit &memo) { memo.CutToClipBoard(); }},
        {"CopyAction1", [](TFormatEdit &memo) { memo.CopyToClipBoard(); }},
        {"PasteAction1", [](TFormatEdit &memo) { memo.PasteFromClipBoard(); }},
        {"DeleteAction1", [](TFormatEdit &memo) { memo.DeleteSelText(); }},
        {"SelectAllAction1", [](TFormatEdit &memo) { memo.SelectAll(); }},
    };
    for (const auto &[name, command] : forwards)
        connect(Action(QLatin1String(name)), &QAction::triggered, this, [this, command] { ForwardToEditor(command); });
}

void TMainForm::ForwardToEditor(const std::function<void(TFormatEdit &)> &command)
{
    // With no current page the command does nothing and the states stay unchanged.
    if (!CurrentFrame)
        return;
    command(*CurrentFrame->Editor);
    // Selection, undo and clipboard state change after an editor command, so the enabled states
    // and status bar are refreshed.
    UpdateActions();
    UpdateStatusBar();
}

void TMainForm::UpdateActions()
{
    const TEditFrame *page = CurrentFrame;
    const TFormatEdit *memo = page ? page->Editor : nullptr;
    // Writable, hasText and the memo checks below are false when there is no page. This disables
    // every editing command.
    const bool writable = memo && !memo->ReadOnly();
    const bool hasText = memo && !memo->IsTextEmpty();
    bool anyChanged = false;
    for (int i = 0; i < PageCount(); ++i)
        anyChanged = anyChanged || Frame(i)->HasChanged();
    const QTreeWidgetItem *project = ProjectNode(ProjectTree);
    const bool projectExists = !ProjectFileOnDisk().isEmpty();

    const auto enable = [this](const char *name, bool enabled) { Action(QLatin1String(name))->setEnabled(enabled); };
    enable("SaveAction1", page && page->HasChanged());
    for (const char *name :
         {"SaveAsAction1", "ClosePageAction1", "CloseAllPagesAction1", "PrintAction1", "GotoLineAction1"})
        enable(name, page);
    enable("SaveAllAction1", page && anyChanged);
    enable("CloseOtherPagesAction1", page && PageCount() > 1);
    // Closing everything also applies to a project without pages.
    enable("CloseAllAction1", project || page);
    enable("UndoAction1", writable && memo->CanUndo());
    enable("RedoAction1", writable && memo->CanRedo());
    enable("CutAction1", writable && memo->Selected());
    enable("DeleteAction1", writable && memo->Selected());
    enable("CopyAction1", memo && memo->Selected());
    // Paste depends on the system clipboard holding text, not on the editor.
    enable("PasteAction1", writable && ClipboardHoldsText());
    for (const char *name : {"SelectAllAction1", "FindAction1", "FindContinueAction1"})
        enable(name, hasText);
    enable("ReplaceAction1", writable && hasText);
    enable("DeleteFindListAction1", FindPanel->DockShowing() && FindList->Count() > 0);
    Action(QStringLiteral("FindListAction1"))->setChecked(FindPanel->DockShowing());
    Action(QStringLiteral("ManagerAction1"))->setChecked(ProjectPanel->DockShowing());
    Action(QStringLiteral("StayOnTopAction1"))->setChecked(StaysOnTop());
    enable("ReadOnlyAction1", page);
    Action(QStringLiteral("ReadOnlyAction1"))->setChecked(memo && memo->ReadOnly());
    enable("CountLinesAction1", projectExists);
    // Compile needs a project on disk, a compiler found from the settings, and no run already
    // going.
    enable("CompileAction1", projectExists && !FindProgram(Settings.CompilerProgram).isEmpty() && !CompileRunning());
    Action(QStringLiteral("ToolsAction1"))->setChecked(ToolBarVisible());
    Action(QStringLiteral("LineNumbersAction1"))->setChecked(Settings.ShowLineNumbers);

    // The help contents have no window yet.
    enable("ContentAction1", false);
}
