#pragma once
// TMainForm: the program's main window.

#include <QMainWindow>
#include <QStringList>

class TFormManager;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Window creation. ARGUMENTS are the program's command-line arguments
    // without the program name.
    explicit TMainForm(const QStringList &arguments = {}, QWidget *parent = nullptr);
    // The window's destroy step: tool bar option, tree data, recent files.
    ~TMainForm() override;

    TFormManager *FormManager1 = nullptr;

    // Stand-ins for the tool bar and the two docking panels until those
    // controls exist, so that their stored visibility survives a run.
    bool ToolBarVisible() const { return FToolBarVisible; }
    void SetToolBarVisible(bool visible) { FToolBarVisible = visible; }
    bool ProjectPanelShowing() const { return FProjectPanelShowing; }
    void SetProjectPanelShowing(bool showing) { FProjectPanelShowing = showing; }
    bool FindPanelShowing() const { return FFindPanelShowing; }
    void SetFindPanelShowing(bool showing) { FFindPanelShowing = showing; }

    // The existing file named as the first argument, or empty.
    QString CommandLineFile() const { return FCommandLineFile; }
    // Opens the command-line file in a page (once pages exist).
    void OpenCommandLineFile();

    // The panels' stored layouts (read at start-up, written at shutdown).
    void ReadPanelLayouts();
    void WritePanelLayouts();

    // Command states, status bar and caption.
    void UpdateAll();

    // Height of a find list row: the window font's height plus 8 pixels.
    int FindListItemHeight() const { return FFindListItemHeight; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormManager1LanguageChange();
    void ApplyIconTitleFont();
    void ReadStyleFile();
    void JoinClipboardChain();
    void LeaveClipboardChain();
    void AcceptFileDrops();
    void LoadRecentFiles();
    void SaveRecentFiles();
    void FreeTreeNodes();
    void ShowProjectRootCaption();
    bool CloseAllPages();
    void ClosePopupForms();
    void UpdateActions();
    void UpdateStatusBar();
    void UpdateCaption();

    QString FCommandLineFile;
    bool FToolBarVisible = true;
    bool FProjectPanelShowing = true;
    bool FFindPanelShowing = true;
    bool FShownOnce = false;
    int FFindListItemHeight = 19;
};
