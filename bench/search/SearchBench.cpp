// Find in files over Debian's Free Pascal source tree (fpc-source, set up by
// "scripts/setup.sh bench"), as the wait window and tolvane-cli run it, for
// plain texts and a regular expression; the byte search of one large file;
// and the memory a search of four files of 500 MB takes above the base.
#include "FileMatcher.h"
#include "FindInFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString FpcSourceFolder()
{
    const QDir root(QStringLiteral("/usr/share/fpcsrc"));
    const QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    return versions.isEmpty() ? QString() : root.filePath(versions.last());
}

void FindInFpcSource(benchmark::State &state, const char *text, bool matchCase, int threads, bool regex = false)
{
    const QString folder = FpcSourceFolder();
    if (folder.isEmpty()) {
        state.SkipWithError("fpc-source is not installed");
        return;
    }
    qint64 lines = 0, files = 0;
    for (auto _ : state) {
        TFindInFiles search({QString::fromLatin1(text), matchCase, false, threads, regex});
        search.StartFolder(folder, QString(), true);
        for (bool finished = false; !finished;) {
            const TFindBatch batch = search.Take(true);
            for (const TFileOutcome &outcome : batch.Files) {
                lines += outcome.Lines.size();
                ++files;
            }
            finished = batch.Finished;
        }
    }
    state.counters["lines"] = benchmark::Counter(double(lines), benchmark::Counter::kAvgIterations);
    state.counters["files"] = benchmark::Counter(double(files), benchmark::Counter::kAvgIterations);
}

void BM_ProcedureIgnoringCase(benchmark::State &state)
{
    FindInFpcSource(state, "procedure", false, int(state.range(0)));
}
BENCHMARK(BM_ProcedureIgnoringCase)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TObjectMatchingCase(benchmark::State &state)
{
    FindInFpcSource(state, "TObject", true, int(state.range(0)));
}
BENCHMARK(BM_TObjectMatchingCase)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RegexProcedureCreate(benchmark::State &state)
{
    FindInFpcSource(state, "procedure\\s+\\w+\\.Create", false, int(state.range(0)), true);
}
BENCHMARK(BM_RegexProcedureCreate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A line of /proc/self/status in kB, such as "VmRSS" or "VmHWM".
qint64 StatusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Four files of 500 MB of source-like lines, a hit in every 1000th line.
bool WriteLargeFiles(const QString &folder)
{
    QByteArray chunk;
    for (int i = 0; chunk.size() < (8 << 20); ++i)
        chunk += i % 1000 == 0 ? "  procedure TForm1.Button1Click(Sender: TObject);\r\n"
                               : "  if Assigned(FList) then FList.Add(Item); // comment\r\n";
    for (int f = 0; f < 4; ++f) {
        QFile file(folder + QStringLiteral("/large%1.pas").arg(f));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        for (qint64 written = 0; written < 500'000'000; written += chunk.size()) {
            if (file.write(chunk) != chunk.size())
                return false;
        }
    }
    return true;
}

// The peak of the memory the program takes above its base while it finds
// in four large files, and the most its workers held in their buffers.
void BM_LargeFilesMemory(benchmark::State &state)
{
    QTemporaryDir folder;
    if (!folder.isValid() || !WriteLargeFiles(folder.path())) {
        state.SkipWithError("the large files could not be written");
        return;
    }
    qint64 lines = 0, peakAboveBase = 0, inFlight = 0;
    for (auto _ : state) {
        // Resets the peak the kernel keeps for VmHWM.
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        const qint64 base = StatusKb("VmRSS:");
        TFindInFiles search({QStringLiteral("tobject"), false, false, 0});
        search.StartFolder(folder.path(), QString(), false);
        for (bool finished = false; !finished;) {
            const TFindBatch batch = search.Take(true);
            for (const TFileOutcome &outcome : batch.Files)
                lines += outcome.Lines.size();
            finished = batch.Finished;
        }
        peakAboveBase = std::max(peakAboveBase, StatusKb("VmHWM:") - base);
        inFlight = std::max(inFlight, search.PeakBytesInFlight());
    }
    state.counters["lines"] = benchmark::Counter(double(lines), benchmark::Counter::kAvgIterations);
    state.counters["peak_above_base_MB"] = double(peakAboveBase) / 1024;
    state.counters["buffers_peak_MB"] = double(inFlight) / (1 << 20);
}
BENCHMARK(BM_LargeFilesMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// 64 MiB of source-like lines with a hit in every 100th line.
void BM_SearchBytes(benchmark::State &state)
{
    QByteArray bytes;
    for (int i = 0; bytes.size() < (64 << 20); ++i)
        bytes += i % 100 == 0 ? "  procedure TForm1.Button1Click(Sender: TObject);\r\n"
                              : "  if Assigned(FList) then FList.Add(Item); // comment\r\n";
    TFileMatcher matcher(QStringLiteral("tobject"), state.range(0) != 0, false);
    const std::atomic<bool> cancelled{false};
    for (auto _ : state) {
        QStringList lines;
        matcher.SearchBytes(bytes, QStringLiteral("/big.pas"), lines, cancelled);
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_SearchBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
