// The mouse of TFormatEdit: selecting in stream and block mode (Alt),
// double-click word selection, gutter clicks that toggle marks, dragging the
// selection to move or copy it (Ctrl), automatic scrolling while the button
// is held at an edge, and the cursor shapes.
#include "FormatEdit.h"

#include "WordMoves.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// One set for all editors: only one control tracks the mouse at a time.
struct TMouseState {
    bool LeftButtonDown = false;
    bool DoubleClicked = false;
    bool InMouseMove = false;
    bool DraggingSelection = false;
    bool BlockSelecting = false;
    TPoint SelAnchor;
    TPoint SelEnd;
};
TMouseState Mouse;

QPoint PixelOf(const QMouseEvent *Event)
{
    const QPointF p = Event->position();
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

} // namespace

// --- Hit tests ------------------------------------------------------------------------

TPoint TFormatEdit::MouseToPoint(int X, int Y) const
{
    TPoint p = MouseToDropPoint(X, Y);
    // Snap to the nearest gap between characters.
    if (p.X < FWorkChars && (X - FLeftFrame) % FCharWidth >= FCharWidth / 2.0)
        ++p.X;
    return p;
}

TPoint TFormatEdit::MouseToDropPoint(int X, int Y) const
{
    const int line = std::min(std::max(0, Y / FItemHeight + FTopIndex), LineCount() - 1);
    const int column = std::min(std::max(0, (X - FLeftFrame) / FCharWidth + FLeftIndex), FWorkChars);
    return TPoint{column, line};
}

// --- Press --------------------------------------------------------------------------------

void TFormatEdit::mousePressEvent(QMouseEvent *event)
{
    Mouse.LeftButtonDown = event->button() == Qt::LeftButton;
    if (!Mouse.LeftButtonDown)
        return;
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    const QPoint at = PixelOf(event);
    if (at.x() < FLeftFrame) {
        Mouse.DoubleClicked = false;
        if (FCanMark)
            ToggleMark(MouseToPoint(at.x(), at.y()).Y);
        Mouse.LeftButtonDown = false;
        return;
    }
    PressInText(event);
}

void TFormatEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt reports the second press of a double-click as this event; it is
    // handled as a press that selects a word.
    if (event->button() == Qt::LeftButton)
        Mouse.DoubleClicked = true;
    mousePressEvent(event);
}

void TFormatEdit::PressInText(QMouseEvent *event)
{
    const QPoint at = PixelOf(event);
    // A double-click counts for the press that follows it only, wherever
    // that press lands.
    const bool wordSelect = Mouse.DoubleClicked;
    Mouse.DoubleClicked = false;
    Mouse.DraggingSelection = false;
    if (FSelected && !FSelBlock) {
        if (event->modifiers().testFlag(Qt::ShiftModifier)) {
            FCaretPoint = MouseToPoint(at.x(), at.y());
            FToPoint = TPoint{std::min(FCaretPoint.X, FLines->LineLength(FCaretPoint.Y)), FCaretPoint.Y};
            FSelected = !SamePoint(FFromPoint, FToPoint);
            RepaintAll();
            FireSelectionChange();
            PlaceCaret();
            Mouse.LeftButtonDown = false;
            return;
        }
        Mouse.DraggingSelection = PointInRange(FirstPoint(FFromPoint, FToPoint), LastPoint(FFromPoint, FToPoint),
                                               MouseToDropPoint(at.x(), at.y()));
    }
    if (Mouse.DraggingSelection)
        return;
    if (wordSelect) {
        SelectWordAt(at.x(), at.y());
        return;
    }
    FCaretPoint = MouseToPoint(at.x(), at.y());
    PlaceCaret();
    if (FSelected) {
        FFromPoint = FToPoint = FCaretPoint;
        FSelected = false;
        FSelBlock = false;
        RepaintAll();
    }
    FireSelectionChange();
    Mouse.SelAnchor = Mouse.SelEnd = FCaretPoint;
    Mouse.BlockSelecting = event->modifiers().testFlag(Qt::AltModifier);
    if (!Mouse.BlockSelecting) {
        Mouse.SelAnchor.X = std::min(Mouse.SelAnchor.X, FLines->LineLength(Mouse.SelAnchor.Y));
        Mouse.SelEnd.X = Mouse.SelAnchor.X;
    }
}

void TFormatEdit::SelectWordAt(int X, int Y)
{
    StopCaret();
    FCaretPoint = MouseToPoint(X, Y);
    int a = 0, b = 0;
    WordBounds(FLines->Strings(FCaretPoint.Y), FCaretPoint.X, a, b);
    if (a != b) {
        FFromPoint = TPoint{a, FCaretPoint.Y};
        FToPoint = TPoint{b, FCaretPoint.Y};
        FCaretPoint.X = b;
    } else {
        // No word here; an older, cleared selection must not come back.
        FFromPoint = FToPoint = FCaretPoint;
    }
    const bool hadSelection = FSelected;
    FSelected = !SamePoint(FFromPoint, FToPoint);
    FSelBlock = false;
    if (hadSelection)
        RepaintAll();
    else
        RepaintLines(FCaretPoint.Y, FCaretPoint.Y);
    FireSelectionChange();
    PlaceCaret();
    Mouse.LeftButtonDown = false;
}

// --- Move ---------------------------------------------------------------------------------

void TFormatEdit::mouseMoveEvent(QMouseEvent *event)
{
    if (Mouse.InMouseMove)
        return;
    const QPoint at = PixelOf(event);
    TrackMouse(at.x(), at.y());
}

void TFormatEdit::SetMouseCursor(int X, int Y)
{
    bool arrow = X < FLeftFrame;
    if (!arrow && FSelected && !FSelBlock)
        arrow = PointInRange(FirstPoint(FFromPoint, FToPoint), LastPoint(FFromPoint, FToPoint), MouseToDropPoint(X, Y));
    viewport()->setCursor(arrow ? Qt::ArrowCursor : Qt::IBeamCursor);
}

// One pass of the drag: the caret follows the mouse, the view moves by one
// column or line when the mouse is on an edge row or outside. True when the
// mouse is well inside the view, so that no further pass is needed.
bool TFormatEdit::DragPass(int X, int Y)
{
    StopCaret();
    TPoint caret = MouseToPoint(X, Y);
    if (caret.X < FLeftIndex)
        caret.X = std::max(0, FLeftIndex - 1);
    else if (caret.X > FLeftIndex + FShowChars - 1)
        caret.X = std::min(FWorkChars, FLeftIndex + FShowChars);
    if (caret.Y <= FTopIndex)
        caret.Y = std::max(0, FTopIndex - 1);
    else if (caret.Y >= FTopIndex + FShowItems - 1)
        caret.Y = std::min(LineCount() - 1, FTopIndex + FShowItems);
    FCaretPoint = caret;
    if (MakeCaretVisible()) {
        RepaintAll();
        SetScrollRanges();
    }
    if (!Mouse.DraggingSelection)
        ExtendMouseSelection();
    PlaceCaret();
    const TPoint p = MouseToPoint(X, Y);
    return FLeftIndex <= p.X && p.X <= FLeftIndex + FShowChars - 1 && FTopIndex < p.Y
        && p.Y < FTopIndex + FShowItems - 1;
}

void TFormatEdit::ExtendMouseSelection()
{
    const TPoint old = Mouse.SelEnd;
    Mouse.SelEnd = FCaretPoint;
    if (!Mouse.BlockSelecting)
        Mouse.SelEnd.X = std::min(Mouse.SelEnd.X, FLines->LineLength(Mouse.SelEnd.Y));
    FFromPoint = Mouse.SelAnchor;
    FToPoint = Mouse.SelEnd;
    FSelected = !SamePoint(FFromPoint, FToPoint);
    FSelBlock = Mouse.BlockSelecting;
    if (SamePoint(old, Mouse.SelEnd))
        return;
    const std::array<int, 3> rows{Mouse.SelEnd.Y, Mouse.SelAnchor.Y, old.Y};
    const std::array<int, 2> ends{Mouse.SelEnd.Y, old.Y};
    if (Mouse.BlockSelecting)
        RepaintLines(MinOf(rows), MaxOf(rows));
    else
        RepaintLines(MinOf(ends), MaxOf(ends));
    FireSelectionChange();
}

void TFormatEdit::TrackMouse(int X, int Y)
{
    Mouse.InMouseMove = true;
    QPointer<TFormatEdit> self(this);
    while (Mouse.LeftButtonDown && !DragPass(X, Y)) {
        // At an edge the passes go on while the button is held, yielding to
        // the event loop so that a release ends them.
        if (!QGuiApplication::mouseButtons().testFlag(Qt::LeftButton))
            break;
        const TPoint p = MouseToPoint(X, Y);
        if (p.Y == FTopIndex || p.Y + 1 == FTopIndex + FShowItems)
            Delay(20);
        else
            QCoreApplication::processEvents();
        if (!self)
            break;
        const QPoint now = viewport()->mapFromGlobal(QCursor::pos());
        X = now.x();
        Y = now.y();
    }
    Mouse.InMouseMove = false;
    if (self && !Mouse.LeftButtonDown)
        SetMouseCursor(X, Y);
}

// --- Release ------------------------------------------------------------------------------

void TFormatEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (!Mouse.LeftButtonDown || event->button() != Qt::LeftButton)
        return;
    Mouse.LeftButtonDown = false;
    if (Mouse.DraggingSelection) {
        viewport()->setCursor(Qt::IBeamCursor);
        const QPoint at = PixelOf(event);
        const TPoint p = MouseToPoint(at.x(), at.y());
        if (PointInRange(FirstPoint(FFromPoint, FToPoint), LastPoint(FFromPoint, FToPoint), p)) {
            // A click into the selection removes it and leaves the caret where it was.
            FSelected = false;
            FSelBlock = false;
        } else {
            if (event->modifiers() == Qt::ControlModifier)
                CopySelText(FCaretPoint);
            else
                MoveSelText(FCaretPoint);
            Mouse.DraggingSelection = false;
        }
    }
    if (MakeCaretVisible() || Mouse.DraggingSelection) {
        StopCaret();
        RepaintAll();
        SetScrollRanges();
        PlaceCaret();
        FireSelectionChange();
    }
    Mouse.DraggingSelection = false;
}
