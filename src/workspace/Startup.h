#pragma once
// The program's life cycle: set-up, the message loop and tear-down, each in
// its fixed order.

#include <QStringList>

class QApplication;
class TMainForm;

namespace Startup {

// Runs the whole program; returns the process exit code.
int RunProgram(QApplication &application);

// Start-up steps after the main window's creation: language, placement,
// editor options, the command-line file, panels and tool settings.
void StartUp(TMainForm &form);

// Tear-down steps after the message loop ended: language, placement, editor
// options, panels and tool settings.
void ShutDown(TMainForm &form);

} // namespace Startup
