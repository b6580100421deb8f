// Quick open and symbol search per keystroke over 60,000 declaration names
// of fpc-source, each with its file's path.
#include "FpcSource.h"
#include "QuickMatch.h"
#include "SymbolIndex.h"

#include <benchmark/benchmark.h>

namespace {

// Caps how many items are collected. Both loops below stop once items reaches this count, so the
// matcher never sees more than 60,000 names, however many the rtl and packages trees declare.
constexpr std::size_t Names = 60000;

void BM_QuickOpenKeystroke(benchmark::State &state)
{
    const QString folder = FpcSourceFolder();
    if (folder.isEmpty()) {
        state.SkipWithError("fpc-source is not installed");
        return;
    }
    TSymbolIndex index;
    index.SetSources({{}, {{folder + QStringLiteral("/rtl"), true}, {folder + QStringLiteral("/packages"), true}}});
    index.ScanAll(2);
    const TSymbolIndex::TTable table = index.Snapshot();
    std::vector<TQuickItem> items;
    // Files are walked in id order, and the symbol slots of each file in order. Only slots that
    // IsDeclared accepts become items. A file whose ScannedSymbols is null adds nothing, because
    // the inner loop's condition tests symbols first.
    for (int id = 0; id < table->FileCount() && items.size() < Names; ++id) {
        const TSymbolIndex::TSymbols symbols = table->ScannedSymbols(id);
        for (int i = 0; symbols && i < int(symbols->Symbols.size()) && items.size() < Names; ++i) {
            if (symbols->IsDeclared(i))
                items.push_back({symbols->NameText(i), table->File(id).Path});
        }
    }
    TQuickMatcher matcher;
    matcher.Assign(std::move(items));
    const QString typed = QStringLiteral("tstrlist");
    const QStringList recent{folder + QStringLiteral("/rtl/objpas/classes/classesh.inc")};
    std::size_t shown = 0;
    for (auto _ : state) {
        // Each iteration replays typing "tstrlist" one key at a time, from "t" to the full word.
        // That makes eight Rank calls, each asking for at most 50 results and passing the
        // classesh.inc path as the recent list.
        for (qsizetype length = 1; length <= typed.size(); ++length)
            shown += matcher.Rank(QStringView(typed).left(length), recent, 50).size();
    }
    state.counters["names"] = double(matcher.Count());
    // With kIsIterationInvariantRate and kInvert, the value 8 becomes the iteration time divided
    // by typed.size(), which is the seconds per keystroke.
    state.counters["s-per-keystroke"] = benchmark::Counter(
        double(typed.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // shown sums the result counts so that the Rank calls are used and cannot be dropped.
    benchmark::DoNotOptimize(shown);
}
BENCHMARK(BM_QuickOpenKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
