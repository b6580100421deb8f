#pragma once
// TMainForm: the program's main window: the project panel, the pages with
// their tab strip, the find list, the commands and the status bar.

#include "FormatStyles.h"
#include "JumpHistory.h"
#include "MainDialogs.h"
#include "SearchSettings.h"
#include "TextFormat.h"
#include "TextPosition.h"
#include "WorkspaceSettings.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <utility>

class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QTreeWidgetItem;
class TEditFrame;
class TFindList;
class TFlatButtonPanel;
class TFormContext;
class TFormManager;
class TFormatEdit;
class TGraphicTab;
class TPopupControl;
class TPopupForm;
class TProjectTree;
class TLineProcess;
class TMessageList;
class TProjectBuild;
class TSymbolNavigator;
class TXDockPanel;
class TXDockSplitter;
class QToolButton;
struct TViewHost;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Window creation. CONTEXT is shared with every window this one opens
    // and must outlive it; ARGUMENTS are the program's command-line
    // arguments without the program name.
    explicit TMainForm(TFormContext &context, const QStringList &arguments = {}, QWidget *parent = nullptr);
    // The window's destroy step: tool bar option, tree data, recent files.
    ~TMainForm() override;

    TFormManager *FormManager = nullptr;
    TProjectTree *ProjectTree = nullptr;
    TGraphicTab *Tabs = nullptr;
    TFlatButtonPanel *FlatButtonPanel1 = nullptr;
    QStackedWidget *PageStack = nullptr;
    // The find list, in the lower panel.
    TFindList *FindList = nullptr;
    // The lines of the last build and of the program it made.
    TMessageList *MessageList = nullptr;
    // The project panel (left or right), the find list panel and the
    // messages panel (both at the bottom), with their splitters.
    TXDockPanel *ProjectPanel = nullptr;
    TXDockPanel *FindPanel = nullptr;
    TXDockPanel *MessagePanel = nullptr;
    TXDockSplitter *XDockSplitter1 = nullptr;
    TXDockSplitter *XDockSplitter2 = nullptr;
    TXDockSplitter *MessageSplitter = nullptr;
    // The questions and dialogs of the commands; tests replace them.
    TMainDialogs Dialogs;
    // FindText, ReplaceText, FindMask and the find-in-files settings.
    TSearchSettings SearchSettings;
    // The editor and tool options and the recent files.
    TWorkspaceSettings Settings;
    // The page every page command works on, or none.
    TEditFrame *CurrentFrame = nullptr;
    // The symbol index of the project or the active page's folder, and the
    // places go-to-declaration jumps started from (JxNavigate.cpp).
    TSymbolNavigator *Navigator = nullptr;
    TJumpHistory JumpHistory;

    // The command of NAME ("SaveAction1", ...).
    QAction *Action(const QString &name) const { return FActions.value(name); }

    bool ToolBarVisible() const;
    void SetToolBarVisible(bool visible);
    // The window stays above all others ("Immer im Vordergrund").
    bool StaysOnTop() const;

    // The first argument as an absolute path, or empty.
    QString CommandLineFile() const { return FCommandLineFile; }
    // Opens the command-line file: a project file as the project, any other
    // file in a page; a path that does not exist is named in an error box,
    // a folder is ignored.
    void OpenCommandLineFile();

    // The panels' stored layouts (read at start-up, written at shutdown).
    void ReadPanelLayouts();
    void WritePanelLayouts();

    // Command states, status bar and caption.
    void UpdateAll();
    void UpdateActions();
    // The status bar, the tabs' changed marks and the title.
    void UpdateStatusBar();
    // The title: project, program and the active page's file, with "*"
    // while that page has unsaved changes.
    void UpdateCaption();
    // The status bar's five panels: caret, changed mark, mode, file name and
    // the page's encoding.
    QString StatusText(int panel) const;

    // Pages.
    int PageCount() const;
    TEditFrame *Frame(int index) const;
    TEditFrame *NewPage(const QString &caption);
    void DeletePage(int index);
    int PageIndexOfFrame(const TEditFrame *frame) const;
    int PageIndexOfFile(const QString &fileName) const;
    void RefreshTabCaptions();
    void ActivatePage(int index);
    // Activates the next page (STEP 1) or the previous one (-1), wrapping
    // round at either end.
    void CyclePages(int step);
    // Opens PATH in a page: activates the page that has it, else reads it
    // into a new one. CHECKEXISTS skips a file that does not exist.
    void OpenFileByName(const QString &path, bool checkExists = true);
    void AddRecentFile(const QString &path);
    void RemoveRecentFile(const QString &path);
    // The close question; true when the page may close.
    bool QuerySavePage(TEditFrame *frame);
    // Saves FRAME (CurrentFrame when none); true when it is unchanged afterwards.
    bool SavePage(TEditFrame *frame = nullptr);
    bool SavePageAs(TEditFrame *frame = nullptr);
    // Closes the page at INDEX after its question; false when it stays.
    bool ClosePage(int index);
    // The recent-files menu, rebuilt each time it opens.
    void FillRecentMenu(QMenu *menu);
    QMenu *RecentMenu() const { return FRecentMenu; }
    // The folder the open and project dialogs start in: the active page's,
    // else the project's, else the one last chosen from.
    QString OpenStartFolder() const;
    // The tab strip's context menu and the page list.
    QMenu *TabMenu() const { return FTabMenu; }
    // The tab menu's "Kodierung" submenu and its two lists, rebuilt each time
    // the tab menu opens: reopen the page's file in another encoding, and
    // save it in another encoding.
    QMenu *EncodingMenu() const { return FEncodingMenu; }
    QMenu *ReopenEncodingMenu() const { return FReopenMenu; }
    QMenu *SaveEncodingMenu() const { return FSaveInMenu; }
    // Reads the active page's file again in ENCODING, asking first when the
    // page has changes; true when it was read.
    bool ReopenPageIn(TTextEncoding encoding);
    // Writes the active page's file in ENCODING, with a byte-order mark when
    // MARK, which the page keeps from then on; true when it was written.
    bool SavePageIn(TTextEncoding encoding, bool mark);
    TPopupControl *PageList() const { return FPageList; }
    // Drops down the page list below the strip.
    void ShowPageList();

    // Commands (the actions' handlers).
    void NewActionExecute();
    void OpenActionExecute();
    void OpenProjectActionExecute();
    void SaveActionExecute();
    void SaveAsActionExecute();
    void SaveAllActionExecute();
    void ClosePageActionExecute();
    void CloseOtherPagesActionExecute();
    void CloseAllPagesActionExecute();
    void CloseAllActionExecute();
    void PrintActionExecute();
    void UndoActionExecute();
    void RedoActionExecute();
    void ReadOnlyActionExecute();
    void LeftCompareFileActionExecute();
    void RightCompareFileActionExecute();
    void CompileActionExecute();
    void CountLinesActionExecute();
    void ManagerActionExecute();
    void StayOnTopActionExecute();

    // The files chosen for the compare; empty at start.
    QString LeftCompareFileName;
    QString RightCompareFileName;
    // The tab menu's opening: captions and states of its compare, dual view
    // and popup entries.
    void TabMenuPopup();
    void FillEncodingMenus();
    // A build started by CompileAction, or the program it made, has not
    // ended yet.
    bool CompileRunning() const;
    // Ends the build or the program with its whole process group.
    void StopActionExecute();
    // Moves to the next or previous error or warning in the messages panel
    // and opens it.
    void NextMessageActionExecute();
    void PreviousMessageActionExecute();
    void MessagesActionExecute();
    // Opens the file of the message in ROW at its line and column, the line
    // centred and marked.
    void OpenMessage(int row);
    void OptionsActionExecute();
    void LineNumbersActionExecute();
    // Search commands (JxSearch.cpp).
    void FindActionExecute();
    void FindContinueActionExecute();
    void ReplaceActionExecute();
    void FindInFilesActionExecute();
    void DeleteFindListActionExecute();
    void FindListActionExecute();
    // Asks for a line number and puts the caret at that line's start, in
    // the middle of the view when it lay outside it.
    void GotoLineActionExecute();
    // Opens the file of the selected find list entry with its hit selected.
    void FindListDoubleClick();

    // Go to declaration (JxNavigate.cpp): of the name at the caret, or at
    // AT of the active page; several declarations are offered through
    // Dialogs.ChooseDeclaration, none is named in the status bar.
    void GotoDeclarationActionExecute();
    void GotoDeclarationAt(TPoint at);
    // Alt+Left and Alt+Right: back to where the last jump started, and
    // forward again, across pages.
    void NavigateBackActionExecute();
    void NavigateForwardActionExecute();
    // The status bar's panel of the index: its progress, or why the last
    // go-to-declaration found nothing.
    QString NavigateStatusText() const;
    // Gives the index the project's files, else the active page's folder,
    // with the library folders, when they changed since the last call.
    void RefreshIndexSources();

    // The view windows (JxViews.cpp).
    void DualViewActionExecute();
    void LeftDualFileActionExecute();
    void RightDualFileActionExecute();
    void PopupFileActionExecute();
    // The files chosen for the dual view; empty at start.
    QString LeftDualFileName;
    QString RightDualFileName;
    // The open popup views, which free themselves when closed.
    QList<TPopupForm *> PopupForms;
    // What a new view window gets: the editor options with the token
    // styles, the search settings and its questions.
    TViewHost ViewHost();
    // The styles of the style file, read at start-up; every editor this
    // window makes paints with them.
    const TPasTokenStyles &TokenStyles() const { return FTokenStyles; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Files dropped from other programs open in pages.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void CreateLayout();
    void CreateMenus();
    void CreateToolBar();
    void CreatePageKeys();
    void ConnectCommands();
    using THandler = std::pair<const char *, void (TMainForm::*)()>;
    // Connects each named command to its handler.
    void ConnectHandlers(std::initializer_list<THandler> handlers);
    void ConnectEditorCommands();
    void ForwardToEditor(const std::function<void(TFormatEdit &)> &command);
    void ConnectTree();
    void ConnectTabs();
    void ConnectTools();
    void ConnectSearch();
    void CreateDockPanels(QWidget *area);
    void UpdatePanelCaptions();
    void ConnectDockPanels();
    void CreateFindList();
    // The line above the find list: how many hits in how many files it
    // holds, or nothing (hidden) when no search filled it.
    void ShowFindSummary(bool shown);
    // Makes the find list panel high enough for ROWS entries below the
    // summary line and a horizontal scroll bar.
    void SetFindPanelHeight(int rows);
    // Runs the find in files the dialog's settings describe.
    void RunFindInFiles();
    // Opens FILENAME as the find list does: through the project tree when
    // it is the project's or one of its units, else in a page. True when
    // the active page shows it afterwards.
    bool OpenListedFile(const QString &fileName);
    bool OpenThroughTree(QTreeWidgetItem *node);
    void SelectFindHit(int line, int position);
    QStringList WindowTextEntries() const;
    void FormManagerLanguageChange();
    void ApplyIconTitleFont();
    void ReadStyleFile();
    void JoinClipboardChain();
    void AcceptFileDrops();
    void LoadRecentFiles();
    void SaveRecentFiles();
    bool CloseAllPages();
    void ConnectViews();
    void ConnectNavigation();
    // The page's text changed: the index reads it again a moment later.
    void PageTextEdited(TEditFrame *frame);
    TJumpPlace CurrentPlace() const;
    // Opens PLACE's file in a page and selects LENGTH characters from its
    // place, or puts the caret there when LENGTH is 0.
    void GoToPlace(const TJumpPlace &place, int length);
    // Shows a dual view with LEFT and RIGHT (each only when it exists).
    void ShowDualForm(const QString &left, const QString &right);
    // The close question for every changed popup view; false on Cancel or
    // when a save did not happen.
    bool QuerySavePopups();
    void ClosePopupForms();
    void ShowStayOnTop();
    void TabChange();
    // After every change of the current page's text, caret or selection.
    void EditorChange();
    bool ReadFileIntoPage(TEditFrame *frame, const QString &path);
    bool WritePage(TEditFrame *frame);
    // What follows a write of FRAME's file: unchanged, at its save point, recent.
    void PageWritten(TEditFrame *frame);
    void OpenNodeFile(QTreeWidgetItem *node, const QString &fileName);
    void OpenRecentFile(const QString &path);
    void ScrollSelectedNodeIntoView();
    // Tab strip drawing (captions, kind icons, read-only marker).
    QString TabText(int index) const;
    void MeasureTab(int index, int &width);
    void DrawTab(QPainter &canvas, const QRect &rect, int index);
    QString TabHint(int index) const;
    void MoveActivePage(int from, int to);
    bool DragTabFileOut(int index);
    // Every open page follows the line-number setting.
    void ApplyLineNumbers();
    // The project node's file when it exists on disk, else empty.
    QString ProjectFileOnDisk() const;
    // Starts PROGRAM without waiting for it; a failure is named in an error box.
    bool StartProgram(const QString &program, const QStringList &arguments, const QString &folder);
    // The configuration dialog before a build; false when it was cancelled
    // or its file could not be read or written.
    bool EditCompilerConfig(const QString &projectFile);
    void CreateMessageList();
    void CompileFinished();
    // Starts the program the build made: with its output in the messages
    // panel, or in a terminal through the console runner.
    void RunBuiltProgram();
    void ProgramFinished();
    // How PROCESS ended, for a summary line: its status or a word.
    QString EndText(const TLineProcess &process) const;
    QString SecondsText(double seconds) const;
    void MoveToMessage(int step);

    QHash<QString, QAction *> FActions;
    QMenu *FEditorMenu = nullptr;
    QMenu *FTabMenu = nullptr;
    QMenu *FRecentMenu = nullptr;
    QMenu *FEncodingMenu = nullptr;
    QMenu *FReopenMenu = nullptr;
    QMenu *FSaveInMenu = nullptr;
    QLabel *FStatusPanels[5] = {};
    QLabel *FNavigateStatus = nullptr;
    // What the index was last given to cover (RefreshIndexSources).
    QString FIndexKey;
    QMenu *FFindListMenu = nullptr;
    QLabel *FFindSummary = nullptr;
    QWidget *FStripPanel = nullptr;
    QToolButton *FPageListButton = nullptr;
    TPopupControl *FPageList = nullptr;
    TProjectBuild *FProjectBuild = nullptr;
    TLineProcess *FProgramRun = nullptr;
    QToolButton *FMessageStop = nullptr;
    QString FCommandLineFile;
    QString FLastOpenFolder;
    TPasTokenStyles FTokenStyles;
    // The save-as filter chosen last, for pages of no known kind; 0 before the first.
    int FSaveAsFilter = 0;
    bool FShownOnce = false;
    // Suppresses the tab strip's change handler while pages are rearranged.
    bool FTabChangeSuppressed = false;
};
