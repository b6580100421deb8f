/*
 * Builds the corner points of a slanted tab from its bounds, position and style, then paints them.
 * The fill polygon and the outline polyline share their points, except that the outline's first
 * point is lifted one pixel off the baseline, so the open polyline leaves the page-side edge
 * unstroked. Points are moved to pixel centres before the antialiased drawing.
 */
#include "TabShape.h"

#include <QPainter>
#include <QPolygonF>

namespace {

// A point D pixels away from the tab's closed edge towards the baseline.
struct TEdges {
    int Base;  // the open edge on the page side
    int Far;   // the closed edge
    int Sign;  // +1 when the far edge is the top one
    // Y(0) is the closed edge, and each unit of D moves one pixel towards the baseline. On a top
    // tab Far is the top row and Sign +1 moves downward.
    int Y(int D) const { return Far + Sign * D; }
};

TEdges EdgesOf(const QRect &r, TGraphicTabPos Pos)
{
    const int top = r.top();
    // This is one past QRect::bottom(), so the baseline lies on the row just outside the bounds.
    const int bottom = r.top() + r.height();
    return Pos == tpTop ? TEdges{bottom, top, +1} : TEdges{top, bottom, -1};
}

QPolygonF PixelCentres(const QList<QPoint> &Points)
{
    QPolygonF polygon;
    for (const QPoint &p : Points)
        polygon << QPointF(p.x() + 0.5, p.y() + 0.5);
    return polygon;
}

} // namespace

TTabShape TabShapePoints(const QRect &Bounds, TGraphicTabPos Pos, TGraphicTabStyle Style)
{
    const int l = Bounds.left();
    const int r = Bounds.left() + Bounds.width();
    const int s = Bounds.height();
    const TEdges e = EdgesOf(Bounds, Pos);
    // Points from the baseline towards the closed edge, and is used to lift the outline's first
    // point by one pixel.
    const int towardsFar = -e.Sign;
    TTabShape shape;
    if (Style == tsLeft) {
        // The slant runs from the baseline at l to the closed edge at l + s + 2, so a taller tab
        // gets a wider slant. For example, a 20-pixel-high tab starting at x 0 reaches its top at
        // x 22. The right end gets a two-pixel bevel.
        shape.Fill = {{l, e.Base}, {l + s - 3, e.Y(3)}, {l + s + 2, e.Y(0)},
                      {r - 2, e.Y(0)}, {r, e.Y(2)}, {r, e.Base}};
        shape.Outline = shape.Fill;
        // For the left style the first outline point also moves one pixel right, which the right
        // style does not do.
        shape.Outline[0] = QPoint(l + 1, e.Base + towardsFar);
    } else {
        shape.Fill = {{l, e.Base}, {l, e.Y(2)}, {l + 2, e.Y(0)},
                      {r - s - 2, e.Y(0)}, {r - s + 3, e.Y(3)}, {r, e.Base}};
        shape.Outline = shape.Fill;
        shape.Outline[0] = QPoint(l, e.Base + towardsFar);
    }
    return shape;
}

void DrawTabShape(QPainter &Painter, const QRect &Bounds, TGraphicTabPos Pos, TGraphicTabStyle Style,
                  const QColor &FillColor, const QColor &PenColor)
{
    const TTabShape shape = TabShapePoints(Bounds, Pos, Style);
    Painter.save();
    // With points at pixel centres, a one-pixel pen covers whole pixels on straight runs, while
    // the slant is smoothed.
    Painter.setRenderHint(QPainter::Antialiasing, true);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(FillColor);
    // The fill goes first, so that the outline drawn next lies over its edge.
    Painter.drawPolygon(PixelCentres(shape.Fill));
    Painter.setBrush(Qt::NoBrush);
    Painter.setPen(QPen(PenColor, 1.0));
    Painter.drawPolyline(PixelCentres(shape.Outline));
    Painter.restore();
}

QRect TabTextRect(const QRect &Bounds, int StripHeight, TGraphicTabStyle Style)
{
    const int l = Bounds.left();
    const int t = Bounds.top();
    const int r = Bounds.left() + Bounds.width();
    const int b = Bounds.top() + Bounds.height();
    // The slant's side is moved in by StripHeight + 1, and the other sides by 2. For example,
    // bounds 100 wide at x 0, strip 20 and left style give text from x 21 to 98 inclusive.
    if (Style == tsLeft)
        return QRect(QPoint(l + StripHeight + 1, t + 2), QPoint(r - 2, b - 2));
    return QRect(QPoint(l + 2, t + 2), QPoint(r - StripHeight - 1, b - 2));
}
