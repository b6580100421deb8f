#pragma once
// Puts the process-wide settings back to the values they hold before
// start-up reads the stored options, so that each test starts like a fresh
// program.

#include "JxVariables.h"

inline void ResetProcessSettings()
{
    ReadOnlyLoad = false;
    HorzCharCount = 0;
    FontName = QStringLiteral("Courier New");
    FontSize = 10;
    ShowLineNumbers = false;
    CompareProgram.clear();
    CompilerProgram.clear();
    CompilerConfig = false;
    RecentFiles.clear();
}
