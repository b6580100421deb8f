/*
 * Paints the tab-button and drop-arrow pictures at fixed offsets from a centre point, so their
 * size in logical pixels does not depend on the square. DrawTabButton saves and restores the
 * painter around its changes. It draws the optional hover backdrop, then strokes a chevron or a
 * cross with round caps.
 */
#include "ControlPictures.h"

#include <QPainter>
#include <QPolygonF>

namespace {

void DrawChevron(QPainter &Painter, const QRectF &r, bool PointsLeft)
{
    const qreal cx = r.center().x();
    const qreal cy = r.center().y();
    const qreal dir = PointsLeft ? -1.0 : 1.0;
    QPolygonF chevron;
    // Three points form a chevron 8 high, its tip 2 past the centre on the side it points to; dir
    // mirrors it for the left arrow.
    chevron << QPointF(cx - 1.5 * dir, cy - 4.0) << QPointF(cx + 2.0 * dir, cy)
            << QPointF(cx - 1.5 * dir, cy + 4.0);
    Painter.drawPolyline(chevron);
}

void DrawCross(QPainter &Painter, const QRectF &r)
{
    const QPointF c = r.center();
    Painter.drawLine(c + QPointF(-3.5, -3.5), c + QPointF(3.5, 3.5));
    Painter.drawLine(c + QPointF(-3.5, 3.5), c + QPointF(3.5, -3.5));
}

} // namespace

void DrawTabButton(QPainter &Painter, const QRect &Square, TTabButton Button, const QColor &Ink,
                   bool Hot, const QColor &Backdrop)
{
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(Square);
    if (Hot) {
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(Backdrop);
        // Inset by half a pixel so the antialiased rounded rectangle stays inside the square.
        Painter.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3.0, 3.0);
    }
    Painter.setBrush(Qt::NoBrush);
    Painter.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (Button == TTabButton::Close)
        DrawCross(Painter, r);
    else
        DrawChevron(Painter, r, Button == TTabButton::LeftArrow);
    Painter.restore();
}

void DrawDropArrow(QPainter &Painter, const QPoint &Centre, const QColor &Ink)
{
    Painter.save();
    // Antialiasing is off so the tiny triangle stays crisp: 5 pixels wide at row cy - 1, narrowing
    // to the centre column at cy + 1.
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setPen(Ink);
    Painter.setBrush(Ink);
    const int cx = Centre.x();
    const int cy = Centre.y();
    const QPoint triangle[3] = {{cx - 2, cy - 1}, {cx + 2, cy - 1}, {cx, cy + 1}};
    Painter.drawPolygon(triangle, 3);
    Painter.restore();
}
