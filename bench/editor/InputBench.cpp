// Typing in the middle of a 1-million-line Pascal document on the offscreen
// platform: a typed character, Enter and Backspace, each from the key event
// to the repainted rows.
#include "FormatEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kLines = 1000000;

std::unique_ptr<TFormatEdit> OpenMillionLines()
{
    static const char *const body[] = {
        "procedure TForm1.Button1Click(Sender: TObject);", "var", "  I: Integer; S: string;", "begin",
        "  for I := 0 to 99 do S := S + 'x';", "  { a comment }", "  if Assigned(Sender) then Caption := S;",
        "end;",
    };
    QString text;
    text.reserve(kLines * 36);
    for (int i = 0; i < kLines; ++i) {
        text += QLatin1String(body[i % std::size(body)]);
        text += QLatin1String("\r\n");
    }
    auto edit = std::make_unique<TFormatEdit>();
    edit->SetFormatType(ftPas);
    edit->resize(1280, 1000);
    edit->show();
    edit->SetText(text);
    // The caret in the middle row of the view, half-way through the text.
    edit->SetSelPoint(TPoint{10, kLines / 2 + 2});
    edit->SetSelPoint(TPoint{10, kLines / 2 + 2 - edit->ShowItems() / 2});
    QApplication::processEvents();
    return edit;
}

void Press(TFormatEdit &Edit, int Key, const QString &Text = {})
{
    QKeyEvent event(QEvent::KeyPress, Key, Qt::NoModifier, Text);
    QApplication::sendEvent(&Edit, &event);
    QApplication::processEvents(); // paints the rows the key invalidated
}

// Puts the caret at column Column, Lines lines further down, outside the timing.
void MoveCaret(benchmark::State &State, TFormatEdit &Edit, int Column, int Lines)
{
    State.PauseTiming();
    Edit.SetSelPoint(TPoint{Column, Edit.SelPoint().Y + Lines});
    QApplication::processEvents();
    State.ResumeTiming();
}

void BM_TypeCharacter(benchmark::State &state)
{
    auto edit = OpenMillionLines();
    int typed = 0;
    for (auto _ : state) {
        Press(*edit, Qt::Key_X, QStringLiteral("x"));
        if (++typed % 100 == 0)
            MoveCaret(state, *edit, 10, 1); // the line stays in view
    }
}
BENCHMARK(BM_TypeCharacter)->UseRealTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Enter(benchmark::State &state)
{
    auto edit = OpenMillionLines();
    int entered = 0;
    for (auto _ : state) {
        Press(*edit, Qt::Key_Return);
        if (++entered % 10 == 0)
            MoveCaret(state, *edit, 10, -10); // the caret stays in the middle of the view
    }
}
BENCHMARK(BM_Enter)->UseRealTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Backspace(benchmark::State &state)
{
    auto edit = OpenMillionLines();
    edit->SetSelPoint(TPoint{30, edit->SelPoint().Y});
    int deleted = 0;
    for (auto _ : state) {
        Press(*edit, Qt::Key_Backspace);
        if (++deleted % 20 == 0)
            MoveCaret(state, *edit, 30, 1);
    }
}
BENCHMARK(BM_Backspace)->UseRealTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
