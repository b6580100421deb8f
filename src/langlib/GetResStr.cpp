// The one entry point of a language library. The caller owns the buffer;
// the library keeps no state, so any number of callers may use it at once.
#include "StringTable.h"

#include <algorithm>

namespace {

const StringEntry *FindEntry(int32_t id)
{
    const StringEntry *first = LanguageTable.entries;
    const StringEntry *last = first + LanguageTable.count;
    const StringEntry *entry = std::lower_bound(
        first, last, id, [](const StringEntry &e, int32_t key) { return e.id < key; });
    return entry != last && entry->id == id ? entry : nullptr;
}

} // namespace

// Copies the text of ID into BUFFER, at most MAX - 1 units and a terminating
// null, and returns the number of units copied. Returns 0 for an unknown id,
// a null buffer or a MAX below 1, so a careless caller can never make it
// write outside the buffer it handed over.
extern "C" __attribute__((visibility("default"))) int32_t GetResStr(int32_t id, char16_t *buffer, int32_t max)
{
    if (buffer == nullptr || max < 1)
        return 0;
    const StringEntry *entry = FindEntry(id);
    if (entry == nullptr)
        return 0;
    int32_t count = 0;
    while (count < max - 1 && entry->text[count] != u'\0') {
        buffer[count] = entry->text[count];
        ++count;
    }
    buffer[count] = u'\0';
    return count;
}
