/*
 * Runs SetSources and then ScanAll on one background thread and publishes progress in atomics that
 * the window can poll. The destructor sets the cancel flag before joining, so a running scan stops
 * rather than blocking destruction.
 */
#include "IndexBuild.h"

TIndexBuild::TIndexBuild(TSymbolIndex &index, TIndexSources sources, int threads)
{
    FThread = std::thread([this, &index, sources = std::move(sources), threads] {
        index.SetSources(sources, &FCancel);
        index.ScanAll(threads, &FCancel, [this](int done, int total) {
            FTotal = total;
            // Workers report out of order; the count only grows.
            int seen = FDone.load();
            while (done > seen && !FDone.compare_exchange_weak(seen, done)) {
            }
        });
        FFinished = true;
    });
}

TIndexBuild::~TIndexBuild()
{
    Cancel();
    Wait();
}

void TIndexBuild::Wait()
{
    if (FThread.joinable())
        FThread.join();
}
