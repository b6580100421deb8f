// The main window: creation, layout, menus, the life-cycle steps and the
// texts. Pages are in JxPages.cpp, the tab strip's drawing in JxTabs.cpp,
// the command states in JxUpdate.cpp, the external tools in JxTools.cpp.
#include "JxMain.h"

#include "AlignLayout.h"
#include "AppPaths.h"
#include "FormTable.h"
#include "JxAbout.h"
#include "FormManager.h"
#include "FindList.h"
#include "FlatButtonPanel.h"
#include "FormatEdit.h"
#include "FormatStyles.h"
#include "GraphicTab.h"
#include "FileKinds.h"
#include "MainCommands.h"
#include "JxFrame.h"
#include "JxOptions.h"
#include "JxPopup.h"
#include "MessageBoxes.h"
#include "WorkspaceSettings.h"
#include "LangStr.h"
#include "ProjectNodes.h"
#include "ProjectTree.h"
#include "RecentFilesFile.h"
#include "XDockPanel.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QShortcut>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// Background of the strip and its panel, a light blue-grey ($00EAD1B9).
const QColor StripBackground(0xB9, 0xD1, 0xEA);

// Top-level menus with their object names, captions and string ids, and
// their entries by command name ("-" is a separator).
struct TMenuDef {
    // Object name of the menu, which is also the key of its text entry in WindowTextEntries.
    const char *Name;
    const char *Caption;
    // Language string id used for the caption when the language is applied.
    int32_t StringId;
    // Command names looked up through Action, with "-" standing for a separator.
    std::initializer_list<const char *> Entries;
};

// Each entry becomes one menu-bar menu, in this order, in CreateMenus. WindowTextEntries walks the
// same table, so a menu added here gets both its menu and its text entry.
const TMenuDef MainMenus[] = {
    {"File1", "&Datei", 20000,
     {"NewAction1", "-", "OpenAction1", "OpenProjectAction1", "-", "SaveAction1", "SaveAsAction1", "SaveAllAction1",
      "-", "ClosePageAction1", "CloseAllAction1", "-", "PrintAction1", "-", "QuitAction1"}},
    {"Edit1", "&Bearbeiten", 20025,
     {"UndoAction1", "RedoAction1", "-", "CutAction1", "CopyAction1", "PasteAction1", "DeleteAction1",
      "SelectAllAction1", "-", "ReadOnlyAction1", "-", "FindAction1", "FindContinueAction1", "ReplaceAction1",
      "GotoLineAction1", "GotoDeclarationAction1", "NavigateBackAction1", "NavigateForwardAction1", "-",
      "FindInFilesAction1", "-", "CountLinesAction1"}},
    {"View1", "Ansicht", 20050,
     {"ToolsAction1", "ManagerAction1", "-", "LineNumbersAction1", "-", "DualViewAction1", "-", "FindListAction1",
      "MessagesAction1"}},
    {"Extras1", "Extras", 20175,
     {"OptionsAction1", "-", "CompileAction1", "StopAction1", "-", "NextMessageAction1", "PreviousMessageAction1"}},
    {"Window1", "Fenster", 20180, {"StayOnTopAction1"}},
    {"Help1", "&Hilfe", 20200, {"ContentAction1", "InfoAction1"}},
};

// The editor's context menu, filled the same way as the main menus.
const std::initializer_list<const char *> EditorMenuEntries = {
    "GotoDeclarationAction1", "-", "UndoAction1", "RedoAction1", "-", "CutAction1", "CopyAction1", "PasteAction1", "DeleteAction1", "-",
    "SelectAllAction1"};

// The tab strip's context menu. CreateMenus appends the "Kodierung" submenu after these entries.
const std::initializer_list<const char *> TabMenuEntries = {
    "ClosePageAction1", "CloseOtherPagesAction1", "CloseAllPagesAction1", "-", "CloseAllAction1", "-",
    "ReadOnlyAction1", "-", "LeftDualFileAction1", "RightDualFileAction1", "-", "LeftCompareFileAction1",
    "RightCompareFileAction1", "-", "PopupFileAction1"};

} // namespace

TMainForm::TMainForm(TFormContext &context, const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent), FormManager(new TFormManager(this, context))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(ApplicationTitle);
    setMinimumSize(800, 600);
    // Dialogs must exist before any command can run, so it is set up first.
    Dialogs = TMainDialogs::Standard(this, context);
    // FActions must be filled before CreateMenus and the Connect steps, because they all look up
    // commands by name through Action.
    FActions = CreateCommands(this);
    CreateMenus();
    // Creates ProjectTree, FindList and the panels, which ConnectCommands, ConnectTree and
    // ApplyIconTitleFont below use.
    CreateLayout();
    CreatePageKeys();
    ConnectCommands();
    ConnectTree();
    ConnectTabs();
    ConnectSearch();
    ConnectViews();
    ConnectNavigation();
    connect(FormManager, &TFormManager::LanguageChange, this, &TMainForm::FormManagerLanguageChange);
    // The string table is handed over before Loaded.
    FormManager->SetStrings(WindowTextEntries());
    FormManager->Loaded();

    ApplyIconTitleFont();
    ReadStyleFile();
    JoinClipboardChain();
    AcceptFileDrops();
    LoadRecentFiles();
    // Tool bar visibility comes from the "DockShow1" option, shown by default, and the destructor
    // writes it back.
    SetToolBarVisible(FormManager->ReadOption(QStringLiteral("DockShow1"), true));
    // Only the first argument counts, and an empty one is ignored. It is only stored here;
    // OpenCommandLineFile opens it later.
    if (!arguments.isEmpty() && !arguments.first().isEmpty())
        FCommandLineFile = QFileInfo(arguments.first()).absoluteFilePath();
}

// The popups are deleted first, before the settings they share with this window go. The loop ends
// only because each deleted popup leaves PopupForms.
TMainForm::~TMainForm()
{
    // Before the settings they share with this window go.
    while (!PopupForms.isEmpty())
        delete PopupForms.first();
    FormManager->WriteOption(QStringLiteral("DockShow1"), ToolBarVisible());
    // The tree's nodes free their data with the tree.
    SaveRecentFiles();
}

// Builds the widget tree: the tab strip with its page-list button above the page stack, the tool
// bar, the dock panels, the find and message lists, and the five status panels.
void TMainForm::CreateLayout()
{
    ProjectTree = new TProjectTree(this);
    ProjectTree->setObjectName(QStringLiteral("TreeView1"));
    Tabs = new TGraphicTab(this);
    Tabs->setObjectName(QStringLiteral("GraphicTab1"));
    // The strip is 24 pixels high, matching the 20×24 page-list button beside it.
    Tabs->setFixedHeight(24);
    Tabs->SetColor(StripBackground);
    // Tab colours follow the palette; only the strip background is fixed.
    Tabs->SetActiveTabColor(palette().color(QPalette::Button));
    Tabs->SetDeactiveTabColor(palette().color(QPalette::Base));
    Tabs->SetPenTabColor(palette().color(QPalette::Dark));
    PageStack = new QStackedWidget(this);
    PageStack->setObjectName(QStringLiteral("PageControl1"));

    FPageListButton = new QToolButton(this);
    FPageListButton->setObjectName(QStringLiteral("PageListButton"));
    FPageListButton->setArrowType(Qt::DownArrow);
    FPageListButton->setAutoRaise(true);
    FPageListButton->setFixedSize(20, 24);
    FStripPanel = new QWidget(this);
    auto *stripLayout = new QHBoxLayout(FStripPanel);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->setSpacing(0);
    stripLayout->addWidget(FPageListButton);
    // A stretch of 1 lets the tabs take all the width the button leaves.
    stripLayout->addWidget(Tabs, 1);

    auto *pages = new QWidget(this);
    auto *pagesLayout = new QVBoxLayout(pages);
    pagesLayout->setContentsMargins(0, 2, 0, 0);
    pagesLayout->setSpacing(0);
    pagesLayout->addWidget(FStripPanel);
    pagesLayout->addWidget(PageStack, 1);
    // The pages area is filled with the strip colour, so the 2-pixel top margin shows that colour
    // too.
    QPalette stripPalette = pages->palette();
    stripPalette.setColor(QPalette::Window, StripBackground);
    pages->setPalette(stripPalette);
    pages->setAutoFillBackground(true);

    // The tool bar across the top, the panels at their edges, the pages in
    // what is left.
    auto *central = new QWidget(this);
    // Order matters in TAlignLayout: the tool bar is placed at the top first, then
    // CreateDockPanels takes the edges, and the pages get what is left.
    auto *centralLayout = new TAlignLayout(central);
    CreateToolBar();
    centralLayout->AddWidget(FlatButtonPanel1, alTop);
    CreateDockPanels(central);
    // The tree can only be put in its panel once CreateDockPanels has made that panel.
    ProjectPanel->InsertControl(ProjectTree);
    CreateFindList();
    CreateMessageList();
    centralLayout->AddWidget(pages, alClient);
    setCentralWidget(central);

    // Minimum widths of the five panels. Panels 0 and 1 are centred, and panel 3 alone gets
    // stretch 1, so it takes any spare width.
    static const int widths[5] = {80, 80, 80, 50, 80};
    for (int i = 0; i < 5; ++i) {
        FStatusPanels[i] = new QLabel(this);
        FStatusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        FStatusPanels[i]->setMinimumWidth(widths[i]);
        if (i < 2)
            FStatusPanels[i]->setAlignment(Qt::AlignCenter);
        statusBar()->addWidget(FStatusPanels[i], i == 3 ? 1 : 0);
    }
    // A double-click on the bar (its panels pass it on) toggles "Nur Lesen".
    statusBar()->installEventFilter(this);
}

// Ctrl+Tab steps forward and Ctrl+Shift+Tab steps back. The Backtab form is bound too, because Qt
// can report Shift+Tab as Key_Backtab.
void TMainForm::CreatePageKeys()
{
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
    };
    for (const auto &[key, step] : keys) {
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, [this, step] { CyclePages(step); });
    }
}

// A double-click on the status bar toggles read-only only when a page is current. The event is
// consumed either way.
bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == statusBar() && event->type() == QEvent::MouseButtonDblClick) {
        if (CurrentFrame)
            ReadOnlyActionExecute();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::CreateMenus()
{
    // Adds each entry in order, putting a separator for "-" and otherwise the command found under
    // that name.
    const auto fill = [this](QMenu *menu, std::initializer_list<const char *> entries) {
        for (const char *entry : entries) {
            if (QLatin1String(entry) == QLatin1String("-"))
                menu->addSeparator();
            else
                menu->addAction(Action(QLatin1String(entry)));
        }
    };
    for (const TMenuDef &def : MainMenus) {
        QMenu *menu = menuBar()->addMenu(QString::fromUtf8(def.Caption));
        menu->setObjectName(QLatin1String(def.Name));
        // The menu and its menu-bar action both get the name, so each can be found by it.
        menu->menuAction()->setObjectName(QLatin1String(def.Name));
        fill(menu, def.Entries);
    }
    FEditorMenu = new QMenu(this);
    FEditorMenu->setObjectName(QStringLiteral("EditorMenu"));
    fill(FEditorMenu, EditorMenuEntries);
    FTabMenu = new QMenu(this);
    FTabMenu->setObjectName(QStringLiteral("TabMenu"));
    fill(FTabMenu, TabMenuEntries);
    FTabMenu->addSeparator();
    // The encoding submenus are created empty here.
    FEncodingMenu = FTabMenu->addMenu(QStringLiteral("Kodierung"));
    FEncodingMenu->setObjectName(QStringLiteral("EncodingMenu"));
    FReopenMenu = FEncodingMenu->addMenu(QStringLiteral("Erneut öffnen als"));
    FReopenMenu->setObjectName(QStringLiteral("ReopenEncodingMenu"));
    FSaveInMenu = FEncodingMenu->addMenu(QStringLiteral("Speichern in"));
    FSaveInMenu->setObjectName(QStringLiteral("SaveEncodingMenu"));
    FRecentMenu = new QMenu(this);
    FRecentMenu->setObjectName(QStringLiteral("RecentMenu"));
    // The recent-files menu is rebuilt each time it is about to open, so it always shows the
    // current Settings.RecentFiles.
    connect(FRecentMenu, &QMenu::aboutToShow, this, [this] { FillRecentMenu(FRecentMenu); });
    // Commands that work on the tree keep their shortcuts window-wide.
    for (QAction *action : std::as_const(FActions))
        addAction(action);
}

// The command texts, plus one entry per top-level menu keyed by its object name; for example,
// "File1" gets string 20000.
QStringList TMainForm::WindowTextEntries() const
{
    QStringList entries = CommandTextEntries();
    for (const TMenuDef &def : MainMenus)
        entries << TextEntry(QLatin1String(def.Name), def.StringId);
    return entries;
}

void TMainForm::ConnectCommands()
{
    ConnectHandlers({
        {"NewAction1", &TMainForm::NewActionExecute},
        {"OpenAction1", &TMainForm::OpenActionExecute},
        {"SaveAction1", &TMainForm::SaveActionExecute},
        {"SaveAsAction1", &TMainForm::SaveAsActionExecute},
        {"SaveAllAction1", &TMainForm::SaveAllActionExecute},
        {"ClosePageAction1", &TMainForm::ClosePageActionExecute},
        {"CloseOtherPagesAction1", &TMainForm::CloseOtherPagesActionExecute},
        {"CloseAllPagesAction1", &TMainForm::CloseAllPagesActionExecute},
        {"CloseAllAction1", &TMainForm::CloseAllActionExecute},
        {"PrintAction1", &TMainForm::PrintActionExecute},
        {"UndoAction1", &TMainForm::UndoActionExecute},
        {"RedoAction1", &TMainForm::RedoActionExecute},
        {"ReadOnlyAction1", &TMainForm::ReadOnlyActionExecute},
        {"OptionsAction1", &TMainForm::OptionsActionExecute},
        {"OpenProjectAction1", &TMainForm::OpenProjectActionExecute},
        {"ManagerAction1", &TMainForm::ManagerActionExecute},
        {"StayOnTopAction1", &TMainForm::StayOnTopActionExecute},
        {"LineNumbersAction1", &TMainForm::LineNumbersActionExecute},
    });
    // Quitting goes through close(), so closeEvent's save questions still apply.
    connect(Action(QStringLiteral("QuitAction1")), &QAction::triggered, this, &QWidget::close);
    connect(Action(QStringLiteral("InfoAction1")), &QAction::triggered, this, [this] { ShowAboutBox(this, FormManager->Context()); });
    connect(Action(QStringLiteral("ToolsAction1")), &QAction::triggered, this, [this] {
        SetToolBarVisible(!ToolBarVisible());
        // The tool bar toggle then refreshes the command states.
        UpdateActions();
    });
    // Connected to the tree directly, so ProjectTree must already exist.
    connect(Action(QStringLiteral("OpenFileAction1")), &QAction::triggered, ProjectTree, &TProjectTree::OpenSelectedNode);
    ConnectEditorCommands();
    ConnectTools();
}

// Each name is connected to its member handler, with the window as the receiver.
void TMainForm::ConnectHandlers(std::initializer_list<THandler> handlers)
{
    for (const auto &[name, handler] : handlers)
        connect(Action(QLatin1String(name)), &QAction::triggered, this, handler);
}

void TMainForm::ConnectTree()
{
    connect(ProjectTree, &TProjectTree::CloseAllPagesRequested, this, [this] { CloseAllPages(); });
    connect(ProjectTree, &TProjectTree::ProjectOpened, this, [this](const QString &fileName) {
        AddRecentFile(fileName);
        UpdateAll();
    });
    connect(ProjectTree, &TProjectTree::ProjectClosed, this, &TMainForm::UpdateAll);
    connect(ProjectTree, &TProjectTree::NodeFileOpenRequested, this, &TMainForm::OpenNodeFile);
    connect(ProjectTree, &TProjectTree::NodeFileNotFound, this, [this](const QString &fileName) {
        Dialogs.ShowError(FileNotFoundText(fileName));
    });
    connect(ProjectTree, &TProjectTree::NodePageActivated, this, [this](QTreeWidgetItem *node) {
        const TNodeData *data = NodeData(node);
        // Does nothing when the node has no data or its frame is not among the pages (index -1).
        const int index = data ? PageIndexOfFrame(data->EditFrame) : -1;
        if (index >= 0)
            Tabs->SetTabIndex(index);
    });
}

// --- Life cycle ---------------------------------------------------------------

void TMainForm::ApplyIconTitleFont()
{
    // Qt already gives every window the desktop's general font; only the
    // find list's row height follows from it: its height plus 8 pixels.
    FindList->SetItemHeight(QFontMetrics(font()).height() + 8);
    // Sized for eight entries under the summary line, using the row height set just above.
    SetFindPanelHeight(8);
    // The messages panel starts as high as the find list's.
    MessagePanel->resize(MessagePanel->width(), FindPanel->height());
}

void TMainForm::ReadStyleFile()
{
    // The style file is looked up among the provided files, and the styles are kept in
    // FTokenStyles for every editor.
    FTokenStyles = ReadFormatStyles(AppPaths::FindProvidedFile(StyleFileName));
}

void TMainForm::JoinClipboardChain()
{
    // "Einfügen" follows the clipboard, whoever changed it.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TMainForm::UpdateActions);
}

void TMainForm::AcceptFileDrops()
{
    setAcceptDrops(true);
}

void TMainForm::LoadRecentFiles()
{
    // Loaded into Settings at start-up and written back to the same writable file by
    // SaveRecentFiles in the destructor.
    Settings.RecentFiles = RecentFilesFile::Load(AppPaths::WritableDataFile(RecentFilesFileName));
}

void TMainForm::SaveRecentFiles()
{
    RecentFilesFile::Save(AppPaths::WritableDataFile(RecentFilesFileName), Settings.RecentFiles);
}

void TMainForm::OpenCommandLineFile()
{
    const QFileInfo file(FCommandLineFile);
    // No path, or a folder, is ignored without a message.
    if (FCommandLineFile.isEmpty() || file.isDir())
        return;
    // A FIFO or a device is no file to edit: reading one would block the
    // start or never end.
    if (!file.isFile())
        Dialogs.ShowError(FileNotFoundText(FCommandLineFile));
    else if (IsProjectFile(FCommandLineFile))
        ProjectTree->OpenProject(FCommandLineFile);
    else
        OpenFileByName(FCommandLineFile, false);
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The set-up below runs only on the first show, not each time the window is shown again.
    if (FShownOnce)
        return;
    FShownOnce = true;
    ProjectTree->UpdateTexts();
    UpdateAll();
    activateWindow();
}

void TMainForm::FormManagerLanguageChange()
{
    ProjectTree->UpdateTexts();
    UpdatePanelCaptions();
    // Redraws the find summary in the new language, but only if one was showing.
    ShowFindSummary(!FFindSummary->text().isEmpty());
    UpdateAll();
}

void TMainForm::OptionsActionExecute()
{
    // The dialog works on settings taken from Settings through OptionsSettingsOf; a false result
    // from Dialogs.Options means it was cancelled, and nothing is applied.
    TOptionsForm form(OptionsSettingsOf(Settings), FormManager->Context(), this);
    form.ShowError = Dialogs.ShowError;
    if (!Dialogs.Options(form))
        return;
    // Read-only loading and the character count serve pages opened later.
    for (int i = 0; i < PageCount(); ++i)
        Frame(i)->ApplyFontSettings();
    // Line numbers go to every open page, not only to the current one.
    ApplyLineNumbers();
    UpdateAll();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // Popups are asked before pages. If either refuses, the close event is ignored and the window
    // stays open.
    if (!QuerySavePopups() || !CloseAllPages()) {
        event->ignore();
        return;
    }
    ClosePopupForms();
    event->accept();
}

void TMainForm::UpdateAll()
{
    // The index sources are refreshed first, then the command states and the status bar.
    RefreshIndexSources();
    UpdateActions();
    UpdateStatusBar();
}

