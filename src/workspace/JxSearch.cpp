// The main window's search commands: find, find again and replace in the
// active page, find in files, and the find list in its panel with the
// opening of its hits.
#include "JxMain.h"

#include "EditorSearch.h"
#include "FindList.h"
#include "FormatEdit.h"
#include "JxFind.h"
#include "JxFindInFiles.h"
#include "JxFrame.h"
#include "JxReplace.h"
#include "JxVariables.h"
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
    FFindSummary = new QLabel(XDockPanel2);
    FFindSummary->setObjectName(QStringLiteral("FindSummaryLabel"));
    FFindSummary->setTextFormat(Qt::PlainText);
    FFindSummary->setContentsMargins(4, 2, 4, 2);
    FFindSummary->hide();
    XDockPanel2->InsertControl(FFindSummary);
    ListBox1 = new TFindList(XDockPanel2);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    XDockPanel2->InsertControl(ListBox1);
    FFindListMenu = new QMenu(this);
    FFindListMenu->setObjectName(QStringLiteral("FindListMenu"));
    FFindListMenu->addAction(Action(QStringLiteral("DeleteFindListAction1")));
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { FFindListMenu->popup(ListBox1->viewport()->mapToGlobal(pos)); });
    connect(ListBox1, &QAbstractItemView::doubleClicked, this, &TMainForm::ListBox1DblClick);
}

void TMainForm::ShowFindSummary(bool shown)
{
    FFindSummary->setText(shown ? FormatLangStr(GetLangStr(21421, QStringLiteral("%d Treffer in %d Dateien")),
                                                {QString::number(ListBox1->Count()),
                                                 QString::number(ListBox1->FileCount())})
                                : QString());
    FFindSummary->setVisible(shown);
}

void TMainForm::SetFindPanelHeight(int rows)
{
    const QMargins grip = XDockPanel2->layout()->contentsMargins();
    const int frame = 2 * ListBox1->frameWidth();
    const int scrollBar = ListBox1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ListBox1);
    XDockPanel2->resize(XDockPanel2->width(), grip.top() + grip.bottom() + FFindSummary->sizeHint().height() + frame +
                                                  rows * ListBox1->ItemHeight() + scrollBar);
}

void TMainForm::ConnectSearch()
{
    ConnectHandlers({
        {"FindAction1", &TMainForm::FindAction1Execute},
        {"FindContinueAction1", &TMainForm::FindContinueAction1Execute},
        {"ReplaceAction1", &TMainForm::ReplaceAction1Execute},
        {"FindInFilesAction1", &TMainForm::FindInFilesAction1Execute},
        {"DeleteFindListAction1", &TMainForm::DeleteFindListAction1Execute},
        {"FindListAction1", &TMainForm::FindListAction1Execute},
        {"GotoLineAction1", &TMainForm::GotoLineAction1Execute},
    });
}

// --- Find and replace in the active page --------------------------------------

namespace {

TSearchPrompts Prompts(const TMainDialogs &dialogs)
{
    return {dialogs.ShowInfo, dialogs.AskYesNoCancel};
}

} // namespace

void TMainForm::FindAction1Execute()
{
    if (!CurrentFrame)
        return;
    TFormatEdit &memo = *CurrentFrame->Memo;
    TFindForm form(SearchSettings, this);
    form.ShowError = Dialogs.ShowError;
    if (memo.Selected())
        SearchSettings.FindText = memo.SelText();
    if (Dialogs.Exec(form) != QDialog::Accepted)
        return;
    FindInEditor(memo, SearchSettings.FindText, SearchSettings.FindMask, Prompts(Dialogs));
    UpdateActions();
    UpdateStatusBar();
}

void TMainForm::FindContinueAction1Execute()
{
    if (!CurrentFrame)
        return;
    FindInEditor(*CurrentFrame->Memo, SearchSettings.FindText, SearchSettings.FindMask, Prompts(Dialogs));
    UpdateActions();
    UpdateStatusBar();
}

void TMainForm::ReplaceAction1Execute()
{
    if (!CurrentFrame)
        return;
    TFormatEdit &memo = *CurrentFrame->Memo;
    TReplaceForm form(SearchSettings, this);
    form.ShowError = Dialogs.ShowError;
    if (memo.Selected())
        SearchSettings.FindText = memo.SelText();
    SearchSettings.FindMask = memo.Selected() ? SearchSettings.FindMask | fmSelection
                                              : SearchSettings.FindMask & ~fmSelection;
    if (Dialogs.Exec(form) == QDialog::Rejected)
        return;
    ReplaceInEditor(memo, SearchSettings.FindText, SearchSettings.ReplaceText, SearchSettings.FindMask,
                    Prompts(Dialogs));
    UpdateActions();
    UpdateStatusBar();
}

// --- Find in files --------------------------------------------------------------

void TMainForm::FindInFilesAction1Execute()
{
    {
        // The dialog writes its settings and histories when it goes.
        TFindInFilesForm form(SearchSettings, this);
        form.ShowError = Dialogs.ShowError;
        if (CurrentFrame && CurrentFrame->Memo->Selected())
            SearchSettings.FindInFiles.Text = CurrentFrame->Memo->SelText();
        if (Dialogs.Exec(form) != QDialog::Accepted)
            return;
    }
    RunFindInFiles();
}

void TMainForm::RunFindInFiles()
{
    const TFindInFilesSettings &settings = SearchSettings.FindInFiles;
    TWaitJob job;
    job.Options = {settings.Text, settings.LowerUpper, settings.WholeWords, 0, settings.Regex};
    job.Project = settings.SearchInProject;
    if (job.Project)
        job.Files = ProjectSearchFiles(TreeView1);
    job.Directory = settings.Directory;
    job.Filters = settings.FileFilters;
    job.SubFolders = settings.SearchInSubDirectories;
    ListBox1->Clear();
    TWaitForm wait(job, [this](const QStringList &lines) {
        ListBox1->Append(lines);
        XDockPanel2->SetDockShowing(true);
    }, this);
    wait.exec();
    ListBox1->UpdateFindListExtent();
    ShowFindSummary(true);
    UpdateAll();
    const QStringList &skipped = wait.SkippedFiles();
    if (!skipped.isEmpty()) {
        QStringList shown = skipped.mid(0, SkippedNamesShown);
        if (skipped.size() > SkippedNamesShown)
            shown << QStringLiteral("...");
        Dialogs.ShowError(FormatLangStr(GetLangStr(21420, QStringLiteral(
                                                               "%d Dateien konnten nicht gelesen werden und wurden übersprungen:")),
                                        {QString::number(skipped.size())}) +
                          QStringLiteral("\n\n") + shown.join(u'\n'));
    }
}

void TMainForm::DeleteFindListAction1Execute()
{
    ListBox1->Clear();
    ShowFindSummary(false);
    UpdateAll();
}

void TMainForm::FindListAction1Execute()
{
    XDockPanel2->SetDockShowing(!XDockPanel2->DockShowing());
    UpdateActions();
}

// --- Opening a hit -------------------------------------------------------------

void TMainForm::ListBox1DblClick()
{
    const QModelIndexList selected = ListBox1->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    const TResultFields hit = SplitResultLine(ListBox1->Line(selected.first().row()));
    if (QTreeWidgetItem *project = ProjectNode(TreeView1)) {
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
    const int index = PageIndexOfFile(hit.FileName);
    if (index >= 0) {
        ActivatePage(index);
    } else {
        TEditFrame *frame = NewPage(QFileInfo(hit.FileName).fileName());
        // A file deleted since the search leaves an empty, unnamed page.
        if (QFileInfo(hit.FileName).isFile() && !ReadFileIntoPage(frame, hit.FileName))
            return;
        frame->HasChanged = false;
        frame->IsProject = false;
    }
    SelectFindHit(hit.LineIndex, hit.Position);
    UpdateAll();
}

void TMainForm::OpenHitThroughTree(QTreeWidgetItem *node, int line, int position)
{
    TreeView1->setCurrentItem(node);
    TreeView1->scrollToItem(node);
    Action(QStringLiteral("OpenFileAction1"))->trigger();
    const TNodeData *data = NodeData(node);
    if (data && data->EditFrame && data->EditFrame == CurrentFrame)
        SelectFindHit(line, position);
}

void TMainForm::SelectFindHit(int line, int position)
{
    if (!CurrentFrame)
        return;
    TFormatEdit &memo = *CurrentFrame->Memo;
    const int top = memo.TopIndex();
    const int length = int(SearchSettings.FindInFiles.Text.size());
    memo.SelectBlock({position - 1, line}, {position - 1 + length, line});
    memo.ShowLineCentred(line, top);
}

// --- Go to line --------------------------------------------------------------------

void TMainForm::GotoLineAction1Execute()
{
    if (!CurrentFrame)
        return;
    TFormatEdit &memo = *CurrentFrame->Memo;
    const int number = Dialogs.AskLineNumber(memo.SelPoint().Y + 1, memo.Lines().Count());
    if (number < 1)
        return;
    const int top = memo.TopIndex();
    const TPoint caret{0, std::min(number, memo.Lines().Count()) - 1};
    memo.SelectBlock(caret, caret);
    memo.SetSelPoint(caret);
    memo.ShowLineCentred(caret.Y, top);
    memo.setFocus();
    UpdateActions();
    UpdateStatusBar();
}
