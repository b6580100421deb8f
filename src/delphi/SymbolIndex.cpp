/*
 * Keeps the project's file table and hands out each file's symbols. TIndexTable holds its entries
 * in one vector, whose position is the file id, and indexes them by path, folded file name, folded
 * unit name and folded last dotted part; an entry's symbols are scanned on first request under the
 * entry's own mutex and then shared. TSymbolIndex keeps the current table under FLock: SetSources
 * builds a new table and swaps it in, SetText and DropText set or clear an open page's symbols,
 * and readers work on a Snapshot. ScanAll fills a snapshot's unscanned units and programs from
 * several threads.
 */
#include "SymbolIndex.h"

#include "IndexIncludes.h"
#include "PathUtils.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <thread>

namespace {

QString FoldedKey(QStringView name)
{
    return name.toString().toCaseFolded();
}

// The unit name of a file: its name without the extension.
QString UnitNameOf(const QString &path)
{
    return StripExtension(FileNamePart(path));
}

// Units and programs are what ScanAll scans ahead and FilesIncluding searches; Symbols scans other
// kinds only on request, and never forms.
bool IsScannedKind(TIndexFileKind kind)
{
    return kind == TIndexFileKind::Unit || kind == TIndexFileKind::Program;
}

} // namespace

// ---- TIndexTable

void TIndexTable::AddEntry(std::shared_ptr<TEntry> entry)
{
    // The id is the entry's position once pushed at the end; it is taken before that push, and
    // every name table stores it.
    const int id = int(FFiles.size());
    const TFile &info = entry->Info;
    FByPath.insert(info.Path, id);
    const QString name = FileNamePart(info.Path);
    FByFileName[FoldedKey(name)].push_back(id);
    if (info.Kind == TIndexFileKind::Unit) {
        const QString unit = UnitNameOf(info.Path);
        FByUnitName[FoldedKey(unit)].push_back(id);
        // For "System.SysUtils" the dot is at 6, so the entry is also listed under "sysutils"; an
        // undotted name gets no last-part entry.
        const qsizetype dot = unit.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0)
            FByLastPart[FoldedKey(QStringView(unit).mid(dot + 1))].push_back(id);
    }
    FFiles.push_back(std::move(entry));
}

int TIndexTable::AddPage(const QString &path)
{
    // A page of another kind is read as a unit: it is Pascal the user wants
    // to look things up in.
    TIndexFileKind kind = TIndexFileKind::Unit;
    IndexFileKindOf(path, kind);
    auto entry = std::make_shared<TEntry>();
    entry->Info = {path, kind, 0};
    AddEntry(std::move(entry));
    return FileCount() - 1;
}

std::vector<int> TIndexTable::UnitFiles(QStringView name) const
{
    std::vector<int> exact = FByUnitName.value(FoldedKey(name));
    std::vector<int> more;
    // For dotted "System.SysUtils" the extra candidates are units named plain "SysUtils"; for
    // plain "SysUtils" they are dotted units ending in it.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        more = FByUnitName.value(FoldedKey(name.mid(dot + 1)));
    else
        more = FByLastPart.value(FoldedKey(name));
    // Sorting each group by origin, then path, makes the result independent of the order the files
    // were listed in.
    const auto order = [this](int a, int b) {
        const TFile &x = File(a), &y = File(b);
        return x.Origin != y.Origin ? x.Origin < y.Origin : x.Path < y.Path;
    };
    std::sort(exact.begin(), exact.end(), order);
    std::sort(more.begin(), more.end(), order);
    for (const int id : more) {
        if (std::find(exact.begin(), exact.end(), id) == exact.end())
            exact.push_back(id);
    }
    return exact;
}

int TIndexTable::FindFileIgnoringCase(const QString &path) const
{
    const int id = FindFile(path);
    // The file finder is asked only when the exact path fails and a finder was given; a path it
    // finds that is not in this table still gives -1.
    if (id >= 0 || !FFindFile)
        return id;
    const QString found = FFindFile(path);
    return found.isEmpty() ? -1 : FindFile(found);
}

std::vector<int> TIndexTable::FilesNamed(QStringView name) const
{
    return FByFileName.value(FoldedKey(name));
}

TSymbolIndex::TSymbols TIndexTable::ScanFile(const TEntry &entry, TScanBuffer &buffer) const
{
    TSourceText source;
    if (entry.Info.Kind == TIndexFileKind::Form || !ReadSourceFile(entry.Info.Path, source))
        return nullptr;
    // Include directives are resolved through this table, and the result is compact.
    TIndexIncludes includes(*this);
    return std::make_shared<const TUnitSymbols>(ScanSymbols(source, &includes, buffer, true));
}

TSymbolIndex::TSymbols TIndexTable::Symbols(int id) const
{
    TScanBuffer buffer;
    return Symbols(id, buffer);
}

TSymbolIndex::TSymbols TIndexTable::Symbols(int id, TScanBuffer &buffer) const
{
    if (id < 0 || id >= FileCount())
        return nullptr;
    const TEntry &entry = *FFiles[size_t(id)];
    // Holding the entry's lock through the scan makes a second thread asking for the same file
    // wait and take the first scan; a null result is not kept, so an unreadable file is tried
    // again on each call.
    const std::lock_guard<std::mutex> guard(entry.Lock);
    if (!entry.Symbols)
        entry.Symbols = ScanFile(entry, buffer);
    return entry.Symbols;
}

TSymbolIndex::TSymbols TIndexTable::ScannedSymbols(int id) const
{
    if (id < 0 || id >= FileCount())
        return nullptr;
    const TEntry &entry = *FFiles[size_t(id)];
    const std::lock_guard<std::mutex> guard(entry.Lock);
    return entry.Symbols;
}

std::vector<int> TIndexTable::FilesIncluding(const QString &path) const
{
    std::vector<int> files;
    for (int id = 0; id < FileCount(); ++id) {
        if (!IsScannedKind(File(id).Kind))
            continue;
        const TSymbolIndex::TSymbols symbols = ScannedSymbols(id);
        // The search starts at 1 because Files[0] is the scanned source itself; files not scanned
        // yet are not seen.
        if (symbols && symbols->Files.indexOf(path, 1) > 0)
            files.push_back(id);
    }
    return files;
}

void TIndexTable::FindDeclarations(std::string_view name, std::vector<TSymbolRef> &out) const
{
    std::vector<int> found;
    for (int id = 0; id < FileCount(); ++id) {
        const TSymbolIndex::TSymbols symbols = ScannedSymbols(id);
        if (!symbols)
            continue;
        found.clear();
        symbols->FindDeclared(name, found);
        for (const int symbol : found)
            out.push_back({id, symbol});
    }
}

std::size_t TIndexTable::SymbolCount() const
{
    std::size_t count = 0;
    for (int id = 0; id < FileCount(); ++id) {
        if (const TSymbolIndex::TSymbols symbols = ScannedSymbols(id))
            count += symbols->Symbols.size();
    }
    return count;
}

std::size_t TIndexTable::DeclarationCount() const
{
    std::size_t count = 0;
    for (int id = 0; id < FileCount(); ++id) {
        if (const TSymbolIndex::TSymbols symbols = ScannedSymbols(id))
            count += std::size_t(std::count_if(symbols->Symbols.begin(), symbols->Symbols.end(),
                                               [](const TSymbol &symbol) { return IsDeclarationKind(symbol.Kind); }));
    }
    return count;
}

std::size_t TIndexTable::MemoryUse() const
{
    std::size_t bytes = FFiles.size() * (sizeof(TEntry) + 64);
    for (int id = 0; id < FileCount(); ++id) {
        if (const TSymbolIndex::TSymbols symbols = ScannedSymbols(id))
            bytes += symbols->MemoryUse();
    }
    return bytes;
}

// ---- TSymbolIndex

TSymbolIndex::TSymbolIndex(TFileFinder findFile)
    : FFindFile(std::move(findFile)), FTable(std::make_shared<TIndexTable>())
{
    // The first table gets the finder too, so FindFileIgnoringCase works before any SetSources.
    FTable->FFindFile = FFindFile;
}

TSymbolIndex::~TSymbolIndex() = default;

TSymbolIndex::TTable TSymbolIndex::Snapshot() const
{
    const std::lock_guard<std::mutex> guard(FLock);
    return FTable;
}

int TSymbolIndex::SetSources(const TIndexSources &sources, const std::atomic<bool> *cancel)
{
    const std::vector<TListedFile> files = ListIndexFiles(sources, cancel);
    const TTable old = Snapshot();
    auto table = std::make_shared<TIndexTable>();
    table->FFindFile = FFindFile;
    table->FFolders = sources.Folders;
    for (const TListedFile &file : files) {
        auto entry = std::make_shared<TIndexTable::TEntry>();
        entry->Info = {file.Path, file.Kind, file.Origin};
        entry->Stamp = file.Stamp;
        const int known = old->FindFile(file.Path);
        // Symbols are carried over only when both stamp and kind are unchanged; being const, the
        // same symbols serve the old and the new table.
        if (known >= 0 && old->FFiles[size_t(known)]->Stamp == file.Stamp && old->File(known).Kind == file.Kind)
            entry->Symbols = old->ScannedSymbols(known);
        table->AddEntry(std::move(entry));
    }
    // Open pages are merged under the lock SetText takes, so a page set while the files were being
    // listed is not lost.
    const std::lock_guard<std::mutex> guard(FLock);
    for (auto open = FOpen.cbegin(); open != FOpen.cend(); ++open) {
        int id = table->FindFile(open.key());
        if (id < 0)
            id = table->AddPage(open.key());
        // An open page's own scan overrides the disk's; a page that is no listed file gets an
        // entry of its own.
        table->FFiles[size_t(id)]->Symbols = open->Symbols;
    }
    FTable = std::move(table);
    return FTable->FileCount();
}

void TSymbolIndex::ScanAll(int threads, const std::atomic<bool> *cancel, const TProgress &progress)
{
    // Scans land in this snapshot's entries; a table that SetSources swaps in meanwhile does not
    // get scans finished after it was built.
    const TTable table = Snapshot();
    std::vector<int> pending;
    for (int id = 0; id < table->FileCount(); ++id) {
        if (IsScannedKind(table->File(id).Kind) && !table->ScannedSymbols(id))
            pending.push_back(id);
    }
    std::atomic<std::size_t> next{0};
    std::atomic<int> done{0};
    const auto work = [&] {
        TScanBuffer buffer;
        // Each worker takes the next index from the shared counter, so every pending file goes to
        // one worker only; a worker stops once the index passes the end.
        for (std::size_t i = next++; i < pending.size(); i = next++) {
            if (cancel && cancel->load(std::memory_order_relaxed))
                return;
            table->Symbols(pending[i], buffer);
            const int count = ++done;
            if (progress)
                progress(count, int(pending.size()));
        }
    };
    std::vector<std::thread> workers;
    // THREADS - 1 threads start and the caller is the last worker: with 4, three threads start;
    // with 0 or less, the caller works alone.
    for (int i = 1; i < std::max(1, threads); ++i)
        workers.emplace_back(work);
    work();
    // The workers use this frame's locals by reference, so they must be joined before returning.
    for (std::thread &worker : workers)
        worker.join();
}

void TSymbolIndex::SetText(const QString &path, const QString &text)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const size_t hash = qHash(text);
    {
        const std::lock_guard<std::mutex> guard(FLock);
        const auto open = FOpen.constFind(clean);
        if (open != FOpen.cend() && open->Hash == hash)
            return;
    }
    const TTable table = Snapshot();
    TIndexIncludes includes(*table);
    // The scan runs outside FLock, resolves includes against the snapshot and keeps the page
    // whole, not compact.
    const TSymbols symbols = std::make_shared<const TUnitSymbols>(ScanSymbols(SourceFromText(clean, text), &includes));
    const std::lock_guard<std::mutex> guard(FLock);
    FOpen.insert(clean, {hash, symbols});
    // The current FTable is searched, not the snapshot, since SetSources may have swapped it
    // during the scan.
    int id = FTable->FindFile(clean);
    if (id < 0) {
        // A page that is no file of the index joins it, in a copy of the
        // table so that holders of the old one see no change.
        auto grown = std::make_shared<TIndexTable>(*FTable);
        id = grown->AddPage(clean);
        FTable = std::move(grown);
    }
    // Copied tables share their entries, so symbols set here are seen by every table holding this
    // entry; its lock orders this write against readers.
    const TIndexTable::TEntry &entry = *FTable->FFiles[size_t(id)];
    const std::lock_guard<std::mutex> entryGuard(entry.Lock);
    entry.Symbols = symbols;
}

void TSymbolIndex::DropText(const QString &path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const std::lock_guard<std::mutex> guard(FLock);
    if (!FOpen.remove(clean))
        return;
    // The entry stays in the table with null symbols, so the next Symbols call scans the file from
    // disk.
    const int id = FTable->FindFile(clean);
    if (id < 0)
        return;
    const TIndexTable::TEntry &entry = *FTable->FFiles[size_t(id)];
    const std::lock_guard<std::mutex> entryGuard(entry.Lock);
    entry.Symbols = nullptr;
}
