// The find list with 200,000 entries: appending them in the batches the
// wait window hands over, setting the sideways extent, and painting a view.
#include "FindList.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Builds tab-separated entries; i=1234 gives unit70, Unit234 and Button1234Click.
QStringList Entries(int count)
{
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("/usr/share/fpcsrc/3.2.2/packages/unit%1/src/Unit%2.pas\t%3\t9\t  "
                                "<B>procedure</B> TForm%2.Button%3Click(Sender: TObject); // a<<b")
                     .arg(i % 97)
                     .arg(i % 1000)
                     .arg(i);
    return lines;
}

constexpr int EntryCount = 200000;

void BM_AppendInBatches(benchmark::State &state)
{
    // Built outside the loop, so only the appending and the paint are timed.
    const QStringList lines = Entries(EntryCount);
    TFindList list;
    list.resize(900, 200);
    list.show();
    for (auto _ : state) {
        list.Clear();
        // 200,000 entries in slices of 2000 make 100 Append calls, after a Clear that empties the
        // list for each iteration.
        for (qsizetype at = 0; at < lines.size(); at += 2000)
            list.Append(lines.mid(at, 2000));
        QApplication::processEvents();
    }
}
BENCHMARK(BM_AppendInBatches)->Unit(benchmark::kMillisecond);

void BM_UpdateFindListExtent(benchmark::State &state)
{
    TFindList list;
    list.Append(Entries(EntryCount));
    for (auto _ : state)
        list.UpdateFindListExtent();
    // Recorded so the extent's value can be checked beside its timing.
    state.counters["extent"] = list.Extent();
}
BENCHMARK(BM_UpdateFindListExtent)->Unit(benchmark::kMillisecond);

} // namespace
