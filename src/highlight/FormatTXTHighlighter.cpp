#include "FormatTXTHighlighter.h"

#include "CellText.h"
#include "PrintLayout.h"
#include "SelectionSegments.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// Draws the characters of the visible text V for columns FROM..TO (TO < 0:
// to the right edge) opaquely over their cells, up to the rectangle's edge.
void DrawRun(const TLinePaint &args, QStringView v, int from, int to, TColor back, TColor fore)
{
    QPainter &canvas = *args.Canvas;
    const int right = args.Rect.x() + args.Rect.width();
    const int x1 = args.Rect.left() + from * args.CharWidth;
    const int x2 = to < 0 ? right : args.Rect.left() + to * args.CharWidth;
    if (x2 <= x1)
        return;
    canvas.fillRect(QRect(x1, args.Rect.top(), x2 - x1, args.Rect.height()), ColorFromTColor(back));
    const int visible = (std::min(x2, right) - x1 + args.CharWidth - 1) / std::max(1, args.CharWidth);
    const QStringView chars = from < v.size() ? v.mid(from, std::min(to < 0 ? v.size() : to, v.size()) - from)
                                              : QStringView();
    canvas.setPen(ColorFromTColor(fore));
    TCellText(canvas.font()).Draw(canvas, x1, args.Rect.top() + QFontMetrics(canvas.font()).ascent(),
                                  args.CharWidth, chars.left(std::max(visible, 0)));
}

QStringView VisibleText(const TLinePaint &args)
{
    const qsizetype skip = std::max(args.Position - 1, 0);
    return skip < args.Text.size() ? args.Text.mid(skip) : QStringView();
}

} // namespace

int TFormatTXTHighlighter::DrawText(const TLinePaint &args)
{
    const QPen saved = args.Canvas->pen();
    DrawRun(args, VisibleText(args), 0, -1, args.Color, args.FontColor);
    args.Canvas->setPen(saved);
    return 0;
}

void TFormatTXTHighlighter::DrawSelText(const TLinePaint &args, const TLineSelection &sel)
{
    // Runs are measured in cells, so a selection beyond the end of the line
    // still paints its background.
    const QPen saved = args.Canvas->pen();
    const QStringView v = VisibleText(args);
    for (const TSegment &part : SelectionSegments(sel)) {
        DrawRun(args, v, part.FromCol, part.ToCol, part.Selected ? sel.SelColor : args.Color,
                part.Selected ? sel.SelFontColor : args.FontColor);
    }
    args.Canvas->setPen(saved);
}

bool TFormatTXTHighlighter::PrintText(QPrinter &printer, const TPrintJob &job)
{
    const TTokenStyle plain{job.FontColor, 0};
    return PrintDocument(printer, job,
                         [&](int, QStringView text, TTokenSink &sink) { sink.Token(plain, text); });
}
