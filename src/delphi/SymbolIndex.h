#pragma once
// The symbol index of a project: its files (see IndexFiles.h), the units
// among them by name, and each file's symbols. Every member may be called
// from any thread at any time; nothing in it belongs to a window.
//
// Files are scanned when first asked for, or all at once on worker threads
// by ScanAll, which a window runs from a worker of its own (TIndexBuilder)
// so that the index is built while typing goes on. An open page is scanned
// from its text (SetText), never from the disk, until it is dropped.
//
// The file table is replaced as a whole by SetSources; callers hold a file
// through its id only as long as they hold the table it came from
// (Snapshot), so a table swapped meanwhile never pulls a file away.

#include "IndexFiles.h"
#include "SymbolScanner.h"

#include <QHash>

#include <functional>
#include <memory>
#include <mutex>

// A symbol of an indexed file.
struct TSymbolRef {
    int File = -1;   // file id in the table it came from
    int Symbol = -1; // index into that file's TUnitSymbols::Symbols
    bool operator==(const TSymbolRef &other) const = default;
};

class TIndexTable;

class TSymbolIndex {
public:
    using TSymbols = std::shared_ptr<const TUnitSymbols>;
    using TTable = std::shared_ptr<const TIndexTable>;
    // The existing file a path names, found without regard to letter case;
    // empty when there is none. Called from worker threads at once.
    using TFileFinder = std::function<QString(const QString &path)>;
    using TProgress = std::function<void(int done, int total)>;

    explicit TSymbolIndex(TFileFinder findFile = {});
    ~TSymbolIndex();
    TSymbolIndex(const TSymbolIndex &) = delete;
    TSymbolIndex &operator=(const TSymbolIndex &) = delete;

    // Lists the files of SOURCES and makes them the index's files; open
    // texts stay. Nothing is scanned yet. Returns the number of files.
    // A file scanned before and unchanged on disk (time and size) keeps its
    // symbols.
    int SetSources(const TIndexSources &sources, const std::atomic<bool> *cancel = nullptr);
    // Scans every unit and program not scanned yet on THREADS workers (at
    // least one) and returns when all are done or CANCEL is set. PROGRESS
    // is called from the workers with the units done so far.
    void ScanAll(int threads, const std::atomic<bool> *cancel = nullptr, const TProgress &progress = {});

    // From now on PATH is read from TEXT (an open page); it joins the files
    // when it was none of them. Scans TEXT at once, unless the text is the
    // one scanned last.
    void SetText(const QString &path, const QString &text);
    // PATH is read from the disk again.
    void DropText(const QString &path);

    // The current file table.
    TTable Snapshot() const;

private:
    TFileFinder FFindFile;
    mutable std::mutex FLock; // guards FTable and FOpen
    std::shared_ptr<TIndexTable> FTable;
    struct TOpenText {
        size_t Hash;
        TSymbols Symbols;
    };
    QHash<QString, TOpenText> FOpen;
};

// The files of an index at one moment, with their symbols.
class TIndexTable {
public:
    struct TFile {
        QString Path;
        TIndexFileKind Kind;
        uint16_t Origin;
    };

    int FileCount() const { return int(FFiles.size()); }
    const TFile &File(int id) const { return FFiles[size_t(id)]->Info; }
    // The id of the file PATH (clean, absolute), or -1.
    int FindFile(const QString &path) const { return FByPath.value(path, -1); }
    // FindFile, else the file the index's file finder finds for PATH.
    int FindFileIgnoringCase(const QString &path) const;
    // The units named NAME, ignoring case: files whose name without its
    // extension is NAME; for a dotted NAME also those named by its last
    // part ("System.SysUtils" finds sysutils.pp), for a plain NAME also the
    // dotted ones ending in it ("SysUtils" finds System.SysUtils.pas).
    // Exact names first, each group by origin, then path.
    std::vector<int> UnitFiles(QStringView name) const;
    // The files of any kind whose name (with its extension) is NAME, ignoring case.
    std::vector<int> FilesNamed(QStringView name) const;

    // The symbols of file ID, scanned now when they were not yet; null when
    // the file cannot be read or is a form. A file read from disk is kept
    // compact (TUnitSymbols::Finish), an open page whole.
    TSymbolIndex::TSymbols Symbols(int id) const;
    // The same, scanning with BUFFER.
    TSymbolIndex::TSymbols Symbols(int id, TScanBuffer &buffer) const;
    // The symbols of ID if scanned already, else null; never scans.
    TSymbolIndex::TSymbols ScannedSymbols(int id) const;
    // The scanned units and programs that read the include file PATH.
    std::vector<int> FilesIncluding(const QString &path) const;
    // Every declaration of the scanned files visible at a unit's level or as
    // a member, named NAME.
    void FindDeclarations(std::string_view name, std::vector<TSymbolRef> &out) const;
    // The symbols, the declarations (IsDeclarationKind) and the bytes held
    // by the scanned files.
    std::size_t SymbolCount() const;
    std::size_t DeclarationCount() const;
    std::size_t MemoryUse() const;

    const std::vector<TIndexFolder> &Folders() const { return FFolders; }

private:
    friend class TSymbolIndex;
    friend class TIndexIncludes;

    struct TEntry {
        TFile Info;
        qint64 Stamp = 0;        // modification time and size of the file scanned
        mutable std::mutex Lock; // guards Symbols and Stamp
        mutable TSymbolIndex::TSymbols Symbols;
    };

    TSymbolIndex::TSymbols ScanFile(const TEntry &entry, TScanBuffer &buffer) const;
    void AddEntry(std::shared_ptr<TEntry> entry);
    // Adds an entry for the open page PATH and returns its id.
    int AddPage(const QString &path);

    TSymbolIndex::TFileFinder FFindFile;
    std::vector<std::shared_ptr<TEntry>> FFiles;
    QHash<QString, int> FByPath;
    QHash<QString, std::vector<int>> FByUnitName; // folded name without extension
    QHash<QString, std::vector<int>> FByLastPart; // folded last dotted part of a dotted unit name
    QHash<QString, std::vector<int>> FByFileName; // folded name with extension
    std::vector<TIndexFolder> FFolders;
};
