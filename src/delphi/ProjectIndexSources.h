#pragma once
// What the index of an open project covers, for the window and the
// companion alike: the project file and its units, the project's search
// path, its folder, and the user's library folders searched with their
// subfolders, in that order.

#include "FileError.h"
#include "IndexFiles.h"
#include "SymbolIndex.h"

// The project reader's case-insensitive file lookup, safe to call from the
// index's worker threads at once.
TSymbolIndex::TFileFinder SharedPathFinder();

// Adds PROJECTFILE's units, search path and folder to SOURCES; false with
// ERROR set when the project cannot be read.
bool AddProjectSources(const QString &projectFile, const TSymbolIndex::TFileFinder &finder, TIndexSources &sources,
                       TFileError &error);

// Adds each existing folder of LIBRARYFOLDERS, searched with its subfolders.
void AddLibraryFolders(const QStringList &libraryFolders, TIndexSources &sources);
