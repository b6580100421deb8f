// The mouse of TFormatEdit: selecting in stream and block mode (Alt),
// double-click word selection, triple-click line selection, gutter clicks
// that toggle marks, dragging the selection to move or copy it (Ctrl),
// automatic scrolling while the button is held at an edge, and the cursor
// shapes.
#include "FormatEdit.h"

#include "WordMoves.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace {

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

bool TFormatEdit::CellInSelection(TPoint Cell) const
{
    if (!Sel().Selected || Sel().Block)
        return false;
    const TPoint start = FirstPoint(Sel().From, Sel().To);
    const TPoint stop = LastPoint(Sel().From, Sel().To);
    if (Cell.Y < start.Y || Cell.Y > stop.Y)
        return false;
    return (Cell.Y > start.Y || Cell.X >= start.X) && (Cell.Y < stop.Y || Cell.X < stop.X);
}

// --- Press --------------------------------------------------------------------------------

void TFormatEdit::mousePressEvent(QMouseEvent *event)
{
    FDoc.BreakTypingRun();
    FMouse.LeftButtonDown = event->button() == Qt::LeftButton;
    if (!FMouse.LeftButtonDown)
        return;
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    const QPoint at = PixelOf(event);
    if (at.x() < FLeftFrame) {
        FMouse.DoubleClicked = false;
        if (FCanMark)
            ToggleMark(MouseToPoint(at.x(), at.y()).Y);
        FMouse.LeftButtonDown = false;
        return;
    }
    if (OnCtrlClick && event->modifiers() == Qt::ControlModifier) {
        FMouse.DoubleClicked = false;
        FMouse.LeftButtonDown = false;
        PlaceCaretAt(MouseToPoint(at.x(), at.y()));
        OnCtrlClick(this, Sel().Caret);
        return;
    }
    PressInText(event);
}

void TFormatEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt reports the second press of a double-click as this event; it is
    // handled as a press that selects a word.
    if (event->button() == Qt::LeftButton)
        FMouse.DoubleClicked = true;
    mousePressEvent(event);
}

void TFormatEdit::PressInText(QMouseEvent *event)
{
    const QPoint at = PixelOf(event);
    // A double-click counts for the press that follows it only, wherever
    // that press lands; a third press soon after it and near it selects the line.
    const bool wordSelect = FMouse.DoubleClicked;
    const bool lineSelect = !wordSelect && !FMouse.TripleClickUntil.hasExpired()
        && (at - FMouse.DoubleClickAt).manhattanLength() < QApplication::startDragDistance();
    FMouse.DoubleClicked = false;
    FMouse.TripleClickUntil = QDeadlineTimer();
    FMouse.PressedInSelection = false;
    FMouse.DraggingSelection = false;
    if (lineSelect) {
        SelectLineAt(MouseToPoint(at.x(), at.y()).Y);
        return;
    }
    // Shift extends a stream selection, or starts one at the caret.
    if (event->modifiers().testFlag(Qt::ShiftModifier) && !(Sel().Selected && Sel().Block)) {
        if (!Sel().Selected)
            Sel().From = TPoint{std::min(Sel().Caret.X, FDoc.Lines().LineLength(Sel().Caret.Y)), Sel().Caret.Y};
        Sel().Block = false;
        Sel().Caret = MouseToPoint(at.x(), at.y());
        Sel().To = TPoint{std::min(Sel().Caret.X, FDoc.Lines().LineLength(Sel().Caret.Y)), Sel().Caret.Y};
        Sel().Selected = !SamePoint(Sel().From, Sel().To);
        RepaintAll();
        Notify();
        PlaceCaret();
        FMouse.LeftButtonDown = false;
        return;
    }
    if (Sel().Selected && !Sel().Block) {
        // A press on a selected cell may start dragging the selection; it
        // only does once the mouse moves far enough (TrackMouse).
        if (CellInSelection(MouseToDropPoint(at.x(), at.y()))) {
            FMouse.PressedInSelection = true;
            FMouse.PressAt = at;
            FMouse.CaretBeforeDrag = Sel().Caret;
            return;
        }
    }
    if (wordSelect) {
        FMouse.DoubleClickAt = at;
        FMouse.TripleClickUntil = QDeadlineTimer(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        SelectWordAt(at.x(), at.y());
        return;
    }
    PlaceCaretAt(MouseToPoint(at.x(), at.y()));
    FMouse.SelAnchor = FMouse.SelEnd = Sel().Caret;
    FMouse.BlockSelecting = event->modifiers().testFlag(Qt::AltModifier);
    if (!FMouse.BlockSelecting) {
        FMouse.SelAnchor.X = std::min(FMouse.SelAnchor.X, FDoc.Lines().LineLength(FMouse.SelAnchor.Y));
        FMouse.SelEnd.X = FMouse.SelAnchor.X;
    }
}

void TFormatEdit::PlaceCaretAt(TPoint Caret)
{
    Sel().Caret = Caret;
    PlaceCaret();
    if (Sel().Selected) {
        Sel().Clear();
        RepaintAll();
    }
    Notify();
}

void TFormatEdit::SelectWordAt(int X, int Y)
{
    const TPoint caret = MouseToPoint(X, Y);
    int a = 0, b = 0;
    WordBounds(FDoc.Lines().Strings(caret.Y), caret.X, a, b);
    // No word here: an older, cleared selection must not come back.
    if (a == b)
        SelectByMouse(caret, caret);
    else
        SelectByMouse(TPoint{a, caret.Y}, TPoint{b, caret.Y});
}

void TFormatEdit::SelectLineAt(int Y)
{
    // The line with its line break; the last line has none.
    const TPoint stop = Y + 1 < LineCount() ? TPoint{0, Y + 1} : TPoint{FDoc.Lines().LineLength(Y), Y};
    SelectByMouse(TPoint{0, Y}, stop);
}

void TFormatEdit::SelectByMouse(TPoint From, TPoint To)
{
    StopCaret();
    const bool hadSelection = Sel().Selected;
    Sel().From = From;
    Sel().To = Sel().Caret = To;
    Sel().Selected = !SamePoint(From, To);
    Sel().Block = false;
    if (hadSelection || From.Y != To.Y)
        RepaintAll();
    else
        RepaintLines(To.Y, To.Y);
    Notify();
    PlaceCaret();
    FMouse.LeftButtonDown = false;
}

// --- Move ---------------------------------------------------------------------------------

void TFormatEdit::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = PixelOf(event);
    TrackMouse(at.x(), at.y());
}

void TFormatEdit::SetMouseCursor(int X, int Y)
{
    const bool arrow = X < FLeftFrame || CellInSelection(MouseToDropPoint(X, Y));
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
    Sel().Caret = caret;
    if (MakeCaretVisible()) {
        RepaintAll();
        SetScrollRanges();
    }
    if (!FMouse.DraggingSelection)
        ExtendMouseSelection();
    PlaceCaret();
    const TPoint p = MouseToPoint(X, Y);
    return FLeftIndex <= p.X && p.X <= FLeftIndex + FShowChars - 1 && FTopIndex < p.Y
        && p.Y < FTopIndex + FShowItems - 1;
}

void TFormatEdit::ExtendMouseSelection()
{
    const TPoint old = FMouse.SelEnd;
    FMouse.SelEnd = Sel().Caret;
    if (!FMouse.BlockSelecting)
        FMouse.SelEnd.X = std::min(FMouse.SelEnd.X, FDoc.Lines().LineLength(FMouse.SelEnd.Y));
    Sel().From = FMouse.SelAnchor;
    Sel().To = FMouse.SelEnd;
    Sel().Selected = !SamePoint(Sel().From, Sel().To);
    Sel().Block = FMouse.BlockSelecting;
    if (SamePoint(old, FMouse.SelEnd))
        return;
    if (FMouse.BlockSelecting)
        RepaintLines(std::min({FMouse.SelEnd.Y, FMouse.SelAnchor.Y, old.Y}),
                     std::max({FMouse.SelEnd.Y, FMouse.SelAnchor.Y, old.Y}));
    else
        RepaintLines(std::min(FMouse.SelEnd.Y, old.Y), std::max(FMouse.SelEnd.Y, old.Y));
    Notify();
}

void TFormatEdit::TrackMouse(int X, int Y)
{
    if (!FMouse.LeftButtonDown) {
        FAutoScrollTimer.stop();
        SetMouseCursor(X, Y);
        return;
    }
    FMouse.LastPos = QPoint(X, Y);
    if (FMouse.PressedInSelection && !FMouse.DraggingSelection) {
        if ((FMouse.LastPos - FMouse.PressAt).manhattanLength() < QApplication::startDragDistance())
            return;
        FMouse.DraggingSelection = true;
    }
    // At an edge the view goes on scrolling while the button is held, at
    // the pace of the timer rather than of the events.
    if (DragPass(X, Y))
        FAutoScrollTimer.stop();
    else if (!FAutoScrollTimer.isActive())
        FAutoScrollTimer.start(AutoScrollInterval, this);
}

void TFormatEdit::AutoScrollTick()
{
    // A release that never reached this editor ends the scrolling too.
    if (!FMouse.LeftButtonDown || !QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) {
        FAutoScrollTimer.stop();
        return;
    }
    if (DragPass(FMouse.LastPos.x(), FMouse.LastPos.y()))
        FAutoScrollTimer.stop();
}

// --- Release ------------------------------------------------------------------------------

void TFormatEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (!FMouse.LeftButtonDown || event->button() != Qt::LeftButton)
        return;
    FMouse.LeftButtonDown = false;
    FAutoScrollTimer.stop();
    const bool clickInSelection = FMouse.PressedInSelection && !FMouse.DraggingSelection;
    const bool dropped = FMouse.DraggingSelection;
    FMouse.PressedInSelection = false;
    FMouse.DraggingSelection = false;
    if (clickInSelection) {
        PlaceCaretAt(MouseToPoint(FMouse.PressAt.x(), FMouse.PressAt.y()));
        return;
    }
    if (dropped) {
        viewport()->setCursor(Qt::IBeamCursor);
        DropSelection(event->modifiers() == Qt::ControlModifier);
        return;
    }
    if (MakeCaretVisible()) {
        StopCaret();
        RepaintAll();
        SetScrollRanges();
        PlaceCaret();
        Notify();
    }
}

void TFormatEdit::DropSelection(bool Copy)
{
    TPoint cp = Sel().Caret, start, stop;
    // A drop that would change nothing (onto the selection itself, or
    // read-only) leaves the caret where it was before the drag.
    if (!SelectionDropRange(cp, start, stop))
        Sel().Caret = FMouse.CaretBeforeDrag;
    else if (Copy)
        CopySelText(cp);
    else
        MoveSelText(cp);
    StopCaret();
    MakeCaretVisible();
    RepaintAll();
    SetScrollRanges();
    PlaceCaret();
    Notify();
}
