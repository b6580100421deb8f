#pragma once
// TWorkspaceSettings: the settings of the main window and of what it opens:
// the editor and tool options and the recent files. The options are read at
// start-up and written at shutdown; in between they live here, and the
// options dialog changes them directly. The main window owns the one object
// and hands it to the pages, the view windows and the tools.

#include "TextFormat.h"

#include <QString>
#include <QStringList>

#include <cstdint>

struct TEditorSettings;
class TFormManager;

inline const QString ApplicationTitle = QStringLiteral("Tolvane 1.0");
inline const QString ApplicationRegistryKey = QStringLiteral("Software\\Fernwick\\Tolvane\\1.0");
inline const QString RecentFilesFileName = QStringLiteral("files.dat");

struct TWorkspaceSettings {
    // External programs and compile option.
    QString CompareProgram;
    QString CompilerProgram;
    bool CompilerConfig = false;
    // A built program starts in a terminal through the console runner, for
    // programs that read input, instead of with its output in the messages panel.
    bool RunInTerminal = false;
    // Folders the symbol index searches with their subfolders, besides a
    // project's own ("Bibliotheksordner").
    QStringList LibraryFolders;

    // Editor options; ReadEditorOptions gives them their stored values or
    // the defaults of a first start.
    bool ReadOnlyLoad = false;
    int32_t HorzCharCount = 0;
    QString FontName = QStringLiteral("Courier New");
    int32_t FontSize = 10;
    // The gutter shows line numbers, on every page.
    bool ShowLineNumbers = false;
    // Files without a mark that are not valid UTF-8 are read in this code
    // page, by the pages, the view windows and find in files.
    TTextEncoding CodePage = TTextEncoding::Windows1252;

    // Full paths, oldest first.
    QStringList RecentFiles;

    // The options a new editor takes.
    TEditorSettings EditorSettings() const;

    void ReadEditorOptions(const TFormManager &manager);
    void WriteEditorOptions(const TFormManager &manager) const;

    void ReadToolOptions(const TFormManager &manager);
    void WriteToolOptions(const TFormManager &manager) const;
};
