#pragma once
// A set of ASCII characters, tested in one step: how the scanners rule out
// most characters of a line at once. Characters from U+0080 on are never in it.

#include <QtGlobal>

#include <string_view>

// The members of a small set, for searches that test many characters at once
// against each; Count is -1 for a set of more than eight.
struct TAsciiList {
    char Chars[8] = {};
    int Count = 0;
};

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

    constexpr TAsciiList List() const
    {
        TAsciiList list;
        for (char16_t u = 0; u < 128 && list.Count >= 0; ++u) {
            if (Has(u))
                list.Count = list.Count < 8 ? (list.Chars[list.Count] = char(u), list.Count + 1) : -1;
        }
        return list;
    }

private:
    quint64 FBits[2] = {0, 0};
};
