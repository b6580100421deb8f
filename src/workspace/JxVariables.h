#pragma once
// Process-wide settings and state of the workspace. The settings are read at
// start-up and written at shutdown; in between they live here, and the
// options dialog changes them directly.

#include <QString>
#include <QStringList>

#include <cstdint>

class TEditFrame;
struct TEditorSettings;
class TFormManager;

inline const QString ApplicationTitle = QStringLiteral("Tolvane 1.0");
inline const QString ApplicationRegistryKey = QStringLiteral("Software\\Fernwick\\Tolvane\\1.0");
inline const QString RecentFilesFileName = QStringLiteral("files.dat");

// External programs and compile option.
extern QString CompareProgram;
extern QString CompilerProgram;
extern bool CompilerConfig;

// Editor options. Until ReadEditorOptions runs they hold false, 0,
// "Courier New" and 10.
extern bool ReadOnlyLoad;
extern int32_t HorzCharCount;
extern QString FontName;
extern int32_t FontSize;
// The gutter shows line numbers, on every page.
extern bool ShowLineNumbers;

// The page every page command works on, or none.
extern TEditFrame *CurrentFrame;
// Full paths, oldest first.
extern QStringList RecentFiles;

// The editor options as the variables hold them now.
TEditorSettings CurrentEditorSettings();

void ReadEditorOptions(const TFormManager &manager);
void WriteEditorOptions(const TFormManager &manager);

void ReadToolOptions(const TFormManager &manager);
void WriteToolOptions(const TFormManager &manager);
