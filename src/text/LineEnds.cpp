#include "LineEnds.h"

#include <algorithm>

void TLineEnds::Reserve(int Count)
{
    if (FIsWide)
        FWide.reserve(size_t(Count));
    else
        FNarrow.reserve(size_t(Count));
}

void TLineEnds::PushBack(quint32 End)
{
    if (!FIsWide && End > kNarrowMax)
        Widen();
    if (FIsWide)
        FWide.push_back(End);
    else
        FNarrow.push_back(quint16(End));
}

void TLineEnds::Replace(int K, int RemoveCount, std::span<const quint32> Ends, qint64 Delta)
{
    const int count = Count();
    const quint64 last = count > K + RemoveCount ? quint64(qint64(Back()) + Delta)
                         : Ends.empty()          ? 0
                                                 : Ends.back();
    if (!FIsWide && last > kNarrowMax)
        Widen();
    const auto splice = [&](auto &items) {
        using T = typename std::decay_t<decltype(items)>::value_type;
        for (auto it = items.begin() + K + RemoveCount; it != items.end(); ++it)
            *it = T(qint64(*it) + Delta);
        items.erase(items.begin() + K, items.begin() + K + RemoveCount);
        items.insert(items.begin() + K, Ends.size(), T(0));
        std::transform(Ends.begin(), Ends.end(), items.begin() + K, [](quint32 e) { return T(e); });
    };
    if (FIsWide)
        splice(FWide);
    else
        splice(FNarrow);
}

void TLineEnds::Truncate(int K)
{
    if (FIsWide)
        FWide.resize(size_t(K));
    else
        FNarrow.resize(size_t(K));
}

TLineEnds TLineEnds::Tail(int K, quint32 Base) const
{
    TLineEnds tail;
    tail.Reserve(Count() - K);
    for (int i = K; i < Count(); ++i)
        tail.PushBack((*this)[i] - Base);
    return tail;
}

void TLineEnds::Append(const TLineEnds &Other, quint32 Base)
{
    Reserve(Count() + Other.Count());
    for (int i = 0; i < Other.Count(); ++i)
        PushBack(Other[i] + Base);
}

void TLineEnds::ShrinkToFit()
{
    if (FIsWide && (FWide.empty() || FWide.back() <= kNarrowMax)) {
        FNarrow.assign(FWide.begin(), FWide.end());
        std::vector<quint32>().swap(FWide);
        FIsWide = false;
    }
    FNarrow.shrink_to_fit();
    FWide.shrink_to_fit();
}

bool TLineEnds::Check() const
{
    for (int i = 1; i < Count(); ++i) {
        if ((*this)[i] < (*this)[i - 1])
            return false;
    }
    return FIsWide ? FNarrow.empty() : FWide.empty();
}

void TLineEnds::Widen()
{
    FWide.assign(FNarrow.begin(), FNarrow.end());
    std::vector<quint16>().swap(FNarrow);
    FIsWide = true;
}
