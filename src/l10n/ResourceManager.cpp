#include "ResourceManager.h"

#include <algorithm>
#include <array>

void TResourceManager::OpenResourceDll(const QString &fileName)
{
    FLibraryManager.SetDllName(fileName);
    QFunctionPointer address = nullptr;
    FLibraryManager.GetProcAddr("GetResStr", address);
    FGetResStr = reinterpret_cast<TGetResStr>(address);
}

void TResourceManager::CloseResourceDll()
{
    FGetResStr = nullptr;
    FLibraryManager.SetDllName(QString());
}

QString TResourceManager::GetResourceStr(int32_t resId) const
{
    if (FGetResStr == nullptr)
        return {};
    // Zeroed, and the count clamped, so that a faulty library that reports
    // more than it wrote or than fits can never make us read past the text.
    std::array<char16_t, BufferSize> buffer{};
    const int32_t count = std::min(FGetResStr(resId, buffer.data(), BufferSize), BufferSize - 1);
    if (count <= 0)
        return {};
    return QString::fromUtf16(buffer.data(), count);
}
