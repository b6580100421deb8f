#pragma once
// One language's string table: the texts of the user interface keyed by their
// numeric id. Each language library defines LanguageTable in a file of its
// own and shares the lookup in GetResStr.cpp. Nothing here depends on the
// program, so a library built from it links nothing of the program.

#include <cstddef>
#include <cstdint>
#include <iterator>

struct StringEntry {
    int32_t id;
    const char16_t *text; // never empty: an id without text is simply absent
};

struct StringTable {
    const StringEntry *entries;
    std::size_t count;
};

// The table of this library's language.
extern const StringTable LanguageTable;

// Checked at compile time so that the binary search can never miss an id.
template <std::size_t N>
constexpr bool IsStrictlyAscending(const StringEntry (&entries)[N])
{
    for (std::size_t i = 1; i < N; ++i) {
        if (entries[i - 1].id >= entries[i].id)
            return false;
    }
    return true;
}
