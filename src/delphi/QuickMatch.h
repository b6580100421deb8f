#pragma once
// Quick open and symbol search: which names a few typed letters match, and
// in what order. A name matches when the letters appear in it in order,
// ignoring case. The order:
//   1. the name is the query (a file also by its name without extension),
//   2. then names that start with the query,
//   3. then the rest;
// within each, more query letters on word starts (the first letter, a
// capital after a small letter or digit, the last capital of a run before
// a small letter, a letter after "_", ".", "-" or a space) first, then the
// shorter path, then the more recently opened, then the path in code point
// order.
//
// The names are prepared once (Assign); each keystroke costs one pass with
// a bit-mask test that rejects most names without looking at them.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct TQuickItem {
    QString Name; // what the letters are matched against
    QString Path; // the file: its length and recency break ties
};

class TQuickMatcher {
public:
    void Assign(std::vector<TQuickItem> items);
    int Count() const { return int(FItems.size()); }
    const TQuickItem &Item(int index) const { return FItems[size_t(index)]; }

    // The indexes of the items QUERY matches, best first, at most LIMIT.
    // RECENT lists paths, the most recently opened first. Spaces in QUERY
    // are ignored; an empty query matches nothing.
    std::vector<int> Rank(QStringView query, const QStringList &recent, int limit) const;

private:
    struct TPrepared {
        uint32_t At, Length; // in FFolded
        uint32_t BaseLength; // of the name without its extension
        uint64_t Mask;       // the letters the name holds
    };

    std::vector<TQuickItem> FItems;
    std::vector<TPrepared> FPrepared;
    std::u16string FFolded;    // every name, lower-cased, one after another
    std::vector<bool> FStarts; // per unit of FFolded: a word starts there
};

// The bit of a folded character in TQuickMatcher's letter masks.
uint64_t QuickMaskBit(char16_t folded);
