// The symbol scanner over every Pascal file of fpc-source on one core: each
// file's own bytes, include directives not followed, so that the figure is
// the scanner's alone (bytes per second of CPU time).
#include "FpcSource.h"
#include "IndexFiles.h"
#include "SymbolScanner.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ScanFpcSource(benchmark::State &state)
{
    const QString folder = FpcSourceFolder();
    if (folder.isEmpty()) {
        state.SkipWithError("fpc-source is not installed");
        return;
    }
    std::vector<TSourceText> sources;
    qint64 bytes = 0;
    for (const TListedFile &file : ListIndexFiles({{}, {{folder, true}}})) {
        TSourceText source;
        if (file.Kind != TIndexFileKind::Form && ReadSourceFile(file.Path, source)) {
            bytes += source.Bytes.size();
            sources.push_back(std::move(source));
        }
    }
    std::size_t symbols = 0;
    for (auto _ : state) {
        for (const TSourceText &source : sources)
            symbols += ScanSymbols(source, nullptr).Symbols.size();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["files"] = double(sources.size());
    state.counters["symbols"] = benchmark::Counter(double(symbols), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ScanFpcSource)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
