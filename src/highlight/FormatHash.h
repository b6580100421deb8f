#pragma once
// The key-only keyword table: the Pascal highlighter's keyword set.

#include "HashChains.h"

namespace FormatHash {

struct TFormatHashItem {
    QString Key;
    std::unique_ptr<TFormatHashItem> Next;
};

class TFormatHashList {
public:
    explicit TFormatHashList(int count) : FChains(count) {}

    // The bucket count (not the number of keys).
    int Count() const { return FChains.Count(); }
    void Clear() { FChains.Clear(); }
    // The bucket of AKEY when it is in the list, else -1.
    int GetKey(QStringView aKey) const;
    // True when AKEY is in the list afterwards; False for the empty key.
    bool Add(const QString &aKey) { return FChains.Insert(aKey) != nullptr; }
    void Delete(QStringView aKey) { FChains.Remove(aKey); }
    // Whether the ASCII upper-case form of CANDIDATE is a key; builds no copy.
    bool ContainsUpper(QStringView candidate) const { return FChains.FindUpper(candidate) != nullptr; }

private:
    THashChains<TFormatHashItem> FChains;
};

} // namespace FormatHash
