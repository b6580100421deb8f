#pragma once
// TLibraryManager: loads one shared library and resolves its entry points.
// A library is only ever loaded from an absolute path: a bare file name is
// looked for where provided code is (the per-user data folder, the installed
// private library folder, beside the executable), never through the
// platform's library search path or the working folder, so a library
// planted elsewhere can never run inside the program.

#include "Errors.h"

#include <QString>

#include <memory>

class QLibrary;

class TLibraryManager {
public:
    // Loads DLLNAME at once when it is not empty.
    explicit TLibraryManager(const QString &dllName = {});
    ~TLibraryManager();

    TLibraryManager(const TLibraryManager &) = delete;
    TLibraryManager &operator=(const TLibraryManager &) = delete;

    QString DllName() const { return FDllName; }
    // A different name replaces the library: loaded when not empty,
    // unloaded when empty. The same name again changes nothing.
    void SetDllName(const QString &dllName);

    // Resolves PROCNAME; false (and a null address) with error 1 when no
    // library is loaded, or error 3 when it has no such entry point.
    bool GetProcAddr(const char *procName, QFunctionPointer &procAddr);

    bool Error() const { return FError.Number() != 0; }
    int32_t ErrorNumber() const { return FError.Number(); }
    QString GetLastError() const { return FError.LastErrorInfo(); }

    bool IsLoaded() const { return FLibrary != nullptr; }
    // The absolute path the library was loaded from; empty when none is.
    QString LoadedPath() const;

    // The absolute paths tried, in order, for DLLNAME.
    static QStringList Candidates(const QString &dllName);

private:
    void Load();
    void Unload();

    TLibraryError FError;
    QString FDllName;
    std::unique_ptr<QLibrary> FLibrary; // null when no library is loaded
};
