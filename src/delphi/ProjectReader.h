#pragma once
// What a Delphi project file says about its units: the unit paths written in
// quotes after "in" (program and package files alike), resolved against this
// file system, the form files beside each unit, and the order in which the
// project tree and scripts show them.

#include "FileError.h"

#include <QString>
#include <QStringList>

#include <vector>

// Fills LIST with the unit paths named in PROJECTTEXT: every quoted name
// that ends in ".pas'" (in any case, also inside comments), in text order,
// duplicates kept. Backslashes become "/"; a name starting with "../" steps
// up from PROJECTFOLDER (never above "/"), a name with a ":" (a drive
// letter) is taken as it stands, anything else is relative to the folder.
// The extension is always the lower-case ".pas".
void ReadUsesClause(const QString &projectFolder, const QString &projectText, QStringList &list);

// A unit as the project tree shows it.
struct TProjectUnit {
    QString FileName;      // the file found on disk, else the path as named
    bool Exists = false;   // whether FileName is an existing file
    QStringList FormFiles; // the existing ".dfm" and then ".fmx" file
};

struct TProjectRead {
    bool Ok = false;
    TFileError Error; // when not Ok: the file and the reason
    // By file name in TCaptionOrder, units of the same name by path.
    std::vector<TProjectUnit> Units;
};

// Project files beyond this size are refused: no real project comes close.
inline constexpr qint64 MaxProjectFileSize = 64 * 1024 * 1024;

// Reads PROJECTFILE (an absolute path) and collects its units.
TProjectRead ReadProjectUnits(const QString &projectFile);

// PROJECTFILE and then the file of each unit READ found, in its order,
// leaving out those that do not exist: what the project search reads.
QStringList ExistingProjectFiles(const QString &projectFile, const TProjectRead &read);
