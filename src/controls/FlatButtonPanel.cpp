/*
 * Lines up the panel's visible speed buttons (drop-downs included, as a subclass) and separators
 * in rows, left to right, and then fixes the panel's own height to fit those rows. A row breaks
 * when the next button would reach the right frame column, or after a button whose Wrap is set.
 * Setters, resizes, child events and the buttons themselves all go through RequestAlign. It aligns
 * only while ButtonAlign is set, and FCanAlign blocks re-entry from the move and resize events
 * that AlignButtons itself causes. Painting follows the same row pitch, FButtonHeight + 1, for the
 * grips and the lines between rows.
 */
#include "FlatButtonPanel.h"

#include "FlatSpeedButton.h"
#include "FlatSplitButton.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Rows start at this x when the grip shows. AlignButtons also wraps only once x has passed it, so
// the first button of a row is never moved to the next row, however wide it is.
constexpr int GripIndent = 14;

// One pixel is left without a grip so that a button does not cover the frame column.
int RowStart(bool Grip)
{
    return Grip ? GripIndent : 1;
}

} // namespace

TFlatButtonPanel::TFlatButtonPanel(QWidget *parent)
    : QWidget(parent),
      FColor(palette().color(QPalette::Window)),
      FFrameLight(palette().color(QPalette::Light)),
      FFrameShadow(palette().color(QPalette::Dark))
{
    resize(105, 105);
    // paintEvent fills the whole rect, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// --- Properties ----------------------------------------------------------------------------

void TFlatButtonPanel::SetColor(const QColor &Value)
{
    if (Value != FColor) {
        FColor = Value;
        update();
    }
}

void TFlatButtonPanel::SetFlat(bool Value)
{
    if (Value != FFlat) {
        FFlat = Value;
        update();
    }
}

void TFlatButtonPanel::SetFrame(bool Value)
{
    if (Value != FFrame) {
        FFrame = Value;
        update();
    }
}

void TFlatButtonPanel::SetButtonHeight(int Value)
{
    if (Value != FButtonHeight) {
        // Heights below 1 are stored as 1, so the row pitch stays positive and the paint loops
        // always advance.
        FButtonHeight = std::max(1, Value);
        RequestAlign();
        update();
    }
}

void TFlatButtonPanel::SetButtonAlign(bool Value)
{
    // Switching this off leaves the buttons where they are; switching it on aligns at once.
    if (Value != FButtonAlign) {
        FButtonAlign = Value;
        RequestAlign();
    }
}

void TFlatButtonPanel::SetFrameLight(const QColor &Value)
{
    if (Value != FFrameLight) {
        FFrameLight = Value;
        update();
    }
}

void TFlatButtonPanel::SetFrameShadow(const QColor &Value)
{
    if (Value != FFrameShadow) {
        FFrameShadow = Value;
        update();
    }
}

void TFlatButtonPanel::SetShowGrip(bool Value)
{
    if (Value != FShowGrip) {
        FShowGrip = Value;
        RequestAlign();
        update();
    }
}

// --- Aligning ------------------------------------------------------------------------------

void TFlatButtonPanel::RequestAlign()
{
    // FCanAlign is false only while AlignButtons runs. The setGeometry and setFixedHeight calls it
    // makes raise move and resize events that come back here, and those calls are dropped.
    if (FButtonAlign && FCanAlign)
        AlignButtons();
}

QList<QWidget *> TFlatButtonPanel::AlignedChildren() const
{
    QList<QWidget *> controls;
    // Hidden widgets and top-level windows are skipped. Children that are neither speed buttons
    // nor separators are left where they are.
    for (QObject *child : children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isHidden() || widget->isWindow())
            continue;
        if (qobject_cast<TFlatSpeedButton *>(widget) || qobject_cast<TFlatSplitButton *>(widget))
            controls.append(widget);
    }
    // Buttons placed at the same spot keep the order they were added in.
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget *a, const QWidget *b) {
        // Sorting by top, then left, makes the current positions the order. A button moved onto an
        // earlier row, or to the left of another, is placed ahead of it.
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    return controls;
}

void TFlatButtonPanel::AlignButtons()
{
    FCanAlign = false;
    const int start = RowStart(FShowGrip);
    int x = start;
    int y = 1;
    for (QWidget *control : AlignedChildren()) {
        // Example: with width 105, x 85 and a button 42 wide, 42 + 85 = 127 ≥ 104, so the button
        // starts a new row at x = start and y grows by FButtonHeight + 1.
        if (x > GripIndent && control->width() + x >= width() - 1) {
            x = start;
            y += FButtonHeight + 1;
        }
        // Each button keeps its width but takes the row height.
        control->setGeometry(x, y, control->width(), FButtonHeight);
        const auto *button = qobject_cast<TFlatSpeedButton *>(control);
        // Only speed buttons have Wrap, so a separator never forces a break.
        if (button && button->Wrap()) {
            x = start;
            y += FButtonHeight + 1;
        } else {
            x += control->width();
        }
    }
    // y is the top of the last row. Two rows of 36 give y = 38 and a height of 36 + 38 + 1 = 75.
    // With no buttons at all, the height is one row, 38.
    const int rowsHeight = FButtonHeight + y + 1;
    // The resizeEvent that setFixedHeight raises calls RequestAlign, which is still blocked at
    // this point.
    if (height() != rowsHeight || minimumHeight() != rowsHeight || maximumHeight() != rowsHeight)
        setFixedHeight(rowsHeight);
    FCanAlign = true;
}

void TFlatButtonPanel::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    RequestAlign();
}

bool TFlatButtonPanel::event(QEvent *Event)
{
    const bool result = QWidget::event(Event);
    // A button that was added, shown, hidden or removed changes the rows.
    switch (Event->type()) {
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
    case QEvent::LayoutRequest:
        RequestAlign();
        break;
    default:
        break;
    }
    return result;
}

// --- Painting ------------------------------------------------------------------------------

void TFlatButtonPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), FColor);
    // This is the same pitch AlignButtons steps y by, so each grip and line sits at a row.
    const int step = FButtonHeight + 1;
    if (FShowGrip)
        for (int y = 1; y < height(); y += step)
            PaintGrip(painter, QRect(4, y, 2, FButtonHeight));
    const QColor shadow = palette().color(QPalette::Dark);
    // The line fills the one-pixel gap above each row after the first. It starts at x 12, clear of
    // the grip.
    for (int y = FButtonHeight + 2; y < height(); y += step)
        painter.fillRect(12, y - 1, width() - 12, 1, shadow);
    if (FFrame) {
        // The frame is drawn last, light on the top and left, shadow on the bottom and right, over
        // the row lines.
        painter.fillRect(0, 0, width(), 1, FFrameLight);
        painter.fillRect(0, 0, 1, height(), FFrameLight);
        painter.fillRect(0, height() - 1, width(), 1, FFrameShadow);
        painter.fillRect(width() - 1, 0, 1, height(), FFrameShadow);
    }
}

void TFlatButtonPanel::PaintGrip(QPainter &Painter, const QRect &Grip) const
{
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    // When not flat, the grip is a raised bar: the shadow rect is offset by one pixel, leaving a
    // light edge at the top and left.
    if (!FFlat) {
        Painter.fillRect(Grip, light);
        Painter.fillRect(Grip.left() + 1, Grip.top() + 1, Grip.width() - 1, Grip.height() - 1, shadow);
        return;
    }
    const int bottom = Grip.top() + Grip.height();
    // Flat grips are 2×2 dots every 4 pixels, centred by half the remainder. A height of 36 starts
    // at the top and fits 9 dots; a height of 38 starts 1 pixel lower.
    for (int y0 = Grip.top() + (Grip.height() % 4) / 2; bottom >= y0 + 4; y0 += 4) {
        Painter.fillRect(Grip.left(), y0, 2, 2, shadow);
        Painter.fillRect(Grip.left() + 1, y0 + 1, 2, 2, light);
    }
}
