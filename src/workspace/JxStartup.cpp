#include "JxStartup.h"

#include "FormManager.h"
#include "JxMain.h"
#include "JxVariables.h"
#include "LanguageManager.h"
#include "XDockPanel.h"

#include <QApplication>

namespace JxStartup {

int RunProgram(QApplication &application)
{
    // Opens the English library before any window exists; it lives until
    // after the main window is gone.
    TLanguageManager languageManager;
    TFormManager::SetRegistryKey(ApplicationRegistryKey);

    TMainForm form(application.arguments().mid(1));
    StartUp(form);
    form.show();
    const int exitCode = application.exec();
    ShutDown(form);
    return exitCode;
}

void StartUp(TMainForm &form)
{
    TFormManager &manager = *form.FormManager1;
    manager.SetLanguage(manager.ReadLanguage());
    manager.ReadPlacement(&form);
    ReadEditorOptions(manager);
    // After the editor options, so that the file's page follows them like
    // every later page.
    form.OpenCommandLineFile();
    form.XDockPanel1->SetDockShowing(manager.ReadOption(QStringLiteral("DockShow2"), true));
    form.XDockPanel2->SetDockShowing(manager.ReadOption(QStringLiteral("DockShow3"), true));
    // After the options above, so that a stored showing state wins.
    form.ReadPanelLayouts();
    ReadToolOptions(manager);
}

void ShutDown(TMainForm &form)
{
    TFormManager &manager = *form.FormManager1;
    // One rewrite of the settings file for every value below: one per value,
    // each with its lock file and disk syncs, kept the process alive for a
    // second and more after the window closed.
    const TSettingsBatch batch;
    manager.SetWriteBatch(&batch);
    manager.WriteLanguage(TFormManager::GetLanguage());
    manager.WritePlacement(&form);
    WriteEditorOptions(manager);
    manager.WriteOption(QStringLiteral("DockShow2"), form.XDockPanel1->DockShowing());
    manager.WriteOption(QStringLiteral("DockShow3"), form.XDockPanel2->DockShowing());
    form.WritePanelLayouts();
    WriteToolOptions(manager);
    manager.SetWriteBatch(nullptr);
}

} // namespace JxStartup
