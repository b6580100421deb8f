#pragma once
// Counting the lines of a project's sources: the project file and its units
// as the tree lists them, read from disk, so that unsaved changes in open
// pages do not count and form files never do.

#include "FileError.h"

#include <QString>
#include <QStringList>

struct TLineCount {
    bool Ok = false;
    qint64 Total = 0; // the non-blank lines of every file that exists
    TFileError Error; // when not Ok: the file and the reason
};

// Adds up the non-blank lines of FILES; a name that is not an existing
// file counts nothing. A file that exists but cannot be read stops the
// count with its error.
TLineCount CountSourceLines(const QStringList &files);
