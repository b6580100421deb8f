// The main window's search commands: find, find again and replace in the
// active page, find in files, and the find list in its panel with the
// opening of its hits.
#include "JxMain.h"

#include "EditorSearch.h"
#include "FindList.h"
#include "FormManager.h"
#include "FormatEdit.h"
#include "JxFind.h"
#include "JxFindInFiles.h"
#include "JxFrame.h"
#include "JxReplace.h"
#include "WorkspaceSettings.h"
#include "JxWait.h"
#include "LangStr.h"
#include "ProjectNodes.h"
#include "ProjectTree.h"
#include "ResultLine.h"
#include "XDockPanel.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStyle>

#include <algorithm>

namespace {

// Skipped files named at the end of a search, at most this many.
constexpr int SkippedNamesShown = 10;

} // namespace

void TMainForm::CreateFindList()
{
    // The summary starts hidden; ShowFindSummary shows it after a search.
    FFindSummary = new QLabel(FindPanel);
    FFindSummary->setObjectName(QStringLiteral("FindSummaryLabel"));
    FFindSummary->setTextFormat(Qt::PlainText);
    FFindSummary->setContentsMargins(4, 2, 4, 2);
    FFindSummary->hide();
    FindPanel->InsertControl(FFindSummary);
    FindList = new TFindList(FindPanel);
    FindList->setObjectName(QStringLiteral("ListBox1"));
    FindPanel->InsertControl(FindList);
    FFindListMenu = new QMenu(this);
    FFindListMenu->setObjectName(QStringLiteral("FindListMenu"));
    // The list's context menu holds one entry, the action that clears the list.
    FFindListMenu->addAction(Action(QStringLiteral("DeleteFindListAction1")));
    FindList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FindList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { FFindListMenu->popup(FindList->viewport()->mapToGlobal(pos)); });
    connect(FindList, &QAbstractItemView::doubleClicked, this, &TMainForm::FindListDoubleClick);
}

void TMainForm::ShowFindSummary(bool shown)
{
    // The counts are read from the list, so this must run after the list is filled.
    FFindSummary->setText(shown ? FormatLangStr(GetLangStr(21421, QStringLiteral("%d Treffer in %d Dateien")),
                                                {QString::number(FindList->Count()),
                                                 QString::number(FindList->FileCount())})
                                : QString());
    FFindSummary->setVisible(shown);
}

void TMainForm::SetFindPanelHeight(int rows)
{
    const QMargins grip = FindPanel->layout()->contentsMargins();
    const int frame = 2 * FindList->frameWidth();
    const int scrollBar = FindList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FindList);
    // The height is the layout margins, the summary's height, the list's frame on both sides, the
    // rows and one scroll bar; with margins 2 and 2, summary 18, frame 2, five rows of 16 and a
    // bar of 16, it is 2 + 2 + 18 + 2 + 80 + 16 = 120. The summary's height is counted even while
    // it is hidden.
    FindPanel->resize(FindPanel->width(), grip.top() + grip.bottom() + FFindSummary->sizeHint().height() + frame +
                                                  rows * FindList->ItemHeight() + scrollBar);
}

void TMainForm::ConnectSearch()
{
    // Each action name is bound to its handler here.
    ConnectHandlers({
        {"FindAction1", &TMainForm::FindActionExecute},
        {"FindContinueAction1", &TMainForm::FindContinueActionExecute},
        {"ReplaceAction1", &TMainForm::ReplaceActionExecute},
        {"FindInFilesAction1", &TMainForm::FindInFilesActionExecute},
        {"DeleteFindListAction1", &TMainForm::DeleteFindListActionExecute},
        {"FindListAction1", &TMainForm::FindListActionExecute},
        {"GotoLineAction1", &TMainForm::GotoLineActionExecute},
    });
}

// --- Find and replace in the active page --------------------------------------

namespace {

TSearchPrompts Prompts(const TMainDialogs &dialogs)
{
    // The search routines report and ask through the main window's dialogs.
    return {dialogs.ShowInfo, dialogs.AskYesNoCancel};
}

} // namespace

void TMainForm::FindActionExecute()
{
    if (!CurrentFrame)
        return;
    TFormatEdit &memo = *CurrentFrame->Editor;
    TFindForm form(SearchSettings, FormManager->Context(), this);
    form.ShowError = Dialogs.ShowError;
    // A selection replaces the stored search text, even if the dialog is then cancelled.
    if (memo.Selected())
        SearchSettings.FindText = memo.SelText();
    if (Dialogs.Exec(form) != QDialog::Accepted)
        return;
    FindInEditor(memo, SearchSettings.FindText, SearchSettings.FindMask, Prompts(Dialogs));
    UpdateActions();
    UpdateStatusBar();
}

void TMainForm::FindContinueActionExecute()
{
    if (!CurrentFrame)
        return;
    // Searches again with the last text and options, without a dialog.
    FindInEditor(*CurrentFrame->Editor, SearchSettings.FindText, SearchSettings.FindMask, Prompts(Dialogs));
    UpdateActions();
    UpdateStatusBar();
}

void TMainForm::ReplaceActionExecute()
{
    if (!CurrentFrame)
        return;
    TFormatEdit &memo = *CurrentFrame->Editor;
    TReplaceForm form(SearchSettings, FormManager->Context(), this);
    form.ShowError = Dialogs.ShowError;
    if (memo.Selected())
        SearchSettings.FindText = memo.SelText();
    // fmSelection is set exactly when the editor has a selection, so that the replace starts out
    // limited to it.
    SearchSettings.FindMask = memo.Selected() ? SearchSettings.FindMask | fmSelection
                                              : SearchSettings.FindMask & ~fmSelection;
    // Any result other than Rejected goes on to the replace.
    if (Dialogs.Exec(form) == QDialog::Rejected)
        return;
    ReplaceInEditor(memo, SearchSettings.FindText, SearchSettings.ReplaceText, SearchSettings.FindMask,
                    Prompts(Dialogs));
    UpdateActions();
    UpdateStatusBar();
}

// --- Find in files --------------------------------------------------------------

void TMainForm::FindInFilesActionExecute()
{
    {
        // The dialog writes its settings and histories when it goes.
        TFindInFilesForm form(SearchSettings, FormManager->Context(), this);
        form.ShowError = Dialogs.ShowError;
        if (CurrentFrame && CurrentFrame->Editor->Selected())
            SearchSettings.FindInFiles.Text = CurrentFrame->Editor->SelText();
        if (Dialogs.Exec(form) != QDialog::Accepted)
            return;
    }
    // Runs after the block has closed, so the search reads the settings the dialog wrote when it
    // went.
    RunFindInFiles();
}

void TMainForm::RunFindInFiles()
{
    const TFindInFilesSettings &settings = SearchSettings.FindInFiles;
    TWaitJob job;
    job.Options = {settings.Text, settings.LowerUpper, settings.WholeWords, 0, settings.Regex};
    job.Project = settings.SearchInProject;
    // A project search takes its file list from the project tree; the folder, filters and
    // subfolder flag are copied anyway.
    if (job.Project)
        job.Files = ProjectSearchFiles(ProjectTree);
    job.Directory = settings.Directory;
    job.Filters = settings.FileFilters;
    job.SubFolders = settings.SearchInSubDirectories;
    // The list is cleared first; lines then arrive in batches through the callback, and each batch
    // shows the panel.
    FindList->Clear();
    TWaitForm wait(job, [this](const QStringList &lines) {
        FindList->Append(lines);
        FindPanel->SetDockShowing(true);
    }, FormManager->Context(), this);
    // Modal: returns only when the job has ended.
    wait.exec();
    // The list's extent is set once, after all the lines have arrived.
    FindList->UpdateFindListExtent();
    ShowFindSummary(true);
    UpdateAll();
    const QStringList &skipped = wait.SkippedFiles();
    if (!skipped.isEmpty()) {
        // For example, 14 skipped files give the count 14 in the message, the first ten names and
        // a line "...".
        QStringList shown = skipped.mid(0, SkippedNamesShown);
        if (skipped.size() > SkippedNamesShown)
            shown << QStringLiteral("...");
        Dialogs.ShowError(FormatLangStr(GetLangStr(21420, QStringLiteral(
                                                               "%d Dateien konnten nicht gelesen werden und wurden übersprungen:")),
                                        {QString::number(skipped.size())}) +
                          QStringLiteral("\n\n") + shown.join(u'\n'));
    }
}

void TMainForm::DeleteFindListActionExecute()
{
    FindList->Clear();
    ShowFindSummary(false);
    UpdateAll();
}

void TMainForm::FindListActionExecute()
{
    FindPanel->SetDockShowing(!FindPanel->DockShowing());
    UpdateActions();
}

// --- Opening a hit -------------------------------------------------------------

void TMainForm::FindListDoubleClick()
{
    const QModelIndexList selected = FindList->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    // Only the first selected row is opened.
    const TResultFields hit = SplitResultLine(FindList->Line(selected.first().row()));
    if (QTreeWidgetItem *project = ProjectNode(ProjectTree)) {
        // A hit in the project file or in one of its direct children opens through the tree, so
        // that the page is linked to its node; names are compared without case.
        if (NodeData(project)->FileName.compare(hit.FileName, Qt::CaseInsensitive) == 0) {
            OpenHitThroughTree(project, hit.LineIndex, hit.Position);
            return;
        }
        for (int u = 0; u < project->childCount(); ++u) {
            if (NodeData(project->child(u))->FileName.compare(hit.FileName, Qt::CaseInsensitive) == 0) {
                OpenHitThroughTree(project->child(u), hit.LineIndex, hit.Position);
                return;
            }
        }
    }
    // Otherwise only an exact name match among the open pages is reused.
    const int index = PageIndexOfFile(hit.FileName);
    if (index >= 0) {
        ActivatePage(index);
    } else {
        TEditFrame *frame = NewPage(QFileInfo(hit.FileName).fileName());
        // A file deleted since the search leaves an empty, unnamed page.
        if (QFileInfo(hit.FileName).isFile() && !ReadFileIntoPage(frame, hit.FileName))
            return;
        frame->SetUnchanged();
        // A page opened this way has no tree node.
        frame->IsProject = false;
    }
    // Works on CurrentFrame, which is the activated or newly created page.
    SelectFindHit(hit.LineIndex, hit.Position);
    UpdateAll();
}

void TMainForm::OpenHitThroughTree(QTreeWidgetItem *node, int line, int position)
{
    ProjectTree->setCurrentItem(node);
    ProjectTree->scrollToItem(node);
    // The open action works on the tree's current node, which was just set.
    Action(QStringLiteral("OpenFileAction1"))->trigger();
    const TNodeData *data = NodeData(node);
    // The hit is selected only if the node's page became the active one.
    if (data && data->EditFrame && data->EditFrame == CurrentFrame)
        SelectFindHit(line, position);
}

void TMainForm::SelectFindHit(int line, int position)
{
    if (!CurrentFrame)
        return;
    TFormatEdit &memo = *CurrentFrame->Editor;
    // The view's top line is taken before the selection can scroll it and is passed on to
    // centring.
    const int top = memo.TopIndex();
    const int length = int(SearchSettings.FindInFiles.Text.size());
    // Position is one-based and the length is that of the find-in-files text; position 5 with the
    // text "abc" selects columns 4 to 7 of the line.
    memo.SelectBlock({position - 1, line}, {position - 1 + length, line});
    memo.ShowLineCentred(line, top);
}

// --- Go to line --------------------------------------------------------------------

void TMainForm::GotoLineActionExecute()
{
    if (!CurrentFrame)
        return;
    TFormatEdit &memo = *CurrentFrame->Editor;
    // The dialog is offered the caret's one-based line and the number of lines.
    const int number = Dialogs.AskLineNumber(memo.SelPoint().Y + 1, memo.Lines().Count());
    // A number below 1 means cancel.
    if (number < 1)
        return;
    const int top = memo.TopIndex();
    // A number past the end goes to the last line: 500 in a text of 120 lines gives Y = 119. The
    // caret goes to column 0.
    const TPoint caret{0, std::min(number, memo.Lines().Count()) - 1};
    memo.SelectBlock(caret, caret);
    memo.SetSelPoint(caret);
    memo.ShowLineCentred(caret.Y, top);
    memo.setFocus();
    UpdateActions();
    UpdateStatusBar();
}
