#pragma once
// A Fenwick tree of 64-bit weights: point updates and prefix sums in
// O(log n), so that line numbers and text positions of a long document are
// found without walking every line.

#include <QtGlobal>

#include <vector>

class TPrefixSums {
public:
    void Assign(const std::vector<qint64> &Weights);
    int Count() const { return int(FTree.size()); }
    void Add(int Index, qint64 Delta);
    // Sum of the weights of the items before Index.
    qint64 Prefix(int Index) const;
    qint64 Total() const { return Prefix(Count()); }
    // The item whose cumulative range contains Value, that is the largest
    // Index with Prefix(Index) <= Value; Count() when Value >= Total().
    // Items of weight 0 are skipped over.
    int Find(qint64 Value) const;

private:
    std::vector<qint64> FTree;
    int FTopBit = 0;
};
