/*
 * A bar between a docked panel and the rest of its parent that reports drags rather than resizing
 * anything itself. A left press starts tracking in parent coordinates with a line rubber band, and
 * each move keeps the bar clamped to the parent inset by FMinimum. The release removes the band
 * and passes the clamped move to OnSplit, which the panel turns into a new size. SetOrientation
 * switches thickness and cursor between the two directions.
 */
#include "XDockSplitter.h"

#include "AlignLayout.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

#include <algorithm>

TXDockSplitter::TXDockSplitter(QWidget *parent)
    : QWidget(parent)
{
    resize(Thickness, 100);
    setCursor(Qt::SplitHCursor);
    AlignInParent(this, alLeft);
}

TXDockSplitter::~TXDockSplitter() = default;

void TXDockSplitter::SetOrientation(TOrientation Value)
{
    FOrientation = Value;
    if (Value == sbHorizontal) {
        resize(Thickness, height());
        setCursor(Qt::SplitHCursor);
    } else {
        resize(width(), Thickness);
        setCursor(Qt::SplitVCursor);
    }
}

void TXDockSplitter::SetMinimum(int Value)
{
    if (Value == FMinimum)
        return;
    FMinimum = Value;
    const QWidget *parent = parentWidget();
    if (!parent)
        return;
    // The splitter is pulled back inside the minimum. Example: with minimum 30 in a parent 400
    // wide, a splitter 4 wide at x 10 moves to 30, and one at 380 moves to 366, so 30 pixels stay
    // on its right.
    const bool sideways = FOrientation == sbHorizontal;
    const int pos = sideways ? x() : y();
    const int size = sideways ? width() : height();
    const int room = sideways ? parent->width() : parent->height();
    int moved = pos;
    if (pos < FMinimum)
        moved = FMinimum;
    else if (room - (pos + size) < FMinimum)
        moved = room - FMinimum - size;
    if (moved != pos)
        move(sideways ? QPoint(moved, y()) : QPoint(x(), moved));
}

void TXDockSplitter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
}

QPoint TXDockSplitter::ParentPoint(const QPointF &Pos) const
{
    return mapToParent(Pos.toPoint());
}

QRect TXDockSplitter::TrackBar() const
{
    if (!FTracking)
        return {};
    const QRect here = geometry();
    const QPoint shift = FCurrent - FStart;
    // The track bar moves only along its own axis, however far the mouse strays across it.
    return FOrientation == sbHorizontal ? here.translated(shift.x(), 0) : here.translated(0, shift.y());
}

void TXDockSplitter::MoveBar(QPoint Point)
{
    // Clamping to FLimits keeps the reported move within the parent, less FMinimum on each side.
    FCurrent = QPoint(std::clamp(Point.x(), FLimits.left(), FLimits.right()),
                      std::clamp(Point.y(), FLimits.top(), FLimits.bottom()));
    FBar->setGeometry(TrackBar());
}

void TXDockSplitter::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton || !parentWidget())
        return;
    FTracking = true;
    // The limits are taken once per press, from the parent's size at that moment.
    FLimits = parentWidget()->rect().adjusted(FMinimum, FMinimum, -FMinimum, -FMinimum);
    FStart = ParentPoint(Event->position());
    FCurrent = FStart;
    // The bar lives in the parent, so it needs no place on the desktop.
    FBar = std::make_unique<QRubberBand>(QRubberBand::Line, parentWidget());
    FBar->setGeometry(TrackBar());
    FBar->show();
}

void TXDockSplitter::mouseMoveEvent(QMouseEvent *Event)
{
    if (FTracking)
        MoveBar(ParentPoint(Event->position()));
}

void TXDockSplitter::mouseReleaseEvent(QMouseEvent *Event)
{
    if (!FTracking || Event->button() != Qt::LeftButton)
        return;
    MoveBar(ParentPoint(Event->position()));
    FTracking = false;
    FBar.reset();
    // Both components are passed on; the panel uses X or Y according to its site.
    const QPoint moved = FCurrent - FStart;
    if (OnSplit)
        OnSplit(this, moved.x(), moved.y());
}
