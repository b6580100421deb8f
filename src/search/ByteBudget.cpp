#include "ByteBudget.h"

#include <algorithm>

// One share more than there are holders: the room for the one past its share.
TByteBudget::TByteBudget(qint64 Limit, int Holders)
    : FShare(Limit / (std::max(Holders, 1) + 1)), FHeld(size_t(std::max(Holders, 1)), 0)
{
}

void TByteBudget::Hold(int Holder, qint64 Bytes)
{
    std::unique_lock lock(FMutex);
    if (Bytes > FShare) {
        FTurnFree.wait(lock, [&] { return FOverShare < 0 || FOverShare == Holder; });
        FOverShare = Holder;
    } else if (FOverShare == Holder) {
        FOverShare = -1;
        FTurnFree.notify_all();
    }
    FTotal += Bytes - FHeld[size_t(Holder)];
    FHeld[size_t(Holder)] = Bytes;
    FPeak = std::max(FPeak, FTotal);
}

qint64 TByteBudget::Peak() const
{
    std::lock_guard lock(FMutex);
    return FPeak;
}
