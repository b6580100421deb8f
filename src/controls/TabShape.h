#pragma once
// The outline of one slanted tab and the room for its content. A tab is
// open on its baseline side (towards the page) and slanted on one end.

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>

class QPainter;

enum TGraphicTabPos { tpTop, tpBottom };
enum TGraphicTabStyle { tsLeft, tsRight };

struct TTabShape {
    // The closed outline for the fill and the open polyline for the pen,
    // for a tab spanning L..R and T..B (inclusive pixel edges).
    QList<QPoint> Fill;
    QList<QPoint> Outline;
};

TTabShape TabShapePoints(const QRect &Bounds, TGraphicTabPos Pos, TGraphicTabStyle Style);

// Fills the shape in FILLCOLOR without an outline, then draws the outline
// in PENCOLOR.
void DrawTabShape(QPainter &Painter, const QRect &Bounds, TGraphicTabPos Pos, TGraphicTabStyle Style,
                  const QColor &FillColor, const QColor &PenColor);

// Where a tab's caption or owner-drawn content goes: clear of the slant,
// whose width grows with the strip height STRIPHEIGHT.
QRect TabTextRect(const QRect &Bounds, int StripHeight, TGraphicTabStyle Style);
