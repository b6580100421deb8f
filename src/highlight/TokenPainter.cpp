/*
 * Paints one line's tokens left to right into a rectangle, in fixed-width cells. The constructor
 * saves the canvas brush, pen and font, and the destructor restores them. Fill paints the
 * background from the last token to the right edge. FConsumed counts the characters scanned so
 * far, and FX is the pixel position of the next cell.
 */
#include "TokenPainter.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

TTokenPainter::TTokenPainter(const TLinePaint &args)
    : FArgs(args), FCanvas(*args.Canvas), FSavedBrush(FCanvas.brush()), FSavedPen(FCanvas.pen()),
      FSavedFont(FCanvas.font()), FBackground(ColorFromTColor(args.Color)), FFont(FSavedFont),
      FPenColor(args.FontColor), FBaseline(args.Rect.top() + QFontMetrics(FSavedFont).ascent()),
      FRight(args.Rect.x() + args.Rect.width()), FX(args.Rect.left())
{
    ApplyFontStyles(FFont, 0);
    FCells.emplace(FFont);
    FCanvas.setBrush(FBackground);
    FCanvas.setPen(ColorFromTColor(FPenColor));
}

TTokenPainter::~TTokenPainter()
{
    FCanvas.setBrush(FSavedBrush);
    FCanvas.setPen(FSavedPen);
    FCanvas.setFont(FSavedFont);
}

void TTokenPainter::UseStyle(TFontStyles style)
{
    if (style == FStyle)
        return;
    FStyle = style;
    ApplyFontStyles(FFont, style);
    // The cell drawer is rebuilt for the new font only when the style changes.
    FCells.emplace(FFont);
}

void TTokenPainter::Token(const TTokenStyle &style, QStringView text)
{
    const qsizetype start = FConsumed;
    FConsumed += text.size();
    // Example: with FirstColumn 4, a 6-character token starting at character 2 shows its last 4
    // characters.
    if (FX >= FRight || FConsumed <= FArgs.FirstColumn)
        return;
    // A token straddling the first visible column shows from that column on.
    const QStringView shown = start >= FArgs.FirstColumn ? text : text.mid(FArgs.FirstColumn - start);
    if (shown.isEmpty())
        return;
    UseStyle(style.Style);
    // In a selected part, every token takes the selection's font colour.
    const TColor color = FArgs.Select ? FArgs.FontColor : style.Color;
    if (color != FPenColor) {
        FPenColor = color;
        FCanvas.setPen(ColorFromTColor(color));
    }
    const int width = int(shown.size()) * FArgs.CharWidth;
    // Whatever lies right of the rectangle is the next segment's to paint
    // (or off the window), so only the cells up to the right edge are drawn.
    const int cells = std::max(1, (FRight - FX + FArgs.CharWidth - 1) / std::max(1, FArgs.CharWidth));
    const QStringView drawn = shown.left(cells);
    FCanvas.fillRect(QRect(FX, FArgs.Rect.top(), int(drawn.size()) * FArgs.CharWidth, FArgs.ItemHeight),
                     FBackground);
    FCells->Draw(FCanvas, FX, FBaseline, FArgs.CharWidth, drawn);
    // FX advances by the whole token even when fewer cells were drawn, so later tokens fall past
    // the right edge and are skipped.
    FX += width;
}

void TTokenPainter::Fill()
{
    if (FX < FRight)
        FCanvas.fillRect(QRect(FX, FArgs.Rect.top(), FRight - FX, FArgs.ItemHeight), FBackground);
}
