/*
 * Keeps its items in FItems, each with an alignment, the thickness it asks for and the thickness
 * it was last given. setGeometry carves the edges in the order top, bottom, left, right, then
 * gives the client items the remaining rectangle. The event filter turns outside resizes of the
 * widgets into invalidate calls, but not the moves setGeometry makes itself, which FArranging
 * marks. Thickness tells an outside resize from a layout cut by comparing the widget's size with
 * Given.
 */
#include "AlignLayout.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

TAlignLayout::TAlignLayout(QWidget *parent)
    : QLayout(parent)
{
    // No margins, so edge widgets touch the parent's borders.
    setContentsMargins(0, 0, 0, 0);
}

TAlignLayout::~TAlignLayout()
{
    // Deleting a QWidgetItem leaves its widget alive; only the layout items are freed.
    for (const TItem &item : std::as_const(FItems))
        delete item.Item;
}

void TAlignLayout::AddWidget(QWidget *widget, TAlign align)
{
    // The filter is installed so that a resize from outside lays the parent out again.
    addChildWidget(widget);
    FItems.append({new QWidgetItem(widget), align});
    widget->installEventFilter(this);
    invalidate();
}

int TAlignLayout::IndexOf(const QWidget *widget) const
{
    for (int i = 0; i < FItems.size(); ++i) {
        if (FItems[i].Item->widget() == widget)
            return i;
    }
    return -1;
}

TAlign TAlignLayout::Align(const QWidget *widget) const
{
    const int index = IndexOf(widget);
    return index < 0 ? alNone : FItems[index].Align;
}

void TAlignLayout::SetAlign(QWidget *widget, TAlign align)
{
    const int index = IndexOf(widget);
    if (index < 0) {
        AddWidget(widget, align);
    } else if (FItems[index].Align != align) {
        FItems[index].Align = align;
        // Given is reset to -1 so the next Thickness takes the widget's current size as its wish,
        // not as a cut from the old edge.
        FItems[index].Given = -1;
        invalidate();
    }
}

void TAlignLayout::PlaceAfter(QWidget *widget, const QWidget *anchor)
{
    const int index = IndexOf(widget);
    // Nothing to do when either widget is absent or the widget already sits right after the
    // anchor.
    if (index < 0 || IndexOf(anchor) < 0 || index == IndexOf(anchor) + 1)
        return;
    // The anchor's index is looked up again after the take, because removing an item in front of
    // it shifts it down by one.
    const TItem item = FItems.takeAt(index);
    FItems.insert(IndexOf(anchor) + 1, item);
    invalidate();
}

void TAlignLayout::addItem(QLayoutItem *item)
{
    // Items added through the QLayout interface fill the client area.
    FItems.append({item, alClient});
    if (QWidget *widget = item->widget())
        widget->installEventFilter(this);
}

QLayoutItem *TAlignLayout::itemAt(int index) const
{
    return index >= 0 && index < FItems.size() ? FItems[index].Item : nullptr;
}

QLayoutItem *TAlignLayout::takeAt(int index)
{
    if (index < 0 || index >= FItems.size())
        return nullptr;
    QLayoutItem *item = FItems.takeAt(index).Item;
    // The widget is handed back without the filter, so its later resizes no longer invalidate this
    // layout.
    if (QWidget *widget = item->widget())
        widget->removeEventFilter(this);
    return item;
}

QSize TAlignLayout::sizeHint() const
{
    QSize edges(0, 0);
    QSize client(0, 0);
    for (const TItem &item : FItems) {
        if (item.Item->isEmpty())
            continue;
        const QWidget *widget = item.Item->widget();
        // Edge widgets count with their present size rather than their hint, as setGeometry keeps
        // their own thickness. A 30-high top bar, a 20-high bottom bar and a 200 x 100 client hint
        // give 200 x 150.
        if (item.Align == alTop || item.Align == alBottom)
            edges.rheight() += widget ? widget->height() : item.Item->sizeHint().height();
        else if (item.Align == alLeft || item.Align == alRight)
            edges.rwidth() += widget ? widget->width() : item.Item->sizeHint().width();
        else if (item.Align == alClient)
            client = client.expandedTo(item.Item->sizeHint());
    }
    return edges + client;
}

QSize TAlignLayout::minimumSize() const
{
    // A zero minimum lets the parent shrink freely; setGeometry clamps the thicknesses to the room
    // instead.
    return {0, 0};
}

int TAlignLayout::Thickness(TItem &item)
{
    const bool across = item.Align == alTop || item.Align == alBottom;
    const QWidget *widget = item.Item->widget();
    // An item without a widget has no size of its own, so its hint stands.
    if (!widget)
        return across ? item.Item->sizeHint().height() : item.Item->sizeHint().width();
    const int own = across ? widget->height() : widget->width();
    // A size other than the one last given came from outside and becomes the new wish. A size
    // equal to Given is the layout's own cut and leaves Wanted alone, so a bar cut from 80 to 50
    // gets 80 back once the room grows.
    if (own != item.Given)
        item.Wanted = own;
    return item.Wanted;
}

void TAlignLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    QRect room = rect.marginsRemoved(contentsMargins());
    // Hides the resizes setGeometry causes from the event filter, which would otherwise invalidate
    // the layout again.
    FArranging = true;
    for (const TAlign edge : {alTop, alBottom, alLeft, alRight}) {
        for (TItem &item : FItems) {
            if (item.Align != edge || item.Item->isEmpty())
                continue;
            const bool across = edge == alTop || edge == alBottom;
            // Clamped to the room left: with 100 pixels of height, a 60-high top bar and a 60-high
            // bottom bar, the bottom one gets 40 and no height is left.
            const int size = std::clamp(Thickness(item), 0, across ? room.height() : room.width());
            item.Given = size;
            QRect place = room;
            if (edge == alTop) {
                place.setHeight(size);
                room.setTop(room.top() + size);
            } else if (edge == alBottom) {
                // room.bottom() is inclusive, hence the +1: with room rows 0 to 99 and size 40,
                // the place starts at row 60.
                place.setTop(room.bottom() + 1 - size);
                room.setBottom(room.bottom() - size);
            } else if (edge == alLeft) {
                place.setWidth(size);
                room.setLeft(room.left() + size);
            } else {
                place.setLeft(room.right() + 1 - size);
                room.setRight(room.right() - size);
            }
            item.Item->setGeometry(place);
        }
    }
    // Every visible client item gets the same rectangle, so several client widgets overlap.
    for (const TItem &item : std::as_const(FItems)) {
        if (item.Align == alClient && !item.Item->isEmpty())
            item.Item->setGeometry(room);
    }
    FArranging = false;
}

bool TAlignLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && !FArranging)
        invalidate();
    return QLayout::eventFilter(watched, event);
}

TAlignLayout *ParentAlignLayout(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return parent ? qobject_cast<TAlignLayout *>(parent->layout()) : nullptr;
}

void AlignInParent(QWidget *widget, TAlign align)
{
    if (TAlignLayout *layout = ParentAlignLayout(widget))
        layout->SetAlign(widget, align);
}
