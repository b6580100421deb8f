/*
 * Keeps the position clamped through every setter and steps it on mouse presses. A press picks the
 * half under the cursor, steps once, emits Stepped and starts FRepeat with the style's auto-repeat
 * threshold. Each timeout switches the timer to the repeat rate and steps again. A release, or
 * disabling the widget, stops the timer and clears FPressed, which the paint code reads to draw
 * the held arrow sunken.
 */
#include "UpDown.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

TUpDown::TUpDown(QWidget *parent)
    : QWidget(parent)
{
    // The arrows never take the keyboard focus, so clicking them leaves it where it was.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    connect(&FRepeat, &QTimer::timeout, this, &TUpDown::Repeat);
}

int TUpDown::Clamp(qint64 Value) const
{
    // Max is tested first, so limits the wrong way round end at Min. For example, Min 5, Max 3 and
    // value 4 go to 3, then to 5.
    if (Value > FMax)
        Value = FMax;
    if (Value < FMin)
        Value = FMin;
    // After both tests the value lies between two ints, so the cast loses nothing.
    return static_cast<int>(Value);
}

void TUpDown::SetMin(int Value)
{
    FMin = Value;
    FPosition = Clamp(FPosition);
}

void TUpDown::SetMax(int Value)
{
    FMax = Value;
    FPosition = Clamp(FPosition);
}

void TUpDown::SetPosition(int Value)
{
    FPosition = Clamp(Value);
}

void TUpDown::StepBy(int Count)
{
    // The product and sum are formed in 64 bits, so a huge increment clamps to a limit instead of
    // wrapping.
    SetPosition(Clamp(qint64(FPosition) + qint64(FIncrement) * Count));
}

int TUpDown::ArrowAt(const QPoint &point) const
{
    // An odd height gives the extra row to the lower arrow. With height 21 the upper arrow takes
    // rows 0 to 9, matching the halves paintEvent draws.
    return point.y() < height() / 2 ? 1 : -1;
}

void TUpDown::mousePressEvent(QMouseEvent *event)
{
    // Another button pressed during a hold is passed on, so the held arrow keeps its repeat.
    if (event->button() != Qt::LeftButton || FPressed != 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    FPressed = ArrowAt(event->position().toPoint());
    StepBy(FPressed);
    emit Stepped();
    FRepeat.start(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, this));
    update();
}

void TUpDown::Repeat()
{
    // Setting the interval on a running timer restarts it, so every later timeout comes at the
    // repeat rate.
    FRepeat.setInterval(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, this));
    StepBy(FPressed);
    emit Stepped();
}

void TUpDown::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || FPressed == 0) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    EndPress();
    emit Released();
}

void TUpDown::EndPress()
{
    FRepeat.stop();
    FPressed = 0;
    update();
}

void TUpDown::changeEvent(QEvent *event)
{
    // A press held while the arrows are disabled must not keep stepping.
    if (event->type() == QEvent::EnabledChange && !isEnabled() && FPressed != 0)
        EndPress();
    QWidget::changeEvent(event);
}

void TUpDown::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int upper = height() / 2;
    PaintArrow(painter, QRect(0, 0, width(), upper), 1);
    PaintArrow(painter, QRect(0, upper, width(), height() - upper), -1);
}

void TUpDown::PaintArrow(QPainter &painter, const QRect &half, int direction) const
{
    const bool down = FPressed == direction;
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.fillRect(half, palette().color(group, down ? QPalette::Mid : QPalette::Button));
    painter.setPen(palette().color(group, QPalette::Mid));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(half.adjusted(0, 0, -1, -1));
    const QColor ink = palette().color(group, QPalette::ButtonText);
    painter.setPen(ink);
    painter.setBrush(ink);
    // A held arrow's glyph shifts one pixel down and right so that it looks pressed.
    const QPoint c = half.center() + (down ? QPoint(1, 1) : QPoint(0, 0));
    // For the upper arrow tip is -2, which puts the apex 2 pixels above the centre and the base 1
    // pixel below. The lower arrow mirrors this.
    const int tip = direction > 0 ? -2 : 2;
    const QPoint triangle[3] = {{c.x() - 3, c.y() - tip / 2}, {c.x() + 3, c.y() - tip / 2}, {c.x(), c.y() + tip}};
    painter.drawPolygon(triangle, 3);
}
