/*
 * Draws one run of visible columns as a filled block of cells, with the characters that fall
 * inside it drawn over them, clipped to the line's rectangle.
 */
#include "CellRun.h"

#include "CellText.h"
#include "SelectionSegments.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

QStringView VisibleText(const TLinePaint &args)
{
    // A negative first column counts as 0; a first column past the text gives an empty view.
    const qsizetype skip = std::max(args.FirstColumn, 0);
    return skip < args.Text.size() ? args.Text.mid(skip) : QStringView();
}

void DrawCellRun(const TLinePaint &args, QStringView v, int from, int to, TColor back, TColor fore)
{
    const QRect cells = PartRect(args, from, to);
    if (cells.isEmpty())
        return;
    QPainter &canvas = *args.Canvas;
    const int right = args.Rect.x() + args.Rect.width();
    canvas.fillRect(cells, ColorFromTColor(back));
    // Rounds partly shown cells up: cells clipped to 25 px at CharWidth 10 give (25 + 9) / 10 = 3
    // characters.
    const int visible = (std::min(cells.x() + cells.width(), right) - cells.x() + args.CharWidth - 1)
                        / std::max(1, args.CharWidth);
    // TO < 0 means up to the end of V, and TO is cut to V's length, so cells beyond the text get
    // only the background.
    const QStringView chars = from < v.size() ? v.mid(from, std::min(to < 0 ? v.size() : to, v.size()) - from)
                                              : QStringView();
    canvas.setPen(ColorFromTColor(fore));
    TCellText(canvas.font()).Draw(canvas, cells.x(), args.Rect.top() + QFontMetrics(canvas.font()).ascent(),
                                  args.CharWidth, chars.left(std::max(visible, 0)));
}
