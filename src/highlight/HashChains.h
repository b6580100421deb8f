#pragma once
// The chained hash both keyword tables share: a fixed number of buckets, a
// key hashed code unit by code unit, new keys appended to the end of their
// chain so that a lookup visits entries in the order they were added.
// ITEM needs `QString Key` and `std::unique_ptr<ITEM> Next`.

#include "StringHelpers.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

// The bucket of S among N buckets, or -1 for the empty string.
inline int HashOf(QStringView s, int n)
{
    if (s.isEmpty() || n <= 0)
        return -1;
    int h = s.front().unicode() % n;
    for (qsizetype i = 1; i < s.size(); ++i)
        h = (s[i].unicode() + h * 128) % n;
    return h;
}

// The same bucket as HashOf over the ASCII upper-case form of S.
inline int HashOfUpper(QStringView s, int n)
{
    if (s.isEmpty() || n <= 0)
        return -1;
    int h = AsciiUpper(s.front().unicode()) % n;
    for (qsizetype i = 1; i < s.size(); ++i)
        h = (AsciiUpper(s[i].unicode()) + h * 128) % n;
    return h;
}

template <typename Item>
class THashChains {
public:
    explicit THashChains(int count) : FItems(count > 0 ? count : 0) {}
    ~THashChains() { Clear(); }
    THashChains(const THashChains &) = delete;
    THashChains &operator=(const THashChains &) = delete;

    int Count() const { return int(FItems.size()); }

    Item *Find(QStringView key) const
    {
        const int h = HashOf(key, Count());
        for (Item *item = h < 0 ? nullptr : FItems[h].get(); item; item = item->Next.get()) {
            if (item->Key == key)
                return item;
        }
        return nullptr;
    }

    // The entry whose key equals the ASCII upper-case form of CANDIDATE.
    Item *FindUpper(QStringView candidate) const
    {
        const int h = HashOfUpper(candidate, Count());
        for (Item *item = h < 0 ? nullptr : FItems[h].get(); item; item = item->Next.get()) {
            if (SameUpper(item->Key, candidate))
                return item;
        }
        return nullptr;
    }

    // The entry of KEY, appended to its chain when new; nullptr for the empty key.
    Item *Insert(const QString &key)
    {
        const int h = HashOf(key, Count());
        if (h < 0)
            return nullptr;
        std::unique_ptr<Item> *link = &FItems[h];
        while (*link) {
            if ((*link)->Key == key)
                return link->get();
            link = &(*link)->Next;
        }
        *link = std::make_unique<Item>();
        (*link)->Key = key;
        return link->get();
    }

    void Remove(QStringView key)
    {
        const int h = HashOf(key, Count());
        if (h < 0)
            return;
        for (std::unique_ptr<Item> *link = &FItems[h]; *link; link = &(*link)->Next) {
            if ((*link)->Key == key) {
                std::unique_ptr<Item> gone = std::move(*link);
                *link = std::move(gone->Next);
                return;
            }
        }
    }

    void Clear()
    {
        // Unlinked one by one so that a long chain never recurses deeply.
        for (std::unique_ptr<Item> &head : FItems) {
            while (head)
                head = std::move(head->Next);
        }
    }

private:
    static bool SameUpper(const QString &key, QStringView candidate)
    {
        if (key.size() != candidate.size())
            return false;
        for (qsizetype i = 0; i < key.size(); ++i) {
            if (key[i].unicode() != AsciiUpper(candidate[i].unicode()))
                return false;
        }
        return true;
    }

    std::vector<std::unique_ptr<Item>> FItems;
};

// The part every keyword table shares: the buckets of ITEM chains, looked up
// by key. The tables add what they store with a key.
template <typename Item>
class TKeyTable {
public:
    explicit TKeyTable(int count) : FChains(count) {}

    // The bucket count (not the number of keys).
    int Count() const { return FChains.Count(); }
    void Clear() { FChains.Clear(); }
    // The bucket of AKEY when it is in the table, else -1.
    int GetKey(QStringView aKey) const { return FChains.Find(aKey) ? HashOf(aKey, Count()) : -1; }
    void Delete(QStringView aKey) { FChains.Remove(aKey); }

protected:
    THashChains<Item> FChains;
};
