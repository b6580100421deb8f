/*
 * Drives a TFormatEdit with synthetic mouse events aimed at character cells. Pixel turns a cell
 * and a half into a viewport point from the editor's current left and top index, character width
 * and item height. A caller therefore checks InView and calls ScrollIntoView before taking a
 * pixel. Send builds each event with the button and held buttons that its type needs and delivers
 * it straight to the viewport. Click and Drag are sequences of Send.
 */
#include "CellMouse.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

namespace CellMouse {

bool InView(const TFormatEdit &Edit, TPoint Cell)
{
    return Cell.X >= Edit.LeftIndex() && Cell.X < Edit.LeftIndex() + Edit.ShowChars() && Cell.Y >= Edit.TopIndex()
        && Cell.Y < Edit.TopIndex() + Edit.ShowItems();
}

void ScrollIntoView(TFormatEdit &Edit, TPoint Cell)
{
    const auto scroll = [](QScrollBar *Bar, int First, int Shown, int Index) {
        // Scrolls only as far as needed: a cell before the first shown one becomes the first, and
        // one past the last shown becomes the last; with First 10, Shown 20 and Index 35 the bar
        // goes to 16.
        if (Index < First)
            Bar->setValue(Index);
        else if (Index >= First + Shown)
            Bar->setValue(Index - Shown + 1);
    };
    scroll(Edit.horizontalScrollBar(), Edit.LeftIndex(), Edit.ShowChars(), Cell.X);
    scroll(Edit.verticalScrollBar(), Edit.TopIndex(), Edit.ShowItems(), Cell.Y);
}

QPoint Pixel(const TFormatEdit &Edit, TPoint Cell, THalf Half)
{
    const int w = Edit.CharWidth();
    // A quarter of the width in from the chosen edge: with w 8 the left half is hit at 2 and the
    // right half at 5.
    const int inCell = Half == THalf::Left ? w / 4 : w - 1 - w / 4;
    return QPoint(Edit.LeftFrame() + (Cell.X - Edit.LeftIndex()) * w + inCell,
                  (Cell.Y - Edit.TopIndex()) * Edit.ItemHeight() + Edit.ItemHeight() / 2);
}

void Send(TFormatEdit &Edit, QEvent::Type Type, QPoint At, Qt::KeyboardModifiers Mods, Qt::MouseButton Button)
{
    QWidget *viewport = Edit.viewport();
    // A release reports no button held, while a press, double-click or move reports Button as
    // held; only a move names no triggering button.
    const Qt::MouseButtons held = Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Button);
    const Qt::MouseButton button = Type == QEvent::MouseMove ? Qt::NoButton : Button;
    QMouseEvent event(Type, QPointF(At), QPointF(viewport->mapToGlobal(At)), button, held, Mods);
    QApplication::sendEvent(viewport, &event);
}

void Click(TFormatEdit &Edit, QPoint At, Qt::KeyboardModifiers Mods, int Count)
{
    for (int i = 1; i <= Count; ++i) {
        // The second press of a double-click comes as an event of its own.
        Send(Edit, i == 2 ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, At, Mods);
        Send(Edit, QEvent::MouseButtonRelease, At, Mods);
    }
}

void Drag(TFormatEdit &Edit, QPoint From, QPoint To, Qt::KeyboardModifiers Mods, int Steps)
{
    Send(Edit, QEvent::MouseButtonPress, From, Mods);
    for (int i = 1; i <= Steps; ++i)
        Send(Edit, QEvent::MouseMove, From + (To - From) * i / Steps, Mods);
    Send(Edit, QEvent::MouseButtonRelease, To, Mods);
}

} // namespace CellMouse
