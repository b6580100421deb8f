// "Alles Ersetzen" in an editor: 10,000 hits in a 100,000-line text.
#include "EditorSearch.h"
#include "FormatEdit.h"
#include "SearchSettings.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

void BM_ReplaceAll(benchmark::State &state)
{
    QStringList lines;
    for (int i = 0; i < 100000; ++i)
        lines << (i % 10 == 0 ? QStringLiteral("  Result := OldName(Index, Count);")
                              : QStringLiteral("  if Assigned(FList) then FList.Add(Item);"));
    const QString text = lines.join(QStringLiteral("\r\n"));
    const TSearchPrompts prompts{[](const QString &) {}, [](const QString &) { return QMessageBox::Yes; }};
    TFormatEdit memo;
    for (auto _ : state) {
        state.PauseTiming();
        memo.SetText(text);
        state.ResumeTiming();
        ReplaceAllInEditor(memo, QStringLiteral("OldName"), QStringLiteral("Renamed_"), fmForward | fmMatchCase,
                           prompts);
    }
}
BENCHMARK(BM_ReplaceAll)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
