/*
 * Collects what a symbol index reads for one project. That is the project file and its existing
 * units, the folders of its search path and then the project's own folder (none searched below),
 * and then the user's library folders, searched with their subfolders. The path finder is shared
 * across index threads through one cached lookup behind a mutex.
 */
#include "ProjectIndexSources.h"

#include "PathLookup.h"
#include "ProjectReader.h"
#include "SearchPaths.h"

#include <QDir>

#include <memory>
#include <mutex>

TSymbolIndex::TFileFinder SharedPathFinder()
{
    // Every copy of the returned function shares this one lookup and its mutex. Copies handed to
    // several threads therefore share the cached folder listings and take turns using them.
    auto lookup = std::make_shared<TPathLookup>();
    auto lock = std::make_shared<std::mutex>();
    return [lookup, lock](const QString &path) {
        const std::lock_guard<std::mutex> guard(*lock);
        return lookup->FindFile(path);
    };
}

bool AddProjectSources(const QString &projectFile, const TSymbolIndex::TFileFinder &finder, TIndexSources &sources,
                       TFileError &error)
{
    // Made absolute first, so that the unit paths, the search path and the project folder all
    // derive from the same absolute spelling.
    const QString file = QFileInfo(projectFile).absoluteFilePath();
    const TProjectRead read = ReadProjectUnits(file);
    if (!read.Ok) {
        error = read.Error;
        return false;
    }
    sources.Files += ExistingProjectFiles(file, read);
    const TProjectSearchPath path = ReadProjectSearchPath(file, finder);
    for (const QString &folder : path.Folders)
        sources.Folders.push_back({folder, false});
    // The project's own folder comes after its search path folders.
    sources.Folders.push_back({QFileInfo(file).absolutePath(), false});
    return true;
}

void AddLibraryFolders(const QStringList &libraryFolders, TIndexSources &sources)
{
    for (const QString &entry : libraryFolders) {
        const QString folder = entry.trimmed();
        // Blank entries, and entries that are not existing folders, are skipped. The folders that
        // are kept are made absolute and cleaned.
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            sources.Folders.push_back({QDir::cleanPath(QFileInfo(folder).absoluteFilePath()), true});
    }
}
