#pragma once
// The small pictures the controls draw on themselves ("LEFTTABARROW",
// "RIGHTTABARROW", "TABCLOSE"), drawn as vectors so they stay sharp at any
// screen scale.

#include <QColor>
#include <QRect>

class QPainter;

enum class TTabButton { LeftArrow, RightArrow, Close };

// Draws BUTTON into the 16 x 16 square SQUARE in INK; HOT adds the rounded
// hover backdrop in BACKDROP.
void DrawTabButton(QPainter &Painter, const QRect &Square, TTabButton Button, const QColor &Ink,
                   bool Hot, const QColor &Backdrop);

// The filled downward triangle of a drop-down part, centred at CENTRE.
void DrawDropArrow(QPainter &Painter, const QPoint &Centre, const QColor &Ink);
