/*
 * Loads one shared library by name, tries each candidate path in order, and resolves entry points.
 * The result of each attempt is recorded in FError. Load always unloads first, so at most one
 * library is held. SetDllName and the destructor decide when a library is loaded or unloaded.
 */
#include "LibraryManager.h"

#include "AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

TLibraryManager::TLibraryManager(const QString &dllName)
    : FDllName(dllName)
{
    if (!FDllName.isEmpty())
        Load();
}

TLibraryManager::~TLibraryManager()
{
    Unload();
}

void TLibraryManager::SetDllName(const QString &dllName)
{
    if (dllName == FDllName)
        return;
    FDllName = dllName;
    if (FDllName.isEmpty())
        Unload();
    else
        Load();
}

QStringList TLibraryManager::Candidates(const QString &dllName)
{
    // An absolute name is the only candidate, cleaned of "." and ".." parts.
    if (QDir::isAbsolutePath(dllName))
        return {QDir::cleanPath(dllName)};
    // A name with a folder part could climb out of the provided folders.
    if (dllName.contains(QLatin1Char('/')) || dllName.isEmpty())
        return {};
    return AppPaths::ProvidedFileCandidates(dllName, AppPaths::ProvidedKind::Code);
}

void TLibraryManager::Load()
{
    // A failed load therefore leaves no library, not the previous one.
    Unload();
    for (const QString &path : Candidates(FDllName)) {
        // Only existing files: QLibrary would otherwise try name variants.
        if (!QFileInfo(path).isFile())
            continue;
        auto library = std::make_unique<QLibrary>(path);
        // The first candidate that exists and loads wins; later ones are not tried.
        if (library->load()) {
            FLibrary = std::move(library);
            FError.MakeError(false, TLibraryError::NoError);
            return;
        }
    }
    // Reached when no candidate exists or none loads, including names Candidates rejects.
    FError.MakeError(true, TLibraryError::LoadFailed);
}

void TLibraryManager::Unload()
{
    if (FLibrary) {
        FLibrary->unload();
        FLibrary.reset();
    }
}

QString TLibraryManager::LoadedPath() const
{
    return FLibrary ? FLibrary->fileName() : QString();
}

bool TLibraryManager::GetProcAddr(const char *procName, QFunctionPointer &procAddr)
{
    procAddr = nullptr;
    if (!FLibrary) {
        FError.MakeError(true, TLibraryError::NoLibraryLoaded);
        return false;
    }
    procAddr = FLibrary->resolve(procName);
    // A successful lookup passes false, which clears any earlier error.
    FError.MakeError(procAddr == nullptr, TLibraryError::NoSuchEntryPoint);
    return procAddr != nullptr;
}
