// The main window's pages: creating, finding, activating, reading, saving
// and closing them, the recent files and the status bar.
#include "JxMain.h"

#include "EditorFile.h"
#include "EditorStatus.h"
#include "FileDialogs.h"
#include "FileKinds.h"
#include "FormManager.h"
#include "FormatEdit.h"
#include "GraphicTab.h"
#include "JxFrame.h"
#include "WorkspaceSettings.h"
#include "LangStr.h"
#include "NewPageKinds.h"
#include "ProjectNodes.h"
#include "ProjectTree.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QStackedWidget>

#include <algorithm>

// --- Pages --------------------------------------------------------------------

int TMainForm::PageCount() const
{
    // Each page is added to the stack together with its tab in NewPage and removed with it in
    // DeletePage, so a tab index is also a stack index.
    return PageStack->count();
}

TEditFrame *TMainForm::Frame(int index) const
{
    // An index outside the stack gives null here, so callers such as DeletePage can pass -1 from
    // PageIndexOfFrame and simply do nothing.
    return qobject_cast<TEditFrame *>(PageStack->widget(index));
}

TEditFrame *TMainForm::NewPage(const QString &caption)
{
    auto *frame = new TEditFrame(Settings, FormManager->Context(), PageStack);
    frame->ApplyFontSettings();
    frame->Editor->SetTokenStyles(FTokenStyles);
    frame->Editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(frame->Editor, &QWidget::customContextMenuRequested, this,
            [this, frame](const QPoint &pos) { FEditorMenu->popup(frame->Editor->mapToGlobal(pos)); });
    PageStack->addWidget(frame);
    // AddTab may signal a tab change before the new tab is selected; the flag keeps TabChange from
    // running until the explicit call below.
    FTabChangeSuppressed = true;
    Tabs->AddTab(caption);
    FTabChangeSuppressed = false;
    // The new page is last, because both its widget and its tab were appended.
    const int index = PageCount() - 1;
    Tabs->SetTabIndex(index);
    Tabs->MakeTabVisible(index);
    // Called directly so that the new page becomes CurrentFrame and gets its editor handlers,
    // whatever selecting the tab signalled.
    TabChange();
    return frame;
}

void TMainForm::DeletePage(int index)
{
    TEditFrame *frame = Frame(index);
    if (!frame)
        return;
    // Cleared before the frame is deleted so that nothing reads a dangling pointer; TabChange
    // below sets the new active page.
    if (CurrentFrame == frame)
        CurrentFrame = nullptr;
    PageStack->removeWidget(frame);
    delete frame;
    FTabChangeSuppressed = true;
    // For example, removing index 2 of three tabs leaves two, so index min(2, 1) = 1 is chosen;
    // removing the only tab gives min(0, -1) = -1, and TabChange then clears CurrentFrame.
    Tabs->DeleteTab(index);
    // The page that took the removed one's place becomes active (the last
    // one when the removed page was last).
    Tabs->SetTabIndex(std::min(index, Tabs->TabCount() - 1));
    FTabChangeSuppressed = false;
    Tabs->MakeTabVisible(Tabs->TabIndex());
    TabChange();
}

int TMainForm::PageIndexOfFrame(const TEditFrame *frame) const
{
    // A linear search by identity; -1 means the frame is not a page.
    for (int i = 0; i < PageCount(); ++i) {
        if (Frame(i) == frame)
            return i;
    }
    return -1;
}

int TMainForm::PageIndexOfFile(const QString &fileName) const
{
    for (int i = 0; i < PageCount(); ++i) {
        // The name must match exactly, case included, unlike the recent files and the find list,
        // which compare without case.
        if (Frame(i)->FileName == fileName)
            return i;
    }
    return -1;
}

void TMainForm::RefreshTabCaptions()
{
    FTabChangeSuppressed = true;
    for (int i = 0; i < PageCount(); ++i) {
        // Unnamed pages keep the caption they were created with.
        if (!Frame(i)->FileName.isEmpty())
            Tabs->SetTabCaption(i, QFileInfo(Frame(i)->FileName).fileName());
    }
    FTabChangeSuppressed = false;
    // One TabChange for all captions instead of one per changed tab.
    TabChange();
}

void TMainForm::ActivatePage(int index)
{
    Tabs->SetTabIndex(index);
    Tabs->MakeTabVisible(index);
}

void TMainForm::CyclePages(int step)
{
    const int count = PageCount();
    // Adding count keeps the left side from going negative for a step back: with three pages at
    // index 0 and step -1, (0 - 1 + 3) % 3 = 2, which wraps to the last page. With one page
    // nothing changes.
    if (count > 1)
        ActivatePage((Tabs->TabIndex() + step + count) % count);
}

void TMainForm::TabChange()
{
    if (FTabChangeSuppressed)
        return;
    const int index = Tabs->TabIndex();
    // No tab selected, or an index without a page: there is no active page, but UpdateAll still
    // runs so that the actions show that.
    if (index < 0 || index >= PageCount()) {
        CurrentFrame = nullptr;
    } else {
        PageStack->setCurrentIndex(index);
        CurrentFrame = Frame(index);
        TEditFrame *frame = CurrentFrame;
        // The handlers capture this frame rather than CurrentFrame, so a change reported later is
        // credited to the page whose editor made it.
        frame->Editor->OnChange = [this, frame](TFormatEdit *, const TEditChange &change) {
            if (change.Changed())
                PageTextEdited(frame);
            EditorChange();
        };
        frame->Editor->OnCtrlClick = [this](TFormatEdit *, TPoint at) { GotoDeclarationAt(at); };
        // Focus is only given to a visible editor.
        if (CurrentFrame->Editor->isVisible())
            CurrentFrame->Editor->setFocus();
        // The project tree's selection follows the active page when the page has a node.
        if (QTreeWidgetItem *node = FindNodeByFrame(ProjectTree, CurrentFrame)) {
            ProjectTree->setCurrentItem(node);
            ProjectTree->scrollToItem(node);
        }
    }
    UpdateAll();
}

void TMainForm::EditorChange()
{
    UpdateActions();
    UpdateStatusBar();
}

// --- Reading --------------------------------------------------------------------

bool TMainForm::ReadFileIntoPage(TEditFrame *frame, const QString &path)
{
    frame->FileName = path;
    QString error, notice;
    // On failure the page is deleted, so a caller must not use FRAME after false.
    if (!frame->ReadFile(path, error, notice)) {
        // A page that carries the name of a file it could not read would
        // replace the file with nothing on the next save.
        DeletePage(PageIndexOfFrame(frame));
        Dialogs.ShowError(error);
        return false;
    }
    // A notice means the file was read, but something about it is worth telling.
    if (!notice.isEmpty())
        Dialogs.ShowInfo(notice);
    // Only files that were read enter the recent list.
    AddRecentFile(path);
    return true;
}

void TMainForm::OpenFileByName(const QString &path, bool checkExists)
{
    // With checkExists, a missing path is skipped without any message.
    if (checkExists && !QFileInfo(path).isFile())
        return;
    // A file that is already open is activated, not read a second time.
    const int existing = PageIndexOfFile(path);
    if (existing >= 0) {
        ActivatePage(existing);
    } else {
        TEditFrame *frame = NewPage(QFileInfo(path).fileName());
        if (ReadFileIntoPage(frame, path)) {
            // A page counts as a project page only when the tree has a node to link it to.
            frame->IsProject = ProjectTree->LinkPage(path, frame) != nullptr;
            // Reading filled the editor; marking it unchanged keeps the loaded text from counting
            // as an edit.
            frame->SetUnchanged();
        }
    }
    UpdateAll();
}

void TMainForm::OpenNodeFile(QTreeWidgetItem *node, const QString &fileName)
{
    TEditFrame *frame = NewPage(QFileInfo(fileName).fileName());
    if (!ReadFileIntoPage(frame, fileName))
        return;
    // The node keeps the page so that the tree can find it again.
    if (TNodeData *data = NodeData(node))
        data->EditFrame = frame;
    frame->SetUnchanged();
    frame->IsProject = true;
    UpdateAll();
}

void TMainForm::NewActionExecute()
{
    const int kind = Dialogs.NewItem();
    // A negative or out-of-range kind means the dialog was cancelled.
    if (kind < 0 || kind >= int(NewItemKinds().size()))
        return;
    const TNewItemKind &item = NewItemKinds()[kind];
    // The caption is built from the existing tab captions and the kind's extension.
    TEditFrame *frame = NewPage(NewPageCaption(Tabs->TabStrings(), QLatin1String(item.extension)));
    // Any kind other than ftTxt gets ftPas formatting.
    frame->Editor->SetFormatType(item.formatType == ftTxt ? ftTxt : ftPas);
    // An empty page is there to be typed into, whatever files open as.
    frame->Editor->SetReadOnly(false);
    UpdateAll();
}

QString TMainForm::OpenStartFolder() const
{
    // The start folder is that of the active page's file, then that of the project, then the last
    // folder used.
    if (CurrentFrame && !CurrentFrame->FileName.isEmpty())
        return QFileInfo(CurrentFrame->FileName).absolutePath();
    if (!ProjectTree->ProjectFileName().isEmpty())
        return QFileInfo(ProjectTree->ProjectFileName()).absolutePath();
    return FLastOpenFolder;
}

void TMainForm::OpenActionExecute()
{
    const QStringList files = Dialogs.OpenFiles(OpenStartFolder());
    // The folder of the first chosen file is remembered for the next dialog.
    if (!files.isEmpty())
        FLastOpenFolder = QFileInfo(files.first()).absolutePath();
    for (const QString &path : files)
        OpenFileByName(path);
}

void TMainForm::OpenProjectActionExecute()
{
    const QString path = Dialogs.OpenProject(OpenStartFolder());
    if (path.isEmpty())
        return;
    FLastOpenFolder = QFileInfo(path).absolutePath();
    ProjectTree->OpenProject(path);
}

// --- Recent files ------------------------------------------------------------------

void TMainForm::AddRecentFile(const QString &path)
{
    // The duplicate test ignores case, so the same file written in another case is not added
    // twice.
    if (!Settings.RecentFiles.contains(path, Qt::CaseInsensitive))
        Settings.RecentFiles.append(path);
    // The oldest entry goes first; one entry is added per call, so one removal keeps a list that
    // held ten or fewer at ten.
    if (Settings.RecentFiles.size() > 10)
        Settings.RecentFiles.removeFirst();
}

void TMainForm::RemoveRecentFile(const QString &path)
{
    // Only the first entry that matches without case is removed.
    const auto it = std::find_if(Settings.RecentFiles.begin(), Settings.RecentFiles.end(), [&](const QString &entry) {
        return entry.compare(path, Qt::CaseInsensitive) == 0;
    });
    if (it != Settings.RecentFiles.end())
        Settings.RecentFiles.erase(it);
}

void TMainForm::FillRecentMenu(QMenu *menu)
{
    // The menu is rebuilt on each call from the current list.
    menu->clear();
    if (Settings.RecentFiles.isEmpty()) {
        // A menu that opens empty looks broken; one greyed entry says why.
        menu->addAction(FormatLangStr(GetLangStr(21416, QStringLiteral("%d Einträge")), {QStringLiteral("0")}))
            ->setEnabled(false);
        return;
    }
    const auto add = [this, menu](const QString &path) {
        // A path is shown as written: "&" would otherwise become a mnemonic.
        QAction *entry = menu->addAction(QString(path).replace(QLatin1Char('&'), QLatin1String("&&")));
        // The handler captures the path as stored, not the text with doubled "&".
        connect(entry, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
    };
    // Project files come first, then a separator, then the other files, each group in list order,
    // oldest first.
    for (const QString &path : std::as_const(Settings.RecentFiles)) {
        if (IsProjectFile(path))
            add(path);
    }
    menu->addSeparator();
    for (const QString &path : std::as_const(Settings.RecentFiles)) {
        if (!IsProjectFile(path))
            add(path);
    }
}

void TMainForm::OpenRecentFile(const QString &path)
{
    // A file that no longer exists is dropped from the list and nothing opens.
    if (!QFileInfo::exists(path))
        RemoveRecentFile(path);
    else if (IsProjectFile(path))
        ProjectTree->OpenProject(path);
    else
        OpenFileByName(path);
    UpdateAll();
}

// --- Saving -------------------------------------------------------------------------

bool TMainForm::WritePage(TEditFrame *frame)
{
    // The write uses the dialogs to ask and report; on failure the page keeps its changed flag and
    // is not added to the recent list.
    if (!WriteEditorFile(*frame->Editor, frame->FileName, {Dialogs.AskYesNo, Dialogs.ShowError, Dialogs.ShowInfo}))
        return false;
    PageWritten(frame);
    return true;
}

void TMainForm::PageWritten(TEditFrame *frame)
{
    frame->SetUnchanged();
    AddRecentFile(frame->FileName);
}

bool TMainForm::SavePage(TEditFrame *frame)
{
    // Without a frame the active page is saved; with neither there is nothing to save.
    frame = frame ? frame : CurrentFrame;
    if (!frame)
        return false;
    // An unnamed page goes through Save As, which asks for a name.
    if (frame->FileName.isEmpty())
        return SavePageAs(frame);
    const bool written = WritePage(frame);
    UpdateAll();
    return written;
}

bool TMainForm::SavePageAs(TEditFrame *frame)
{
    frame = frame ? frame : CurrentFrame;
    if (!frame)
        return false;
    const QString fileName =
        AskSaveAsName(Dialogs, frame->FileName, Tabs->TabCaption(PageIndexOfFrame(frame)), FSaveAsFilter);
    if (fileName.isEmpty())
        return false;
    // A failed write leaves the page as it was, so that later saves still
    // go to its own file: name, format, change flag and tree node stay.
    const QString previous = frame->FileName;
    frame->FileName = fileName;
    if (!WritePage(frame)) {
        frame->FileName = previous;
        UpdateAll();
        return false;
    }
    // The formatting follows the extension of the new name, and only once the write has succeeded.
    frame->Editor->SetFormatType(FormatTypeOf(fileName));
    // The project's unit nodes are refreshed from the page file names, then the tab captions from
    // the new name.
    RefreshUnitNodes(ProjectTree, [](const TEditFrame *page) { return page->FileName; });
    RefreshTabCaptions();
    return true;
}

void TMainForm::SaveActionExecute()
{
    SavePage();
}

void TMainForm::SaveAsActionExecute()
{
    SavePageAs();
}

void TMainForm::SaveAllActionExecute()
{
    for (int i = 0; i < PageCount(); ++i) {
        TEditFrame *frame = Frame(i);
        // Unchanged pages stay as they are on disk: writing them would turn
        // an untouched binary form into its text form.
        if (!frame->HasChanged())
            continue;
        SavePage(frame);
        // A page still changed after saving means a failed write or a cancelled Save As; the loop
        // returns at once and the later pages stay unsaved.
        if (frame->HasChanged())
            return;
    }
    UpdateAll();
}

// --- Closing ---------------------------------------------------------------------------

bool TMainForm::QuerySavePage(TEditFrame *frame)
{
    if (!frame->HasChanged())
        return true;
    const QString text = FormatLangStr(GetLangStr(20500, QStringLiteral("\"%s\" wurde geändert. Speichern?")),
                                       {frame->DisplayName()});
    switch (Dialogs.AskYesNoCancel(text)) {
    case QMessageBox::Yes:
        SavePage(frame);
        // True only if the save cleared the changed flag; a cancelled Save As or a failed write
        // keeps the page open.
        return !frame->HasChanged();
    case QMessageBox::No:
        // Marked unchanged so that the edits are dropped without asking again.
        frame->SetUnchanged();
        return true;
    default:
        // Cancel, or closing the message box, keeps the page.
        return false;
    }
}

bool TMainForm::ClosePage(int index)
{
    TEditFrame *frame = Frame(index);
    if (!frame || !QuerySavePage(frame))
        return false;
    // Unlinked from the tree before the frame is deleted.
    ProjectTree->UnlinkPage(frame);
    DeletePage(index);
    return true;
}

void TMainForm::ScrollSelectedNodeIntoView()
{
    if (QTreeWidgetItem *node = ProjectTree->currentItem())
        ProjectTree->scrollToItem(node);
}

void TMainForm::ClosePageActionExecute()
{
    if (!CurrentFrame)
        return;
    if (!ClosePage(PageIndexOfFrame(CurrentFrame)))
        return;
    ScrollSelectedNodeIntoView();
    UpdateAll();
}

void TMainForm::CloseOtherPagesActionExecute()
{
    TEditFrame *keep = CurrentFrame;
    int index = 0;
    // After a close, the next pages move down, so index stays where it is; it only moves past the
    // kept page. With pages A, B (kept) and C, A closes, B is skipped, C closes, and the loop
    // stops at one page. Without an active page, pages close until one is left.
    while (index < PageCount() && PageCount() > 1) {
        if (Frame(index) == keep) {
            ++index;
            continue;
        }
        if (!ClosePage(index))
            break;
    }
    ScrollSelectedNodeIntoView();
    UpdateAll();
}

bool TMainForm::CloseAllPages()
{
    // Always closes index 0 and stops at the first page the user keeps, leaving it and all later
    // pages open.
    while (PageCount() > 0) {
        if (!ClosePage(0))
            return false;
    }
    return true;
}

void TMainForm::CloseAllPagesActionExecute()
{
    CloseAllPages();
    ScrollSelectedNodeIntoView();
    UpdateAll();
}

void TMainForm::CloseAllActionExecute()
{
    CloseAllPages();
    ScrollSelectedNodeIntoView();
    ProjectTree->CloseProject();
    UpdateAll();
}

// --- Editing state ------------------------------------------------------------------------

void TMainForm::UndoActionExecute()
{
    if (!CurrentFrame)
        return;
    CurrentFrame->Editor->Undo();
}

void TMainForm::RedoActionExecute()
{
    if (!CurrentFrame)
        return;
    CurrentFrame->Editor->Redo();
}

void TMainForm::ReadOnlyActionExecute()
{
    if (!CurrentFrame)
        return;
    CurrentFrame->Editor->SetReadOnly(!CurrentFrame->Editor->ReadOnly());
    // The check mark is read back from the editor after the toggle.
    Action(QStringLiteral("ReadOnlyAction1"))->setChecked(CurrentFrame->Editor->ReadOnly());
    Tabs->update();
    UpdateActions();
    UpdateStatusBar();
}

void TMainForm::LineNumbersActionExecute()
{
    // The setting is program-wide and is applied to every open page.
    Settings.ShowLineNumbers = !Settings.ShowLineNumbers;
    ApplyLineNumbers();
    UpdateActions();
}

void TMainForm::ApplyLineNumbers()
{
    for (int i = 0; i < PageCount(); ++i)
        Frame(i)->Editor->SetShowLineNumbers(Settings.ShowLineNumbers);
}

void TMainForm::PrintActionExecute()
{
    if (!CurrentFrame)
        return;
    QPrinter printer;
    if (!Dialogs.Print(printer))
        return;
    if (!CurrentFrame->Editor->Print(CurrentFrame->DisplayName(), printer, GetLangStr(20235, QStringLiteral("Seite"))))
        Dialogs.ShowError(GetLangStr(20542, QStringLiteral("Der Druck konnte nicht gestartet werden.")));
}

// --- Status bar -----------------------------------------------------------------------------

QString TMainForm::StatusText(int panel) const
{
    if (!CurrentFrame)
        return {};
    // Panels 0 to 4 show the caret, the changed mark, the mode, the file name and the encoding;
    // any other panel is empty.
    const TFormatEdit &memo = *CurrentFrame->Editor;
    switch (panel) {
    case 0:
        return CaretText(memo);
    case 1:
        return CurrentFrame->HasChanged() ? GetLangStr(20520, QStringLiteral("Geändert")) : QString();
    case 2:
        return ModeText(memo);
    case 3:
        return CurrentFrame->FileName;
    case 4:
        return EncodingText(memo.Lines().Format());
    default:
        return {};
    }
}

void TMainForm::UpdateStatusBar()
{
    // Five panels, matching the cases of StatusText.
    for (int i = 0; i < 5; ++i)
        FStatusPanels[i]->setText(StatusText(i));
    // The tabs and the title mark changed pages; every change of a page's
    // flag ends here.
    Tabs->update();
    UpdateCaption();
}
