/*
 * Lays out and paints the grip strip of a docked panel. DockGrip computes, in the panel's own
 * coordinates, a 10 by 10 close button, the 12-pixel drag area and one or two bars running along
 * the strip. PaintDockGrip draws that result over a background the caller has filled, using raised
 * lines or embossed dots for both bars and button. The helpers above it only draw, and all
 * positions come from DockGrip.
 */
#include "XDockGrip.h"

#include <QPainter>
#include <QPalette>

namespace {

// A rectangle from its corner pixels, both included.
QRect Span(int x1, int y1, int x2, int y2)
{
    // A QRect built from two points includes both corners, so Span(1, 0, 10, 9) is 10 by 10
    // pixels.
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

// Light on the left and top edges and dark on the right and bottom makes the bar look raised.
void RaisedBar(QPainter &painter, const QRect &bar, const QPalette &palette)
{
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(bar.topLeft(), bar.bottomLeft());
    painter.drawLine(bar.topLeft(), bar.topRight());
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawLine(bar.topRight(), bar.bottomRight());
    painter.drawLine(bar.bottomLeft(), bar.bottomRight());
}

// Embossed dots every 4 pixels along the bar, centred in its length.
void DottedBar(QPainter &painter, const QRect &bar, const QPalette &palette)
{
    // A bar taller than wide runs down the strip, so its dots step along y; otherwise they step
    // along x.
    const bool vertical = bar.height() > bar.width();
    const int start = vertical ? bar.top() : bar.left();
    const int end = vertical ? bar.bottom() : bar.right();
    const int length = end - start + 1;
    // The first dot is shifted by half the remainder of length modulo 4 to centre the row, and a
    // dot is placed only while p + 2 stays below the end. Example: a vertical bar from y 12 to 40
    // has length 29, remainder 1, offset 0, and gets dots at 12, 16, ... 36; 40 is skipped because
    // 42 is not below 40.
    for (int p = start + (length % 4) / 2; p + 2 < end; p += 4) {
        const QPoint dot = vertical ? QPoint(bar.left(), p) : QPoint(p, bar.top());
        // The light square goes down first, one pixel lower right, so the dark square painted over
        // it leaves only a highlight on that side.
        painter.fillRect(QRect(dot + QPoint(1, 1), QSize(2, 2)), palette.color(QPalette::Light));
        painter.fillRect(QRect(dot, QSize(2, 2)), palette.color(QPalette::Dark));
    }
}

void Cross(QPainter &painter, const QRect &box, const QColor &ink)
{
    painter.setPen(ink);
    // Both diagonals are inset 2 pixels from the corners of the box.
    painter.drawLine(box.left() + 2, box.top() + 2, box.right() - 2, box.bottom() - 2);
    painter.drawLine(box.right() - 2, box.top() + 2, box.left() + 2, box.bottom() - 2);
}

void RaisedCloseButton(QPainter &painter, const QRect &box, const QPalette &palette)
{
    // Light top and left lines, plus a dark inner line and a button-text outer line at the right
    // and bottom, give a raised button.
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawLine(box.right() - 1, box.top() + 1, box.right() - 1, box.bottom() - 1);
    painter.drawLine(box.left() + 1, box.bottom() - 1, box.right() - 1, box.bottom() - 1);
    painter.setPen(palette.color(QPalette::ButtonText));
    painter.drawLine(box.topRight(), box.bottomRight());
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    Cross(painter, box, palette.color(QPalette::ButtonText));
}

void FlatCloseButton(QPainter &painter, const QRect &box, const QPalette &palette)
{
    painter.setPen(palette.color(QPalette::Light));
    // Two outlines one pixel apart, the dark one drawn over the light one, give an engraved frame.
    painter.drawRect(box.adjusted(1, 1, 0, 0));
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    Cross(painter, box, palette.color(QPalette::Dark));
}

} // namespace

TXDockGrip DockGrip(TXDockOrientation orientation, TXDockStyle style, bool closeButton, QSize size)
{
    const int w = size.width();
    const int h = size.height();
    TXDockGrip grip;
    // Bars[0]'s span across the strip comes from this table: a single bar covers 4 to 6, the first
    // of two covers 3 to 5, and the second always covers 6 to 8.
    grip.BarCount = style == dsDouble ? 2 : 1;
    const int across[2][2] = {{4, 6}, {3, 5}};
    const int *first = across[grip.BarCount - 1];
    // doHorz means docked at the top or bottom. The strip is then the left 12 columns, and a close
    // button takes rows 0 to 9 at its top, so the drag area and bars start at row 12.
    if (orientation == doHorz) {
        const int top = closeButton ? 12 : 0;
        if (closeButton)
            grip.CloseButton = Span(1, 0, 10, 9);
        grip.Area = Span(0, top, 11, h - 1);
        grip.Bars[0] = Span(first[0], top, first[1], h - 1);
        // Bars[1] is filled in whatever the style; only BarCount decides whether it is drawn.
        grip.Bars[1] = Span(6, top, 8, h - 1);
        grip.Strip = QMargins(DockStripThickness, 0, 0, 0);
    } else {
        // Along a top strip the drag area stops before the close button: with width 185 it ends at
        // column 173 with a button, and at 184, the last column, without one.
        const int right = w - 12 + (closeButton ? 0 : 11);
        if (closeButton)
            grip.CloseButton = Span(w - 10, 1, w - 1, 10);
        grip.Area = Span(0, 0, right, 11);
        grip.Bars[0] = Span(0, first[0], right, first[1]);
        grip.Bars[1] = Span(0, 6, right, 8);
        grip.Strip = QMargins(0, DockStripThickness, 0, 0);
    }
    return grip;
}

void PaintDockGrip(QPainter &painter, const TXDockGrip &grip, bool flat, const QPalette &palette)
{
    // A grip made without a close button keeps a null rectangle, so no button is drawn.
    if (!grip.CloseButton.isNull()) {
        if (flat)
            FlatCloseButton(painter, grip.CloseButton, palette);
        else
            RaisedCloseButton(painter, grip.CloseButton, palette);
    }
    for (int i = 0; i < grip.BarCount; ++i) {
        if (flat)
            DottedBar(painter, grip.Bars[i], palette);
        else
            RaisedBar(painter, grip.Bars[i], palette);
    }
}
