/*
 * Owns a TPopupList window and keeps its own copy of the entries and font, copying them into the
 * list on every Show. PopupBounds sizes the window from the list's entry height and frame and
 * keeps it on screen. FShowing tracks one opening: Hide, a choice in the list and a close by the
 * platform all clear it, and OnHide fires only when it was set, so once per opening. On a choice
 * OnHide fires before OnChange.
 */
#include "PopupControl.h"

#include "ControlUtils.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Moves BOUNDS so that it lies inside AREA where it can.
QRect KeptInside(QRect Bounds, const QRect &Area)
{
    // The right edge is checked after the left, so a rectangle wider than the area ends flush
    // right: area 0..99, bounds left -10 and 150 wide becomes left -50, right 99. The bottom wins
    // over the top in the same way.
    if (Bounds.left() < Area.left())
        Bounds.moveLeft(Area.left());
    if (Bounds.right() > Area.right())
        Bounds.moveRight(Area.right());
    if (Bounds.top() < Area.top())
        Bounds.moveTop(Area.top());
    if (Bounds.bottom() > Area.bottom())
        Bounds.moveBottom(Area.bottom());
    return Bounds;
}

} // namespace

TPopupControl::TPopupControl(QObject *parent)
    : QObject(parent), FPopupList(std::make_unique<TPopupList>()), FFont(FPopupList->font())
{
    FPopupList->OnClosed = [this](TPopupList *) { ListClosed(); };
}

// Cleared so nothing the list does while it is destroyed with this object reaches ListClosed.
TPopupControl::~TPopupControl()
{
    FPopupList->OnClosed = nullptr;
}

void TPopupControl::SetItems(const QStringList &Value)
{
    FItems = Value;
    FPopupList->SetItems(Value);
}

void TPopupControl::SetFont(const QFont &Value)
{
    FFont = Value;
    FPopupList->setFont(Value);
    FPopupList->SetItemHeight(QFontMetrics(Value).height() + 4);
}

QRect TPopupControl::PopupBounds(int Left, int Top, int ExtraWidth, bool AutoWidth, QWidget *ClipWindow,
                                 int MaxHeight, int Width) const
{
    const int frame = FPopupList->FrameSize();
    const int itemHeight = FPopupList->ItemHeight();
    // Whole entries only, with at least one and no more than all: frame 2, entries 17 high,
    // MaxHeight 200 gives 2 + 11*17 = 189; with 3 entries it shrinks to 53, with none it is 19.
    int height = frame + (MaxHeight / itemHeight) * itemHeight;
    height = std::max(std::min(height, frame + int(FItems.size()) * itemHeight), frame + itemHeight);
    if (AutoWidth) {
        // The entries' area gets the width; the window adds its frame.
        const QFontMetrics metrics(FFont);
        for (const QString &item : FItems)
            Width = std::max(Width, metrics.horizontalAdvance(item) + ExtraWidth + 8);
        // The width only grows; WindowWidthFor adds the frame and, when this height cannot hold
        // every entry, the scroll bar.
        Width = FPopupList->WindowWidthFor(Width, height);
    }
    const QRect bounds(Left, Top, Width, height);
    // A clip window wins over the screen; the screen is the one under the top-left corner, and
    // with none the bounds stay as computed.
    if (ClipWindow)
        return KeptInside(bounds, GlobalRect(*ClipWindow));
    if (const QScreen *screen = QGuiApplication::screenAt(QPoint(Left, Top)))
        return KeptInside(bounds, screen->availableGeometry());
    return bounds;
}

void TPopupControl::Show(int Left, int Top, int ExtraWidth, bool AutoWidth, QWidget *ClipWindow, int MaxHeight,
                         int Width)
{
    // Closing a previous opening first lets its OnHide fire.
    if (FShowing)
        Hide();
    FPopupList->SetItems(FItems);
    FPopupList->setFont(FFont);
    if (OnShow)
        OnShow(this);
    // The choice is passed on only when the owner listens; OnDrawItem is copied again on each
    // Show.
    FPopupList->OnChange = OnChange ? [this](TPopupList *, bool Selected) { ListChanged(Selected); }
                                    : TPopupList::TChangeEvent();
    FPopupList->OnDrawItem = OnDrawItem;
    FPopupList->ShowPopup(PopupBounds(Left, Top, ExtraWidth, AutoWidth, ClipWindow, MaxHeight, Width));
    FShowing = true;
}

void TPopupControl::Hide()
{
    // FShowing is cleared before the window hides, so the ListClosed that its hide triggers
    // returns at once. OnHide runs while the window is still up.
    const bool wasShowing = FShowing;
    FShowing = false;
    if (wasShowing && OnHide)
        OnHide(this);
    FPopupList->HidePopup();
}

void TPopupControl::ListChanged(bool Selected)
{
    // The list has already hidden by now, so OnHide came first; OnChange fires only when an entry
    // was highlighted.
    FShowing = false;
    if (Selected && OnChange)
        OnChange(this);
}

void TPopupControl::ListClosed()
{
    // Closed by a click, a key or the platform rather than by Hide.
    if (!FShowing)
        return;
    FShowing = false;
    if (OnHide)
        OnHide(this);
}
