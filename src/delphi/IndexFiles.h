#pragma once
// Which files a symbol index covers: files named one by one (a project file
// and its units) and folders, each searched alone or with its subfolders,
// in the order the compiler would search them.

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <vector>

struct TIndexFolder {
    QString Path;
    bool WithSubfolders = false;
};

struct TIndexSources {
    QStringList Files;                 // absolute paths
    std::vector<TIndexFolder> Folders; // search path first, then library folders
};

enum class TIndexFileKind : uint8_t {
    Unit,    // ".pas", ".pp", ".p": found by its unit name
    Program, // ".dpr", ".dpk", ".lpr"
    Include, // ".inc": read inside the units that include it
    Form,    // ".dfm", ".fmx", ".lfm": listed for quick open only
};

// The kind of FILENAME by its extension (any case); false for other files.
bool IndexFileKindOf(const QString &fileName, TIndexFileKind &kind);

struct TListedFile {
    QString Path;
    TIndexFileKind Kind;
    // 0 for a file named one by one, else 1 + the index of its folder in
    // TIndexSources::Folders: lower comes first among units of one name.
    uint16_t Origin;
    qint64 Stamp; // the file's modification time and size, mixed: a change shows
};

// The stamp of a file's time and size as ListIndexFiles gives it.
qint64 FileStamp(const QFileInfo &info);

// The files of SOURCES, each once (at its first place): the named files
// that exist and are of a known kind, then each folder's files of a known
// kind, a folder's own files before those of its subfolders, each in name
// order. Hidden folders and links to folders are not entered; a folder
// named with the wrong letter case is found as unit paths are. Stops early
// when CANCEL is set.
std::vector<TListedFile> ListIndexFiles(const TIndexSources &sources, const std::atomic<bool> *cancel = nullptr);

// The folder PATH names: PATH itself when it is one, else the folder found
// by matching each part without regard to letter case; empty when none.
QString FindFolderIgnoringCase(const QString &path);
