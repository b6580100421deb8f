/*
 * The mouse helpers all go through SendMouse, which derives the button and held-button fields from
 * the event type. Picture grabs a widget once, and PixelAt then samples that image in widget pixel
 * coordinates.
 */
#pragma once
// Synthetic input and pixel reads for the control tests: events go straight
// to the widget, so a test sees exactly the handling of the control.

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

inline void SendMouse(QWidget *Widget, QEvent::Type Type, QPoint At, Qt::MouseButton Button = Qt::LeftButton)
{
    // On release no button remains held; a press or move reports the given button as held.
    const Qt::MouseButtons held = Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Button);
    const QPointF global = Widget->mapToGlobal(QPointF(At));
    // A move carries NoButton as its triggering button while the held mask still names the button,
    // so drag handling sees it pressed.
    QMouseEvent event(Type, QPointF(At), global, Type == QEvent::MouseMove ? Qt::NoButton : Button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(Widget, &event);
}

inline void Press(QWidget *Widget, QPoint At, Qt::MouseButton Button = Qt::LeftButton)
{
    SendMouse(Widget, QEvent::MouseButtonPress, At, Button);
}

inline void Move(QWidget *Widget, QPoint At, Qt::MouseButton Held = Qt::LeftButton)
{
    SendMouse(Widget, QEvent::MouseMove, At, Held);
}

inline void Release(QWidget *Widget, QPoint At, Qt::MouseButton Button = Qt::LeftButton)
{
    SendMouse(Widget, QEvent::MouseButtonRelease, At, Button);
}

inline void Enter(QWidget *Widget)
{
    // The pointer enters at local point (1, 1), with the matching global position.
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), Widget->mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(Widget, &event);
}

inline void Leave(QWidget *Widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(Widget, &event);
}

inline QImage Picture(QWidget *Widget)
{
    // Converting to RGB32 gives opaque 32-bit pixels whatever the grab's native format, so
    // compared colours differ only in RGB.
    return Widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QColor PixelAt(const QImage &Image, int X, int Y)
{
    // For images from Picture the alpha is 255, so the result compares equal to an opaque QColor.
    return QColor(Image.pixel(X, Y));
}
