// Line-state passes over a large Pascal tree and painting one screen.
// The tree is Debian's fpc-source (override with TOLVANE_PASCAL_TREE).
#include "EditList.h"
#include "FormatPASHighlighter.h"
#include "FormatUtils.h"
#include "Lists.h"

#include <QDirIterator>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

QString TreeRoot()
{
    const QString root = qEnvironmentVariable("TOLVANE_PASCAL_TREE");
    return root.isEmpty() ? QStringLiteral("/usr/share/fpcsrc") : root;
}

// Every Pascal file of the tree, concatenated.
const QByteArray &PascalBytes()
{
    static const QByteArray bytes = [] {
        QByteArray all;
        QDirIterator it(TreeRoot(), {QStringLiteral("*.pas"), QStringLiteral("*.pp"), QStringLiteral("*.inc"),
                                     QStringLiteral("*.dpr"), QStringLiteral("*.lpr")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
        return all;
    }();
    return bytes;
}

TEditList &PascalLines()
{
    static TEditList lines;
    if (lines.Count() == 0)
        lines.Decode(PascalBytes());
    return lines;
}

void BM_LineOptionsFullPass(benchmark::State &state)
{
    TEditList &lines = PascalLines();
    if (lines.Count() == 0) {
        state.SkipWithError("no Pascal files found (install fpc-source or set TOLVANE_PASCAL_TREE)");
        return;
    }
    TFormatPASHighlighter pas;
    TIntegerList marks;
    for (auto _ : state) {
        state.PauseTiming();
        marks.Clear();
        marks.AllocBy(lines.Count());
        state.ResumeTiming();
        benchmark::DoNotOptimize(pas.LineOptions(lines, marks, 0, lines.Count() - 1, true));
    }
    state.SetBytesProcessed(state.iterations() * PascalBytes().size());
    state.counters["lines"] = lines.Count();
}
BENCHMARK(BM_LineOptionsFullPass)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)
    ->ReportAggregatesOnly(true);

// One screen of 60 rows by 160 columns taken from the middle of a real unit.
void BM_PaintScreen(benchmark::State &state)
{
    TEditList &all = PascalLines();
    const int first = all.Count() / 2;
    TFormatPASHighlighter pas;
    TIntegerList marks;
    marks.AllocBy(all.Count());
    pas.LineOptions(all, marks, std::max(0, first - 5000), first + 60, true);
    const QFont font(QStringLiteral("Courier New"), 10);
    const QFontMetrics metrics(font);
    const int cw = metrics.horizontalAdvance(u'W');
    const int ih = metrics.height() + 2;
    QImage image(160 * cw, 60 * ih, QImage::Format_ARGB32_Premultiplied);
    std::vector<QString> rows;
    for (int i = 0; i < 60; ++i)
        rows.push_back(ControlCharsToSpaces(all.Strings(first + i)));
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setFont(font);
        for (int i = 0; i < 60; ++i) {
            const qint32 word = marks.GetValue(first + i);
            TLinePaint line;
            line.Canvas = &painter;
            line.CharWidth = cw;
            line.ItemHeight = ih;
            line.Rect = QRect(0, i * ih, image.width(), ih);
            line.Text = rows[i];
            line.Options = GetBit(word, LineWord::ContinuedBit) ? word : 0;
            pas.DrawText(line);
        }
    }
}
BENCHMARK(BM_PaintScreen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
