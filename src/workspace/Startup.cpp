#include "Startup.h"

#include "FormManager.h"
#include "JxMain.h"
#include "WorkspaceSettings.h"
#include "LanguageManager.h"
#include "XDockPanel.h"

#include <QApplication>

namespace Startup {

int RunProgram(QApplication &application)
{
    // Opens the English library before any window exists; it and the
    // windows' context live until after the main window is gone.
    TLanguageManager languages;
    TFormContext context(ApplicationRegistryKey, &languages);

    TMainForm form(context, application.arguments().mid(1));
    StartUp(form);
    form.show();
    const int exitCode = application.exec();
    ShutDown(form);
    return exitCode;
}

void StartUp(TMainForm &form)
{
    TFormManager &manager = *form.FormManager;
    manager.SetLanguage(manager.ReadLanguage());
    manager.ReadPlacement(&form);
    form.Settings.ReadEditorOptions(manager);
    // After the editor options, so that the file's page follows them like
    // every later page.
    form.OpenCommandLineFile();
    form.ProjectPanel->SetDockShowing(manager.ReadOption(QStringLiteral("DockShow2"), true));
    form.FindPanel->SetDockShowing(manager.ReadOption(QStringLiteral("DockShow3"), true));
    // After the options above, so that a stored showing state wins.
    form.ReadPanelLayouts();
    form.Settings.ReadToolOptions(manager);
}

void ShutDown(TMainForm &form)
{
    TFormManager &manager = *form.FormManager;
    // One rewrite of the settings file for every value below: a rewrite per
    // value, each with its lock file and disk syncs, would keep the process
    // alive for a second and more after the window closed.
    const TSettingsBatch batch;
    manager.SetWriteBatch(&batch);
    manager.WriteLanguage(manager.Language());
    manager.WritePlacement(&form);
    form.Settings.WriteEditorOptions(manager);
    manager.WriteOption(QStringLiteral("DockShow2"), form.ProjectPanel->DockShowing());
    manager.WriteOption(QStringLiteral("DockShow3"), form.FindPanel->DockShowing());
    form.WritePanelLayouts();
    form.Settings.WriteToolOptions(manager);
    manager.SetWriteBatch(nullptr);
}

} // namespace Startup
