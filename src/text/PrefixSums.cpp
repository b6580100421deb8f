/*
 * Builds a Fenwick tree over the weights in linear time, then serves point updates, prefix sums
 * and searches by walking the implicit 1-based tree in O(log n). FTopBit, the largest power of two
 * not above the count, is set by Assign and starts Find's descent, so Assign must run before Find.
 */
#include "PrefixSums.h"

void TPrefixSums::Assign(const std::vector<qint64> &Weights)
{
    FTree = Weights;
    const int n = Count();
    for (int i = 1; i <= n; ++i) {
        // Each node passes its finished partial sum up once to the node i + lowbit(i), so the
        // build is O(n); node 6 (lowbit 2), for example, feeds node 8.
        const int parent = i + (i & -i);
        if (parent <= n)
            FTree[parent - 1] += FTree[i - 1];
    }
    FTopBit = 1;
    while (FTopBit * 2 <= n)
        FTopBit *= 2;
}

void TPrefixSums::Add(int Index, qint64 Delta)
{
    for (int i = Index + 1; i <= Count(); i += i & -i)
        FTree[i - 1] += Delta;
}

qint64 TPrefixSums::Prefix(int Index) const
{
    qint64 sum = 0;
    for (int i = qMin(Index, Count()); i > 0; i -= i & -i)
        sum += FTree[i - 1];
    return sum;
}

int TPrefixSums::Find(qint64 Value) const
{
    if (Value < 0)
        return 0;
    // Descend to the largest position whose prefix stays <= Value: that many
    // items lie wholly at or below Value.
    int pos = 0;
    qint64 rest = Value;
    for (int step = FTopBit; step > 0; step /= 2) {
        const int next = pos + step;
        if (next <= Count() && FTree[next - 1] <= rest) {
            pos = next;
            rest -= FTree[next - 1];
        }
    }
    return pos;
}
