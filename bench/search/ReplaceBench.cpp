// "Alles Ersetzen" in an editor: 10,000 hits in a 100,000-line text, one
// Undo and Redo of it, and 10,000 hits in one line; the first also with a
// regular expression that puts in a group.
#include "EditorSearch.h"
#include "FormatEdit.h"
#include "SearchSettings.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

// Builds 100,000 lines joined by CRLF. Every line with i % 10 == 0 holds OldName, which gives
// exactly the 10,000 hits that AllReplaced expects.
QString Source()
{
    QStringList lines;
    for (int i = 0; i < 100000; ++i)
        lines << (i % 10 == 0 ? QStringLiteral("  Result := OldName(Index, Count);")
                              : QStringLiteral("  if Assigned(FList) then FList.Add(Item);"));
    return lines.join(QStringLiteral("\r\n"));
}

void ReplaceAll(TFormatEdit &Editor, bool Regex = false)
{
    // The first prompt ignores its message, and the second answers Yes to every question, so
    // replace-all runs without a user.
    const TSearchPrompts prompts{[](const QString &) {}, [](const QString &) { return QMessageBox::Yes; }};
    // The regex captures "ame", and \1 puts it back, so "OldName" becomes "Ren" + "ame" + "d_" =
    // "Renamed_". This is the same text as the plain replace, so AllReplaced checks both.
    if (Regex)
        ReplaceInEditor(Editor, QStringLiteral("OldN(ame)"), QStringLiteral("Ren\\1d_"),
                        fmForward | fmMatchCase | fmReplaceAll | fmRegex, prompts);
    else
        ReplaceInEditor(Editor, QStringLiteral("OldName"), QStringLiteral("Renamed_"),
                        fmForward | fmMatchCase | fmReplaceAll, prompts);
}

bool AllReplaced(const TFormatEdit &Editor)
{
    return Editor.Text().count(QStringLiteral("Renamed_")) == 10000 && !Editor.Text().contains(QStringLiteral("OldName"));
}

// Times replacing all hits in TEXT, set anew before each run.
void TimeReplaceAll(benchmark::State &state, const QString &text, bool regex = false)
{
    TFormatEdit memo;
    for (auto _ : state) {
        state.PauseTiming();
        // The text is reset untimed before each run, because a text that has already been replaced
        // has no hits left.
        memo.SetText(text);
        state.ResumeTiming();
        ReplaceAll(memo, regex);
    }
    // The check runs once, on the final text after the loop. A failure marks the whole run as an
    // error rather than stopping it early.
    if (!AllReplaced(memo))
        state.SkipWithError("not every hit was replaced");
}

void BM_ReplaceAll(benchmark::State &state)
{
    TimeReplaceAll(state, Source());
}
BENCHMARK(BM_ReplaceAll)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void BM_RegexReplaceAll(benchmark::State &state)
{
    TimeReplaceAll(state, Source(), true);
}
BENCHMARK(BM_RegexReplaceAll)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// Setting the text and replacing are untimed; only Undo followed by Redo is measured. Afterwards,
// the text must again hold 10,000 Renamed_ and no OldName.
void BM_UndoRedoReplaceAll(benchmark::State &state)
{
    const QString text = Source();
    TFormatEdit memo;
    for (auto _ : state) {
        state.PauseTiming();
        memo.SetText(text);
        ReplaceAll(memo);
        state.ResumeTiming();
        memo.Undo();
        memo.Redo();
    }
    if (!AllReplaced(memo))
        state.SkipWithError("Redo did not bring the replacements back");
}
BENCHMARK(BM_UndoRedoReplaceAll)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void BM_ReplaceAllInOneLine(benchmark::State &state)
{
    // Repeats "OldName(Index), " 10,000 times with no line break, giving one line with 10,000
    // hits.
    TimeReplaceAll(state, QStringLiteral("OldName(Index), ").repeated(10000));
}
BENCHMARK(BM_ReplaceAllInOneLine)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

} // namespace
