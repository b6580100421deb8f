#pragma once
// The mouse of a person, for scripts: Qt mouse events sent to a
// TFormatEdit's viewport at character cells given by line and column
// (0-based). A cell is hit on its left or right half, which decides the gap
// the caret snaps to.

#include "FormatEdit.h"

#include <QEvent>
#include <QPoint>

namespace CellMouse {

enum class THalf { Left, Right };

// Whether the whole cell is in view.
bool InView(const TFormatEdit &Edit, TPoint Cell);
// Moves the view through its scroll bars, as a person would, until the
// cell is in view; the caret and the selection stay.
void ScrollIntoView(TFormatEdit &Edit, TPoint Cell);
// The viewport pixel in the middle of the cell's half, with the view as it stands.
QPoint Pixel(const TFormatEdit &Edit, TPoint Cell, THalf Half);

// One press, move or release at viewport pixel AT; a move holds BUTTON down.
void Send(TFormatEdit &Edit, QEvent::Type Type, QPoint At, Qt::KeyboardModifiers Mods = Qt::NoModifier,
          Qt::MouseButton Button = Qt::LeftButton);
// COUNT clicks of the left button in a row (2: a double-click, 3: a triple click).
void Click(TFormatEdit &Edit, QPoint At, Qt::KeyboardModifiers Mods, int Count = 1);
// Press at FROM, moves in STEPS even steps, release at TO.
void Drag(TFormatEdit &Edit, QPoint From, QPoint To, Qt::KeyboardModifiers Mods, int Steps = 8);

} // namespace CellMouse
