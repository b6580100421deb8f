// Find in files over Debian's Free Pascal source tree (fpc-source, set up by
// "scripts/setup.sh bench"), as the wait window and tolvane-cli run it, and
// the byte search of one large file.
#include "FileMatcher.h"
#include "FindInFiles.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

QString FpcSourceFolder()
{
    const QDir root(QStringLiteral("/usr/share/fpcsrc"));
    const QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    return versions.isEmpty() ? QString() : root.filePath(versions.last());
}

void FindInFpcSource(benchmark::State &state, const char *text, bool matchCase, int threads)
{
    const QString folder = FpcSourceFolder();
    if (folder.isEmpty()) {
        state.SkipWithError("fpc-source is not installed");
        return;
    }
    qint64 lines = 0, files = 0;
    for (auto _ : state) {
        TFindInFiles search({QString::fromLatin1(text), matchCase, false, threads});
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
