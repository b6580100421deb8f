/*
 * Edits a block's ascending line ends: it replaces a range while shifting the later ends, and
 * copies a tail rebased to zero.
 */
#include "LineEnds.h"

void TLineEnds::Replace(int K, int RemoveCount, std::span<const quint32> Ends, qint64 Delta)
{
    // The later ends shift first, while their indices are still the ones from before the replace.
    for (int i = Count() - 1; i >= K + RemoveCount; --i)
        FEnds.Set(i, quint32(qint64(FEnds[i]) + Delta));
    FEnds.Replace(K, RemoveCount, Ends);
}

TLineEnds TLineEnds::Tail(int K, quint32 Base) const
{
    TLineEnds tail;
    tail.Reserve(Count() - K);
    for (int i = K; i < Count(); ++i)
        tail.PushBack(FEnds[i] - Base);
    return tail;
}

bool TLineEnds::Check() const
{
    for (int i = 1; i < Count(); ++i) {
        if (FEnds[i] < FEnds[i - 1])
            return false;
    }
    return FEnds.Check();
}
