#pragma once
// The key-only keyword table: the Pascal highlighter's keyword set.

#include "HashChains.h"

namespace FormatHash {

struct TFormatHashItem {
    QString Key;
    std::unique_ptr<TFormatHashItem> Next;
};

class TFormatHashList : public TKeyTable<TFormatHashItem> {
public:
    using TKeyTable::TKeyTable;

    // True when AKEY is in the list afterwards; False for the empty key.
    bool Add(const QString &aKey) { return FChains.Insert(aKey) != nullptr; }
    // Whether the ASCII upper-case form of CANDIDATE is a key; builds no copy.
    bool ContainsUpper(QStringView candidate) const { return FChains.FindUpper(candidate) != nullptr; }
};

} // namespace FormatHash
