/*
 * Paints the separator as a dark and a light line of 1 pixel each at the centre, inset 2 pixels
 * top and bottom. Like the speed buttons, it asks a parent panel to realign when moved or resized.
 */
#include "FlatSplitButton.h"

#include "FlatButtonPanel.h"

#include <QPainter>

TFlatSplitButton::TFlatSplitButton(QWidget *parent) : QWidget(parent)
{
    resize(5, 36);
}

void TFlatSplitButton::SetDownColor(const QColor &Value)
{
    if (Value != FDownColor) {
        FDownColor = Value;
        update();
    }
}

void TFlatSplitButton::SetUpColor(const QColor &Value)
{
    if (Value != FUpColor) {
        FUpColor = Value;
        update();
    }
}

void TFlatSplitButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int x = width() / 2;
    const int lineHeight = height() - 4;
    // At heights of 4 or less, nothing is drawn.
    if (lineHeight <= 0)
        return;
    // For width 5, x is 2: the dark line is at 1 and the light line at 2.
    painter.fillRect(x - 1, 2, 1, lineHeight, FDownColor);
    painter.fillRect(x, 2, 1, lineHeight, FUpColor);
}

void TFlatSplitButton::moveEvent(QMoveEvent *Event)
{
    QWidget::moveEvent(Event);
    RealignPanel();
}

void TFlatSplitButton::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    RealignPanel();
}

void TFlatSplitButton::RealignPanel()
{
    if (auto *panel = qobject_cast<TFlatButtonPanel *>(parentWidget()))
        panel->RequestAlign();
}
