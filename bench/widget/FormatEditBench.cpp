// The editor control on a large Pascal file, on the offscreen platform:
// opening it (all line states computed) and the repaint after Page Down, a
// thumb drag to the middle and one wheel notch.
#include "FormatEdit.h"

#include "EditSpeedFixture.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Builds a shown 1280x1000 Pascal editor holding the shared large file, then runs the event loop
// so the timed loops start from a painted, settled view; the caller owns it, and it is freed when
// the benchmark returns.
std::unique_ptr<TFormatEdit> OpenLarge()
{
    auto edit = std::make_unique<TFormatEdit>();
    edit->SetFormatType(ftPas);
    edit->resize(1280, 1000);
    edit->show();
    edit->Lines().LoadFromFile(EditSpeed::LargeFile());
    QApplication::processEvents();
    return edit;
}

void BM_OpenLargeFile(benchmark::State &state)
{
    // Fetched before the loop so that writing the file on the first call is not timed; every
    // iteration then loads the same path.
    const QString path = EditSpeed::LargeFile();
    for (auto _ : state) {
        TFormatEdit edit;
        edit.SetFormatType(ftPas);
        edit.resize(1280, 1000);
        edit.show();
        edit.Lines().LoadFromFile(path);
        // repaint() paints at once without the event loop, so each timed open ends with the first
        // visible rows drawn.
        edit.viewport()->repaint();
    }
}
// Only three iterations, since each one loads the whole file.
BENCHMARK(BM_OpenLargeFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PageDown(benchmark::State &state)
{
    auto edit = OpenLarge();
    QScrollBar *bar = edit->verticalScrollBar();
    for (auto _ : state) {
        // Returns to the top when one more page step would reach the end, so every timed step
        // scrolls a full page.
        if (bar->value() >= bar->maximum() - bar->pageStep())
            bar->setValue(0);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PageDown)->Unit(benchmark::kMillisecond);

void BM_ThumbDragToMiddle(benchmark::State &state)
{
    auto edit = OpenLarge();
    QScrollBar *bar = edit->verticalScrollBar();
    bool middle = false;
    for (auto _ : state) {
        middle = !middle;
        // Alternates between the middle and the top, so each iteration jumps half the document.
        bar->setValue(middle ? bar->maximum() / 2 : 0);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ThumbDragToMiddle)->Unit(benchmark::kMillisecond);

void BM_WheelNotch(benchmark::State &state)
{
    auto edit = OpenLarge();
    // Starts mid-file so that notches in both directions have room to scroll.
    edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum() / 2);
    int direction = -120;
    for (auto _ : state) {
        // Flips the sign before each event: +120, then -120, and so on. The view rocks around the
        // middle and never meets an edge.
        direction = -direction;
        QWheelEvent wheel(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, direction), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(edit->viewport(), &wheel);
        // Only the rows the scroll uncovered are painted.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WheelNotch)->Unit(benchmark::kMillisecond);

} // namespace
