/*
 * Decides which allowed edge of the parent a dragged panel is over, and builds the matching
 * cursor. The cursor is a bar and arrow drawn for the left edge and turned a quarter turn per
 * site, with its hot spot at the arrow's tip.
 */
#include "XDockSites.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

std::optional<TXDockSite> DockHitTest(TXDockSites sites, const QRect &client, const QPoint &pos)
{
    const int l = client.left();
    const int t = client.top();
    // Right and bottom are one past the last pixel, so every band is half-open and exactly 50
    // pixels deep.
    const int r = l + client.width();
    const int b = t + client.height();
    const auto in = [&pos](int x0, int x1, int y0, int y1) {
        return pos.x() >= x0 && pos.x() < x1 && pos.y() >= y0 && pos.y() < y1;
    };
    const std::pair<TXDockSite, bool> bands[] = {
        {dsLeft, in(l, l + DockBand, t, b)},
        {dsTop, in(l, r, t, t + DockBand)},
        {dsRight, in(r - DockBand, r, t, b)},
        {dsBottom, in(l, r, b - DockBand, b)},
    };
    // At corners two bands overlap and the first allowed one wins. In a 400 by 300 client, the
    // point (20, 20) gives dsLeft if left is allowed, else dsTop.
    for (const auto &[site, hit] : bands) {
        if (hit && sites.Contains(site))
            return site;
    }
    return std::nullopt;
}

namespace {

constexpr int CursorSize = 32;

// A bar along the edge and an arrow pointing at it, drawn for the left edge
// and turned for the others.
QPixmap EdgeArrow(TXDockSite site)
{
    QPixmap picture(CursorSize, CursorSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(CursorSize / 2.0, CursorSize / 2.0);
    const qreal turns[] = {0, 90, 180, 270};
    // The turn is the site's index times 90 degrees about the picture's centre, clockwise on
    // screen.
    painter.rotate(turns[site]);
    painter.translate(-CursorSize / 2.0, -CursorSize / 2.0);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(Qt::black);
    painter.drawRect(QRectF(2.5, 4.5, 4, 23));
    const QPolygonF arrow{QPointF(9, 16), QPointF(17, 8), QPointF(17, 12.5), QPointF(28, 12.5),
                          QPointF(28, 19.5), QPointF(17, 19.5), QPointF(17, 24)};
    painter.drawPolygon(arrow);
    return picture;
}

} // namespace

QCursor DockCursor(std::optional<TXDockSite> hit)
{
    if (!hit)
        return QCursor(Qt::ArrowCursor);
    // The hot spot sits at the arrow's tip.
    const QPoint tips[] = {{9, 16}, {16, 9}, {23, 16}, {16, 23}};
    return QCursor(EdgeArrow(*hit), tips[*hit].x(), tips[*hit].y());
}
