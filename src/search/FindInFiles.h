#pragma once
// The search engine of find in files. Files are read and searched on worker
// threads, a folder search lists its folders on one more, and the outcomes
// are handed to the consumer strictly in file order through a mutex-guarded
// queue: the wait window drains it on the interface thread, the command-line
// companion on its main thread. No worker touches anything of the consumer.

#include "ByteBudget.h"
#include "FileMatcher.h"
#include "FolderWalk.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

struct TFindInFilesOptions {
    QString Text;
    bool MatchCase = false;
    bool WholeWords = false;
    // Worker threads; 0 takes one per processor.
    int Threads = 0;
    // TEXT is a regular expression (see TSearchRegex).
    bool Regex = false;
    // The bytes all workers together hold in their buffers (see TByteBudget).
    qint64 MaxBytesInFlight = 64 << 20;
    // The form of the outcomes' result lines; the UTF-8 forms go in
    // TFileOutcome::Utf8Lines, made on the worker threads, for a consumer
    // that writes bytes.
    TResultForm Form = TResultForm::FindList;
};

struct TFindBatch {
    std::vector<TFileOutcome> Files; // in file order
    bool Finished = false;           // nothing more will come
};

class TFindInFiles {
public:
    explicit TFindInFiles(const TFindInFilesOptions &Options);
    // Stops the search and waits for its threads.
    ~TFindInFiles();
    TFindInFiles(const TFindInFiles &) = delete;
    TFindInFiles &operator=(const TFindInFiles &) = delete;

    // Starts searching the files of a folder walk, or the given files (each
    // a full path). Call one of them once.
    void StartFolder(const QString &Folder, const QString &Filters, bool SubFolders);
    void StartFiles(const QStringList &FileNames);

    // The outcomes that are ready, in file order. With BLOCK it waits until
    // at least one is ready (usually a run of them) or the search has ended.
    // After a cancel the files searched completely before the first
    // unfinished one still come.
    TFindBatch Take(bool Block);

    // Asks the search to stop: workers end after their current file or hit,
    // the folder walk before its next folder or file.
    void Cancel();

    // Set by Cancel; read by every thread of the search.
    std::atomic<bool> FindCancelled{false};

    // The most the workers' buffers held at once.
    qint64 PeakBytesInFlight() const { return FBudget.Peak(); }

private:
    void StartWorkers();
    void AddFile(TWalkFile &&File);
    void WalkDone();
    void Work(int Holder);
    bool FinishedLocked() const;

    TFindInFilesOptions FOptions;
    TByteBudget FBudget;
    std::mutex FMutex;
    std::condition_variable FWorkReady;   // a file to search, or the end
    std::condition_variable FOutcomeReady; // an outcome, or the end
    std::vector<TWalkFile> FFiles;
    // FOutcomes[i] belongs to file FEmitted + i.
    std::deque<std::optional<TFileOutcome>> FOutcomes;
    size_t FNext = 0;    // the next file a worker takes
    size_t FEmitted = 0; // files handed to the consumer
    bool FWalkDone = false;
    bool FStopped = false; // a cancelled file was reached: nothing follows
    int FRunning = 0;      // threads still running
    static constexpr int kWakeBatch = 32;
    int FSinceWake = 0; // files searched since the consumer was last woken
    std::vector<std::thread> FThreads;
};
