#include "JxMain.h"

#include "AppPaths.h"
#include "FormatStyles.h"
#include "FormManager.h"
#include "JxVariables.h"
#include "RecentFilesFile.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QStatusBar>

TMainForm::TMainForm(const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent), FormManager1(new TFormManager(this))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(ApplicationTitle);
    setMinimumSize(800, 600);
    setCentralWidget(new QWidget(this));
    statusBar();
    connect(FormManager1, &TFormManager::LanguageChange, this, &TMainForm::FormManager1LanguageChange);
    // The window's texts by string id join the table as its controls arrive.
    FormManager1->SetStrings({});
    FormManager1->Loaded();

    ApplyIconTitleFont();
    ReadStyleFile();
    CurrentFrame = nullptr;
    JoinClipboardChain();
    AcceptFileDrops();
    LoadRecentFiles();
    SetToolBarVisible(FormManager1->ReadOption(QStringLiteral("DockShow1"), true));
    if (!arguments.isEmpty() && QFileInfo(arguments.first()).isFile())
        FCommandLineFile = QFileInfo(arguments.first()).absoluteFilePath();
}

TMainForm::~TMainForm()
{
    FormManager1->WriteOption(QStringLiteral("DockShow1"), ToolBarVisible());
    FreeTreeNodes();
    SaveRecentFiles();
    LeaveClipboardChain();
}

void TMainForm::ApplyIconTitleFont()
{
    // Qt already gives every window the desktop's general font; only the
    // find list's row height follows from it.
    FFindListItemHeight = QFontMetrics(font()).height() + 8;
}

void TMainForm::ReadStyleFile()
{
    LoadProvidedFormatStyles();
}

void TMainForm::JoinClipboardChain()
{
    // Qt reports clipboard changes itself; the reaction joins with the
    // window chrome.
}

void TMainForm::LeaveClipboardChain()
{
}

void TMainForm::AcceptFileDrops()
{
    // Dropped files are opened once pages exist.
}

void TMainForm::LoadRecentFiles()
{
    RecentFiles = RecentFilesFile::Load(AppPaths::WritableDataFile(RecentFilesFileName));
}

void TMainForm::SaveRecentFiles()
{
    RecentFilesFile::Save(AppPaths::WritableDataFile(RecentFilesFileName), RecentFiles);
    RecentFiles.clear();
}

void TMainForm::FreeTreeNodes()
{
    // The project tree's node data is freed here once the tree exists.
}

void TMainForm::OpenCommandLineFile()
{
    // Pages open the file once they exist; the path is kept until then.
}

void TMainForm::ReadPanelLayouts()
{
    // The docking panels restore their stored layout once they exist.
}

void TMainForm::WritePanelLayouts()
{
}

void TMainForm::ShowProjectRootCaption()
{
    // The project tree's root caption is set here once the tree exists.
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (FShownOnce)
        return;
    FShownOnce = true;
    ShowProjectRootCaption();
    UpdateAll();
    activateWindow();
}

void TMainForm::FormManager1LanguageChange()
{
    ShowProjectRootCaption();
    UpdateAll();
}

bool TMainForm::CloseAllPages()
{
    // Asks each changed page once pages exist; nothing can hold the close yet.
    return true;
}

void TMainForm::ClosePopupForms()
{
    const QList<QWidget *> popups = PopupForms;
    for (QWidget *popup : popups)
        popup->close();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    if (!CloseAllPages()) {
        event->ignore();
        return;
    }
    ClosePopupForms();
    event->accept();
}

void TMainForm::UpdateAll()
{
    UpdateActions();
    UpdateStatusBar();
    UpdateCaption();
}

void TMainForm::UpdateActions()
{
    // Command states are worked out here once the commands exist.
}

void TMainForm::UpdateStatusBar()
{
    // The status panels follow the current page once pages exist.
}

void TMainForm::UpdateCaption()
{
    setWindowTitle(ApplicationTitle);
}
