/*
 * Draws its own rows in a parentless popup scroll area. FTopIndex is the first visible entry,
 * FShowItems the whole rows that fit and FItemIndex the highlight; the scroll bar mirrors
 * FTopIndex and is set with its signals blocked, so only a user drag of it reaches ScrollTo.
 * Choose and HidePopup close the window, and every close, the platform's own included, passes
 * hideEvent and OnClosed.
 */
#include "PopupList.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace {

const QColor HighlightBack(0x00, 0x00, 0x80); // navy
const QColor HighlightText(Qt::white);

} // namespace

// Without a parent and with Qt::Popup the list is its own top-level window. Tracking on window and
// viewport lets moves without a button highlight entries.
TPopupList::TPopupList() : QAbstractScrollArea(nullptr), FColor(palette().color(QPalette::Base))
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setMouseTracking(true);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TPopupList::ScrollTo);
}

// --- Properties ----------------------------------------------------------------------------

void TPopupList::SetItems(const QStringList &Value)
{
    // FTopIndex stays but UpdateScrollBar clamps it to the new entries.
    FItems = Value;
    FItemIndex = -1;
    UpdateScrollBar();
    viewport()->update();
}

void TPopupList::SetItemIndex(int Value)
{
    // -1 clears the highlight, other values outside the entries are ignored. An entry out of view
    // becomes the top row where it can: 20 entries, 5 shown, index 18 gives top 15.
    if (Value == FItemIndex || Value < -1 || Value >= Count())
        return;
    FItemIndex = Value;
    if (Value < FTopIndex || Value >= FTopIndex + FShowItems)
        FTopIndex = std::clamp(Value, 0, MaxTop());
    UpdateScrollBar();
    viewport()->update();
}

void TPopupList::SetItemHeight(int Value)
{
    if (Value == FItemHeight || Value <= 0)
        return;
    FItemHeight = Value;
    // The window is resized to the rows the old client height held at the new height plus one,
    // from 1 up to all entries: client 85 and height 20 give 5 rows. With no entries it still
    // keeps one row.
    int rows = viewport()->height() / Value + 1;
    rows = std::max(1, std::min(rows, Count()));
    resize(width(), rows * Value + FrameSize());
    UpdateScrollBar();
    viewport()->update();
}

void TPopupList::SetCtrl3D(bool Value)
{
    if (Value == FCtrl3D)
        return;
    FCtrl3D = Value;
    // The line width changes FrameSize, which PopupBounds and WindowWidthFor use.
    setFrameStyle(Value ? QFrame::Panel | QFrame::Sunken : QFrame::Box | QFrame::Plain);
    setLineWidth(Value ? 2 : 1);
    SetColor(palette().color(Value ? QPalette::Button : QPalette::Base));
}

void TPopupList::SetColor(const QColor &Value)
{
    if (Value != FColor) {
        FColor = Value;
        viewport()->update();
    }
}

// --- Opening and closing -------------------------------------------------------------------

int TPopupList::WindowWidthFor(int ClientWidth, int Height) const
{
    // The same test ShowPopup makes: frame 2, height 53 and 4 entries of 17 give 51 < 68, so the
    // scroll bar's width is added.
    const bool needsBar = Height - FrameSize() < Count() * FItemHeight;
    return ClientWidth + FrameSize() + (needsBar ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0);
}

void TPopupList::ShowPopup(const QRect &Bounds)
{
    const bool needsBar = Bounds.height() - FrameSize() < Count() * FItemHeight;
    // The scroll bar is set before the geometry so the viewport gets its final width; each opening
    // starts at the first entry and keeps the highlight.
    setVerticalScrollBarPolicy(needsBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setGeometry(Bounds);
    FTopIndex = 0;
    UpdateScrollBar();
    FShowing = true;
    show();
    raise();
    setFocus(Qt::PopupFocusReason);
}

bool TPopupList::HidePopup()
{
    // Tested before hiding, with the window's screen geometry.
    const bool overWindow = geometry().contains(QCursor::pos());
    hide();
    FShowing = false;
    return overWindow;
}

void TPopupList::hideEvent(QHideEvent *Event)
{
    QAbstractScrollArea::hideEvent(Event);
    FShowing = false;
    if (OnClosed)
        OnClosed(this);
}

// --- Scrolling -----------------------------------------------------------------------------

int TPopupList::MaxTop() const
{
    // Entries that do not fit: 20 entries and 5 rows give 15; no more entries than rows give 0.
    return std::max(0, Count() - FShowItems);
}

void TPopupList::UpdateScrollBar()
{
    // Only whole rows count: client 60 with entries 17 high gives 3. When all entries fit the list
    // shows from the first. Signals are blocked so setting the range and value does not call
    // ScrollTo back.
    const int clientHeight = viewport()->height();
    const bool needsBar = clientHeight < Count() * FItemHeight;
    FShowItems = clientHeight / FItemHeight;
    FTopIndex = needsBar ? std::clamp(FTopIndex, 0, MaxTop()) : 0;
    setVerticalScrollBarPolicy(needsBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    QScrollBar *bar = verticalScrollBar();
    const QSignalBlocker quiet(bar);
    bar->setRange(0, MaxTop());
    bar->setPageStep(std::max(1, FShowItems));
    bar->setSingleStep(1);
    bar->setValue(FTopIndex);
}

void TPopupList::ScrollTo(int Top)
{
    // Returning on an unchanged top keeps repeated calls from repainting.
    const int top = std::clamp(Top, 0, MaxTop());
    if (top == FTopIndex)
        return;
    FTopIndex = top;
    UpdateScrollBar();
    viewport()->update();
}

void TPopupList::resizeEvent(QResizeEvent *Event)
{
    QAbstractScrollArea::resizeEvent(Event);
    UpdateScrollBar();
}

void TPopupList::wheelEvent(QWheelEvent *Event)
{
    // One entry per wheel event, whatever the size of the turn.
    const int turn = Event->angleDelta().y();
    if (turn != 0)
        ScrollTo(FTopIndex + (turn > 0 ? -1 : 1));
    Event->accept();
}

// --- Mouse and keyboard --------------------------------------------------------------------

bool TPopupList::event(QEvent *Event)
{
    // While open the list receives the mouse wherever the pointer is; the
    // scroll area passes such events on only from its viewport, so the
    // ones that reach the window itself (outside it, on the frame) are
    // handled here.
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
        mousePressEvent(static_cast<QMouseEvent *>(Event));
        return true;
    case QEvent::MouseMove:
        mouseMoveEvent(static_cast<QMouseEvent *>(Event));
        return true;
    default:
        return QAbstractScrollArea::event(Event);
    }
}

void TPopupList::mouseMoveEvent(QMouseEvent *Event)
{
    // Mapped from the global point because moves also arrive through the window itself; outside
    // the entries' area the highlight stays. At y 40, entries 17 high and top 3, the entry is 2 +
    // 3 = 5.
    const QPoint pt = viewport()->mapFromGlobal(Event->globalPosition().toPoint());
    if (!viewport()->rect().contains(pt))
        return;
    const int index = pt.y() / FItemHeight + FTopIndex;
    if (index < Count() && index != FItemIndex) {
        FItemIndex = index;
        viewport()->update();
    }
}

void TPopupList::mousePressEvent(QMouseEvent *Event)
{
    const QPoint global = Event->globalPosition().toPoint();
    const bool inClient = viewport()->rect().contains(viewport()->mapFromGlobal(global));
    const bool outside = !geometry().contains(global);
    // A press on the frame closes nothing; the scroll bar handles its own.
    if (!inClient && !outside)
        return;
    // Chooses the entry the last move highlighted; the press point is not turned into a row.
    if (inClient)
        Choose();
    else
        HidePopup();
}

void TPopupList::Choose()
{
    // The choice is made on the list itself, by a click in it or a key, so
    // it does not depend on where the pointer is when the window goes.
    HidePopup();
    // Called after the window hid, so OnClosed has fired already; Selected is false when nothing
    // was highlighted, as with Return before any move.
    if (OnChange)
        OnChange(this, FItemIndex >= 0);
}

void TPopupList::keyPressEvent(QKeyEvent *Event)
{
    // Page keys move by the whole rows shown, at least 1; Escape closes without OnChange; other
    // keys are ignored and passed on.
    switch (Event->key()) {
    case Qt::Key_Up: MoveHighlight(FItemIndex - 1); break;
    case Qt::Key_Down: MoveHighlight(FItemIndex + 1); break;
    case Qt::Key_PageUp: MoveHighlight(FItemIndex - std::max(1, FShowItems)); break;
    case Qt::Key_PageDown: MoveHighlight(FItemIndex + std::max(1, FShowItems)); break;
    case Qt::Key_Home: MoveHighlight(0); break;
    case Qt::Key_End: MoveHighlight(Count() - 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: Choose(); break;
    case Qt::Key_Escape: HidePopup(); break;
    default: Event->ignore(); return;
    }
    Event->accept();
}

void TPopupList::MoveHighlight(int Value)
{
    if (Count() == 0)
        return;
    // From no highlight, Up gives -2 and lands on 0. With top 0 and 5 rows, moving to 7 scrolls
    // the top to 3.
    FItemIndex = std::clamp(Value, 0, Count() - 1);
    // Scroll no further than needed to show the whole entry.
    if (FItemIndex < FTopIndex)
        FTopIndex = FItemIndex;
    else if (FShowItems > 0 && FItemIndex >= FTopIndex + FShowItems)
        FTopIndex = FItemIndex - FShowItems + 1;
    UpdateScrollBar();
    viewport()->update();
}

// --- Painting ------------------------------------------------------------------------------

void TPopupList::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.setFont(font());
    // One row beyond FShowItems paints the partial row at the bottom; PaintRow skips rows that
    // start below the viewport.
    for (int row = 0; row <= FShowItems; ++row)
        PaintRow(painter, row);
}

void TPopupList::PaintRow(QPainter &Painter, int Row)
{
    const int top = Row * FItemHeight;
    if (top >= viewport()->height())
        return;
    const QRect rect(0, top, viewport()->width(), FItemHeight);
    const int index = FTopIndex + Row;
    const bool highlighted = index == FItemIndex && index < Count();
    const QColor back = highlighted ? HighlightBack : FColor;
    // The row is filled before OnDrawItem runs; rows past the last entry get only the background.
    Painter.fillRect(rect, back);
    if (index >= Count())
        return;
    Painter.setBrush(back);
    Painter.setPen(highlighted ? HighlightText : palette().color(QPalette::Text));
    if (OnDrawItem)
        OnDrawItem(this, Painter, index, rect);
    else
        Painter.drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, FItems[index]);
}
