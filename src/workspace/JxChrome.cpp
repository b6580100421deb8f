// What surrounds the pages: the project and find list panels with their
// size limits and stored layouts, the window title, stay on top and files
// dropped from other programs.
#include "JxMain.h"

#include "DockLayout.h"
#include "FileDrops.h"
#include "FormManager.h"
#include "GraphicTab.h"
#include "JxFrame.h"
#include "WorkspaceSettings.h"
#include "LangStr.h"
#include "ProjectNodes.h"
#include "ProjectTree.h"
#include "XDockForm.h"
#include "XDockPanel.h"
#include "XDockSplitter.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

#include <algorithm>

namespace {

// How large a panel may be when it floats or docks again.
struct TPanelLimits {
    int FloatWidth;   // the panel's width on floating (0: no limit)
    int FloatHeight;  // its height on floating (0: no limit)
    int DockedWidth;  // its width on docking again
    QSize FormClient; // the floating window's room for the panel's controls
};

const TPanelLimits ProjectPanelLimits{500, 0, 500, {500, 800}};
const TPanelLimits FindPanelLimits{0, 500, 800, {800, 500}};

void CutPanel(TXDockPanel &panel, int width, int height)
{
    panel.resize(width > 0 ? std::min(panel.width(), width) : panel.width(),
                 height > 0 ? std::min(panel.height(), height) : panel.height());
}

void CutFormClient(TXDockPanel &panel, QSize most)
{
    TXDockForm *form = panel.DockForm();
    form->SetClientSize(form->ClientSize().boundedTo(most));
}

} // namespace

void TMainForm::CreateDockPanels(QWidget *area)
{
    FindPanel = new TXDockPanel(area);
    FindPanel->setObjectName(QStringLiteral("XDockPanel2"));
    FindPanel->SetDockFlat(true);
    XDockSplitter2 = new TXDockSplitter(area);
    XDockSplitter2->setObjectName(QStringLiteral("XDockSplitter2"));
    FindPanel->SetDockSplitter(XDockSplitter2);

    ProjectPanel = new TXDockPanel(area);
    ProjectPanel->setObjectName(QStringLiteral("XDockPanel1"));
    ProjectPanel->SetDockSites({dsLeft, dsRight});
    ProjectPanel->SetDockSite(dsLeft);
    ProjectPanel->SetDockFlat(true);
    ProjectPanel->resize(231, ProjectPanel->height());
    XDockSplitter1 = new TXDockSplitter(area);
    XDockSplitter1->setObjectName(QStringLiteral("XDockSplitter1"));
    ProjectPanel->SetDockSplitter(XDockSplitter1);
    UpdatePanelCaptions();
    ConnectDockPanels();
}

// A panel hands its caption on to its floating window.
void TMainForm::UpdatePanelCaptions()
{
    ProjectPanel->SetCaption(GetLangStr(20225, QStringLiteral("Projekt")));
    FindPanel->SetCaption(GetLangStr(21300, QStringLiteral("Suchen")));
}

void TMainForm::ConnectDockPanels()
{
    const std::pair<TXDockPanel *, const TPanelLimits *> panels[] = {{ProjectPanel, &ProjectPanelLimits},
                                                                     {FindPanel, &FindPanelLimits}};
    for (const auto &[panel, limits] : panels) {
        panel->OnShow = [this](QWidget *) { UpdateActions(); };
        panel->OnClose = [this](QWidget *) { UpdateActions(); };
        panel->OnDockFormShow = [this, panel, limits](QWidget *) {
            CutPanel(*panel, limits->FloatWidth, limits->FloatHeight);
            CutFormClient(*panel, limits->FormClient);
            UpdateActions();
        };
        panel->OnDockFormClose = [this, panel, limits](QWidget *) {
            CutPanel(*panel, limits->DockedWidth, 0);
            CutFormClient(*panel, limits->FormClient);
            UpdateActions();
        };
    }
}

void TMainForm::ReadPanelLayouts()
{
    ReadDockLayout(*FormManager, *ProjectPanel);
    ReadDockLayout(*FormManager, *FindPanel);
}

void TMainForm::WritePanelLayouts()
{
    WriteDockLayout(*FormManager, *ProjectPanel);
    WriteDockLayout(*FormManager, *FindPanel);
}

void TMainForm::ManagerActionExecute()
{
    ProjectPanel->SetDockShowing(!ProjectPanel->DockShowing());
    UpdateActions();
}

// --- Title ------------------------------------------------------------------------

void TMainForm::UpdateCaption()
{
    const QString projectFile = ProjectTree->ProjectFileName();
    QString title;
    if (!projectFile.isEmpty())
        title = QFileInfo(projectFile).fileName();
    else if (ProjectNode(ProjectTree))
        title = GetLangStr(20522, QStringLiteral("Unbenannt"));
    else
        title = GetLangStr(20521, QStringLiteral("Kein Projekt"));
    title += QStringLiteral(" - ") + ApplicationTitle;
    if (CurrentFrame) {
        title += QStringLiteral(" - ");
        title += CurrentFrame->FileName.isEmpty() ? Tabs->TabCaption(PageIndexOfFrame(CurrentFrame))
                                                  : QFileInfo(CurrentFrame->FileName).fileName();
        // Unsaved changes are marked as on the page's tab.
        if (CurrentFrame->HasChanged())
            title += QLatin1Char('*');
    }
    setWindowTitle(title);
}

// --- Stay on top ------------------------------------------------------------------

bool TMainForm::StaysOnTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void TMainForm::StayOnTopActionExecute()
{
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, !StaysOnTop());
    // A new window flag takes the window off the screen.
    if (shown)
        show();
    ShowStayOnTop();
    UpdateActions();
}

// --- Dropped files ----------------------------------------------------------------

void TMainForm::dragEnterEvent(QDragEnterEvent *event)
{
    if (!DraggedFiles(*event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    // Folders and names that are gone are skipped; a file already open has
    // its page activated.
    for (const QString &path : DraggedFiles(*event->mimeData()))
        OpenFileByName(path);
}
