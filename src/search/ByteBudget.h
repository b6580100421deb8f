#pragma once
// The bytes the workers of one find in files hold in their buffers, bounded
// together. Each worker may hold its share without waiting. More than that
// one worker at a time may hold: another that needs more waits until the
// first is back within its share. So the total stays within the limit,
// unless a single line is longer than the room left beside the others'
// shares: that line is still read whole, one such line at a time.

#include <QtGlobal>

#include <condition_variable>
#include <mutex>
#include <vector>

class TByteBudget {
public:
    TByteBudget(qint64 Limit, int Holders);

    // What each holder may hold without waiting.
    qint64 Share() const { return FShare; }
    // HOLDER's buffers now take BYTES (about to, when they grow). Past the
    // share it first waits for its turn.
    void Hold(int Holder, qint64 Bytes);
    // The most held at once so far.
    qint64 Peak() const;

private:
    const qint64 FShare;
    mutable std::mutex FMutex;
    std::condition_variable FTurnFree;
    std::vector<qint64> FHeld;
    qint64 FTotal = 0;
    qint64 FPeak = 0;
    int FOverShare = -1; // the holder past its share, if any
};
