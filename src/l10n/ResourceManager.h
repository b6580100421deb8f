#pragma once
// TResourceManager: binds a language library's GetResStr and fetches texts
// through it. Only integers and a buffer this side owns cross into the
// library.

#include "LibraryManager.h"

#include <QString>

#include <cstdint>

// The library's export: copies at most BUFSIZE - 1 units of text RESID and a
// null into BUFFER and returns the number copied, 0 when it has none.
using TGetResStr = int32_t (*)(int32_t resId, char16_t *buffer, int32_t bufSize);

class TResourceManager {
public:
    // The buffer every lookup hands to the library, in UTF-16 units.
    static constexpr int32_t BufferSize = 4096;

    TResourceManager() = default;

    // Loads FILENAME (see TLibraryManager) and binds its GetResStr; a library
    // without that export counts as none.
    void OpenResourceDll(const QString &fileName);
    void CloseResourceDll();

    // The text of RESID, empty when no library is bound or it has none.
    QString GetResourceStr(int32_t resId) const;

    bool IsBound() const { return FGetResStr != nullptr; }
    const TLibraryManager &LibraryManager() const { return FLibraryManager; }

private:
    TLibraryManager FLibraryManager;
    TGetResStr FGetResStr = nullptr;
};
