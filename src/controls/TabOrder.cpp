#include "TabOrder.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

void CollectLayout(QLayout *Layout, QList<QWidget *> &Stops);

// A control that lays out its own children (a combo box, a spin box, a
// list) is one stop; a container is walked through its layout. A tab widget
// is its tab bar followed by its pages: as one stop it would take its
// pages' controls along wherever it moved.
void CollectWidget(QWidget *Widget, QList<QWidget *> &Stops)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(Widget)) {
        if (auto *bar = tabs->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly))
            Stops.append(bar);
        for (int i = 0; i < tabs->count(); ++i)
            CollectWidget(tabs->widget(i), Stops);
        return;
    }
    if (Widget->focusPolicy() & Qt::TabFocus)
        Stops.append(Widget);
    if (Widget->layout()) {
        CollectLayout(Widget->layout(), Stops);
    }
}

void CollectItem(QLayoutItem *Item, QList<QWidget *> &Stops)
{
    if (QWidget *widget = Item->widget())
        CollectWidget(widget, Stops);
    else if (QLayout *layout = Item->layout())
        CollectLayout(layout, Stops);
}

// A grid's items by row, then column; a form's by row, label first.
std::vector<int> ReadingOrder(QLayout *Layout)
{
    std::vector<std::tuple<int, int, int>> cells; // row, column, item index
    for (int i = 0; i < Layout->count(); ++i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        if (auto *grid = qobject_cast<QGridLayout *>(Layout)) {
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        } else if (auto *form = qobject_cast<QFormLayout *>(Layout)) {
            QFormLayout::ItemRole role = QFormLayout::LabelRole;
            form->getItemPosition(i, &row, &role);
            column = role == QFormLayout::LabelRole ? 0 : 1;
        } else {
            row = i;
        }
        cells.emplace_back(row, column, i);
    }
    std::sort(cells.begin(), cells.end());
    std::vector<int> order;
    for (const auto &cell : cells)
        order.push_back(std::get<2>(cell));
    auto *box = qobject_cast<QBoxLayout *>(Layout);
    if (box && (box->direction() == QBoxLayout::RightToLeft || box->direction() == QBoxLayout::BottomToTop))
        std::reverse(order.begin(), order.end());
    return order;
}

void CollectLayout(QLayout *Layout, QList<QWidget *> &Stops)
{
    for (int i : ReadingOrder(Layout))
        CollectItem(Layout->itemAt(i), Stops);
}

// Whether B is the first of STOPS after A in the focus chain already.
bool ComesNext(const QSet<QWidget *> &Stops, QWidget *A, QWidget *B)
{
    for (QWidget *w = A->nextInFocusChain(); w != A; w = w->nextInFocusChain()) {
        if (Stops.contains(w))
            return w == B;
    }
    return false;
}

} // namespace

void SetTabOrderByLayout(QWidget *Window)
{
    QList<QWidget *> stops;
    if (Window->layout())
        CollectLayout(Window->layout(), stops);
    // Only controls out of place move: a move also takes the widgets that
    // stand between in the chain elsewhere, and a button box, whose focus
    // goes on to its first button, must stay before its buttons.
    const QSet<QWidget *> set(stops.begin(), stops.end());
    for (qsizetype i = 1; i < stops.size(); ++i) {
        if (!ComesNext(set, stops[i - 1], stops[i]))
            QWidget::setTabOrder(stops[i - 1], stops[i]);
    }
}
