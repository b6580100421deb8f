/*
 * Runs find in files over a given list of files or a folder walk. StartFiles, or the walk thread
 * through AddFile, appends each entry to FFiles with an empty slot in FOutcomes. Workers claim
 * entries through FNext under FMutex and search them outside the lock, each with its own
 * TFileMatcher. Take pops filled slots from the front, so outcomes reach the consumer in file
 * order however the workers finish. FOutcomes is indexed relative to FEmitted, and FRunning counts
 * the walk thread and the workers so that a cancelled search counts as finished only once all have
 * stopped.
 */
#include "FindInFiles.h"

#include <QFile>

#include <algorithm>

namespace {

TFindInFilesOptions WithThreads(TFindInFilesOptions Options)
{
    // hardware_concurrency may return 0 when it cannot tell, so the max keeps at least one worker.
    if (Options.Threads <= 0)
        Options.Threads = int(std::max(1u, std::thread::hardware_concurrency()));
    return Options;
}

} // namespace

// FBudget is declared after FOptions, so it is built from the thread count WithThreads has already
// settled.
TFindInFiles::TFindInFiles(const TFindInFilesOptions &Options)
    : FOptions(WithThreads(Options)), FBudget(FOptions.MaxBytesInFlight, FOptions.Threads)
{
}

TFindInFiles::~TFindInFiles()
{
    // Cancel wakes any waiting worker or walk, so every join below can return.
    Cancel();
    for (std::thread &thread : FThreads)
        thread.join();
}

void TFindInFiles::StartFolder(const QString &Folder, const QString &Filters, bool SubFolders)
{
    {
        std::lock_guard lock(FMutex);
        // The walk thread counts as running until WalkDone; StartWorkers then adds the workers.
        FRunning = 1;
    }
    FThreads.emplace_back([this, walk = TFolderWalk(Folder, TFileFilter(Filters), SubFolders)] {
        walk.Run(
            FindCancelled, [this](TWalkFile &&file) { AddFile(std::move(file)); },
            [this](const QString &path, const QString &reason) {
                TFileOutcome outcome;
                outcome.FileName = path;
                outcome.Skipped = true;
                outcome.Reason = reason;
                std::lock_guard lock(FMutex);
                // The unlistable folder gets an entry with an outcome already filled in, so
                // workers skip it and Take delivers it in its place in the order.
                FFiles.push_back({path, {}});
                FOutcomes.emplace_back(std::move(outcome));
                FWorkReady.notify_one();
                FOutcomeReady.notify_all();
            });
        WalkDone();
    });
    StartWorkers();
}

void TFindInFiles::StartFiles(const QStringList &FileNames)
{
    {
        std::lock_guard lock(FMutex);
        for (const QString &name : FileNames)
            FFiles.push_back({name, QFile::encodeName(name)});
        // The whole list is known up front, so all slots are made at once and the walk counts as
        // done.
        FOutcomes.resize(FFiles.size());
        FWalkDone = true;
    }
    StartWorkers();
}

void TFindInFiles::StartWorkers()
{
    {
        std::lock_guard lock(FMutex);
        FRunning += FOptions.Threads;
    }
    for (int i = 0; i < FOptions.Threads; ++i)
        FThreads.emplace_back([this, i] { Work(i); });
}

void TFindInFiles::AddFile(TWalkFile &&File)
{
    std::lock_guard lock(FMutex);
    FFiles.push_back(std::move(File));
    FOutcomes.emplace_back();
    FWorkReady.notify_one();
}

void TFindInFiles::WalkDone()
{
    std::lock_guard lock(FMutex);
    FWalkDone = true;
    --FRunning;
    FWorkReady.notify_all();
    FOutcomeReady.notify_all();
}

void TFindInFiles::Cancel()
{
    FindCancelled = true;
    std::lock_guard lock(FMutex);
    FWorkReady.notify_all();
    FOutcomeReady.notify_all();
}

void TFindInFiles::Work(int Holder)
{
    TFileMatcher matcher(FOptions.Text, FOptions.MatchCase, FOptions.WholeWords, FOptions.Regex);
    // A read buffer and the UTF-8 copy a regular expression may need, each
    // growing by half again, fit in a worker's share.
    const qsizetype block = std::clamp<qsizetype>(FBudget.Share() / 6, 4 << 10, TFileMatcher::DefaultBlockSize);
    matcher.SetBlocks(block, &FBudget, Holder);
    matcher.SetForm(FOptions.Form);
    std::unique_lock lock(FMutex);
    for (;;) {
        // Workers wake only for a new entry, the end of the list or a cancel, and leave once the
        // list is exhausted after the walk has ended.
        FWorkReady.wait(lock, [this] { return FindCancelled || FNext < FFiles.size() || FWalkDone; });
        if (FindCancelled || FNext >= FFiles.size())
            break;
        const size_t index = FNext++;
        // Skip entries the walk already settled (folders it could not list);
        // the consumer may even have taken them already.
        if (index < FEmitted || FOutcomes[index - FEmitted])
            continue;
        const TWalkFile file = FFiles[index];
        lock.unlock();
        TFileOutcome outcome = matcher.SearchFile(file.FileName, file.LocalPath, FindCancelled);
        lock.lock();
        // FEmitted cannot pass this index while its slot is empty, since Take stops at the first
        // empty slot, so index - FEmitted stays in range.
        FOutcomes[index - FEmitted] = std::move(outcome);
        // A blocked consumer waits for the file next in order; it is woken
        // for a run of files rather than for each one, since a wake-up costs
        // more than searching a small file. The last worker to stop wakes it
        // for what is left.
        if (++FSinceWake >= kWakeBatch && FOutcomes.front()) {
            FSinceWake = 0;
            FOutcomeReady.notify_all();
        }
    }
    // Each worker wakes the consumer as it leaves, so outcomes held back by the wake batch are
    // still delivered.
    --FRunning;
    FOutcomeReady.notify_all();
}

bool TFindInFiles::FinishedLocked() const
{
    // Once a cancelled outcome has been reached nothing more will be delivered, even while threads
    // still run.
    if (FStopped)
        return true;
    // After a cancel, slots may stay empty for good, so only the threads stopping ends the search.
    if (FindCancelled)
        return FRunning == 0;
    return FWalkDone && FEmitted == FFiles.size();
}

TFindBatch TFindInFiles::Take(bool Block)
{
    TFindBatch batch;
    std::unique_lock lock(FMutex);
    for (;;) {
        while (!FStopped && !FOutcomes.empty() && FOutcomes.front()) {
            TFileOutcome &outcome = *FOutcomes.front();
            // A partly searched file is neither delivered nor popped; it and every file after it
            // are dropped.
            if (outcome.Cancelled) {
                FStopped = true;
                break;
            }
            batch.Files.push_back(std::move(outcome));
            FOutcomes.pop_front();
            ++FEmitted;
        }
        batch.Finished = FinishedLocked();
        // Without Block this returns at once, possibly empty; with Block it waits again only while
        // nothing is ready and the search goes on.
        if (!Block || !batch.Files.empty() || batch.Finished)
            return batch;
        FOutcomeReady.wait(lock);
    }
}
