#pragma once
// Builds an index in the background: lists the files and scans them on a
// thread of its own (with worker threads under it), so that a window goes
// on while it runs. The window asks Done(), Total() and Finished() from its
// timer; nothing here touches an object of the window's thread. The index
// can be asked at any time meanwhile: files not scanned yet are scanned
// when asked for.

#include "SymbolIndex.h"

#include <atomic>
#include <thread>

class TIndexBuild {
public:
    // Starts building INDEX from SOURCES on THREADS worker threads. INDEX
    // must outlive the build.
    TIndexBuild(TSymbolIndex &index, TIndexSources sources, int threads);
    // Cancels a build still running and waits for it.
    ~TIndexBuild();
    TIndexBuild(const TIndexBuild &) = delete;
    TIndexBuild &operator=(const TIndexBuild &) = delete;

    // Units scanned and units to scan; both 0 while the files are listed.
    int Done() const { return FDone.load(); }
    int Total() const { return FTotal.load(); }
    bool Finished() const { return FFinished.load(); }
    // Asks the build to stop soon; Finished() then becomes true.
    void Cancel() { FCancel = true; }
    // Waits until the build has finished.
    void Wait();

private:
    std::atomic<int> FDone{0}, FTotal{0};
    std::atomic<bool> FCancel{false}, FFinished{false};
    std::thread FThread;
};
