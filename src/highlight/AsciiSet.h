#pragma once
// A set of ASCII characters, tested in one step: how the scanners rule out
// most characters of a line at once. Characters from U+0080 on are never in it.

#include <QtGlobal>

#include <string_view>

class TAsciiSet {
public:
    constexpr TAsciiSet() = default;
    constexpr explicit TAsciiSet(std::u16string_view chars)
    {
        for (char16_t u : chars)
            Add(u);
    }

    constexpr void Add(char16_t u)
    {
        if (u < 128)
            FBits[u >> 6] |= quint64(1) << (u & 63);
    }

    constexpr void Add(const TAsciiSet &Other)
    {
        FBits[0] |= Other.FBits[0];
        FBits[1] |= Other.FBits[1];
    }

    constexpr bool Has(char16_t u) const { return u < 128 && ((FBits[u >> 6] >> (u & 63)) & 1); }

private:
    quint64 FBits[2] = {0, 0};
};
