// The keyboard of TFormatEdit: the key map with its shift states, typing
// with the indentation rules, and the undo records each key writes. Shift
// states are compared as whole sets (Ctrl means Ctrl alone).
#include "FormatEdit.h"

#include "WordMoves.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

namespace {

Qt::KeyboardModifiers ShiftState(Qt::KeyboardModifiers Modifiers)
{
    // The keypad flag tells where a key is, not how it is shifted.
    return Modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

bool IsEnter(int Key)
{
    return Key == Qt::Key_Return || Key == Qt::Key_Enter;
}

bool IsModifierKey(int Key)
{
    return Key == Qt::Key_Shift || Key == Qt::Key_Control || Key == Qt::Key_Alt || Key == Qt::Key_Meta
        || Key == Qt::Key_AltGr;
}

bool IsNavigationKey(int Key)
{
    switch (Key) {
    case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_End: case Qt::Key_Home:
    case Qt::Key_Left: case Qt::Key_Up: case Qt::Key_Right: case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

// Ctrl keys that keep the selection: they act on it.
bool KeepsSelection(int Key)
{
    return Key == Qt::Key_Control || Key == Qt::Key_Delete || Key == Qt::Key_C || Key == Qt::Key_V
        || Key == Qt::Key_X || Key == Qt::Key_Z;
}

} // namespace

// --- Qt's events ----------------------------------------------------------------

void TFormatEdit::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers shift = ShiftState(event->modifiers());
    KeyDown(event->key(), shift);
    for (QChar c : event->text())
        KeyPress(c, shift);
    event->accept();
}

void TFormatEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Committed text from an input method is typed like keys.
    for (QChar c : event->commitString())
        KeyPress(c, Qt::NoModifier);
    event->accept();
}

QVariant TFormatEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImCursorRectangle)
        return CaretRect();
    if (query == Qt::ImEnabled)
        return !FReadOnly;
    return QAbstractScrollArea::inputMethodQuery(query);
}

bool TFormatEdit::focusNextPrevChild(bool)
{
    return false; // TAB types spaces
}

// --- KeyDown ----------------------------------------------------------------------

void TFormatEdit::KeyDown(int Key, Qt::KeyboardModifiers Shift)
{
    if (!PreambleStops(Key, Shift)) {
        StopCaret();
        FUpdate = false;
        int repaint = RepaintNone;
        bool stopped = false;
        if (Shift == Qt::ControlModifier)
            repaint = CtrlKey(Key);
        else if (Shift == Qt::ShiftModifier)
            repaint = ShiftKey(Key);
        else if (Shift == Qt::NoModifier)
            repaint = PlainKey(Key, stopped);
        else if (Shift.testFlag(Qt::ControlModifier) && Shift.testFlag(Qt::ShiftModifier)
                 && (Key == Qt::Key_I || Key == Qt::Key_U) && FSelected && !FSelBlock) {
            IndentLines(Key == Qt::Key_I);
            stopped = true;
        }
        if (!stopped)
            CloseKey(repaint);
    }
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

bool TFormatEdit::PreambleStops(int Key, Qt::KeyboardModifiers Shift)
{
    const bool editing = Key == Qt::Key_Backspace || IsEnter(Key) || Key == Qt::Key_Delete;
    if (FReadOnly && (editing || Key == Qt::Key_I || Key == Qt::Key_U))
        return true;
    const bool plain = Shift == Qt::NoModifier;
    const bool ctrl = Shift == Qt::ControlModifier;
    if (plain && IsEnter(Key))
        FUndoList.BeginAddChange();
    if (FSelected) {
        if ((plain && IsNavigationKey(Key)) || (ctrl && !KeepsSelection(Key))) {
            FSelected = false;
            FSelBlock = false;
            viewport()->setCursor(Qt::IBeamCursor);
            RepaintAll();
        } else if ((plain || ctrl) && editing) {
            DeleteSelText();
            if (!IsEnter(Key))
                return true;
        }
    }
    return IsModifierKey(Key);
}

void TFormatEdit::CloseKey(int RepaintLine)
{
    FUpdate = true;
    if (MakeCaretVisible() || RepaintLine == RepaintAllRows)
        RepaintAll();
    else if (RepaintLine >= 0)
        RepaintLines(RepaintLine, RepaintLine);
    SetScrollRanges();
    PlaceCaret();
}

int TFormatEdit::CtrlKey(int Key)
{
    TPoint &caret = FCaretPoint;
    switch (Key) {
    case Qt::Key_A: SelectAll(); break;
    case Qt::Key_C: CopyToClipBoard(); break;
    case Qt::Key_V: PasteFromClipBoard(); break;
    case Qt::Key_X: CutToClipBoard(); break;
    case Qt::Key_Y: Redo(); break;
    case Qt::Key_Z: Undo(); break;
    case Qt::Key_Left:
        if (caret.X > 0)
            caret.X = WordLeft(FLines->Strings(caret.Y), caret.X);
        else if (caret.Y > 0)
            caret = TPoint{FLines->LineLength(caret.Y - 1), caret.Y - 1};
        break;
    case Qt::Key_Right:
        if (caret.X < FWorkChars)
            caret.X = WordRight(FLines->Strings(caret.Y), caret.X);
        break;
    case Qt::Key_PageUp: caret.Y = FTopIndex; break;
    case Qt::Key_PageDown: caret.Y = std::min(LineCount() - 1, FTopIndex + FShowItems - 1); break;
    default: break;
    }
    // Undo, Redo and the clipboard commands leave FUpdate set; the key's
    // closing steps expect it clear until they run.
    FUpdate = false;
    return RepaintNone;
}

// --- Caret moves shared by the plain and the Shift table -----------------------------

namespace {

// Moves Caret for a Shift-table key; false for other keys.
bool MoveCaret(int Key, TPoint &Caret, int WorkChars, int LineCount, int LineLength, int TopIndex, int ShowItems)
{
    switch (Key) {
    case Qt::Key_Left: if (Caret.X > 0) --Caret.X; return true;
    case Qt::Key_Right: if (Caret.X < WorkChars) ++Caret.X; return true;
    case Qt::Key_Up: if (Caret.Y > 0) --Caret.Y; return true;
    case Qt::Key_Down: if (Caret.Y < LineCount - 1) ++Caret.Y; return true;
    case Qt::Key_Home: Caret.X = 0; return true;
    case Qt::Key_End: Caret.X = LineLength; return true;
    case Qt::Key_PageUp: Caret.Y = TopIndex; return true;
    case Qt::Key_PageDown: Caret.Y = std::min(LineCount - 1, TopIndex + ShowItems - 1); return true;
    default: return false;
    }
}

} // namespace

int TFormatEdit::ShiftKey(int Key)
{
    const TPoint old = FCaretPoint;
    MoveCaret(Key, FCaretPoint, FWorkChars, LineCount(), FLines->LineLength(old.Y), FTopIndex, FShowItems);
    if (SamePoint(old, FCaretPoint))
        return RepaintNone;
    if (!FSelected || FSelBlock) {
        FFromPoint = old;
        FToPoint = old;
        if (FSelBlock) {
            FSelected = false;
            FSelBlock = false;
            RepaintAll();
        }
    }
    FToPoint = FCaretPoint;
    FFromPoint.X = std::min(FFromPoint.X, FLines->LineLength(FFromPoint.Y));
    FToPoint.X = std::min(FToPoint.X, FLines->LineLength(FToPoint.Y));
    FSelected = !SamePoint(FFromPoint, FToPoint);
    FSelBlock = false;
    RepaintLines(std::min(FCaretPoint.Y, old.Y), std::max(FCaretPoint.Y, old.Y));
    FireSelectionChange();
    return RepaintNone;
}

int TFormatEdit::PlainKey(int Key, bool &Stopped)
{
    int repaint = RepaintNone;
    const int oldY = FCaretPoint.Y;
    const int oldTop = FTopIndex;
    switch (Key) {
    case Qt::Key_PageUp:
        if (FCaretPoint.Y >= FShowItems) {
            FCaretPoint.Y -= FShowItems;
            FTopIndex = std::max(0, FCaretPoint.Y - (oldY - oldTop));
            repaint = RepaintAllRows;
        }
        break;
    case Qt::Key_PageDown:
        if (FCaretPoint.Y + FShowItems <= LineCount() - 1) {
            FCaretPoint.Y += FShowItems;
            FTopIndex += FShowItems;
            repaint = RepaintAllRows;
        }
        break;
    case Qt::Key_Backspace: repaint = Backspace(Stopped); break;
    case Qt::Key_Delete: repaint = DeleteKey(Stopped); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        EnterKey();
        Stopped = true;
        break;
    default:
        MoveCaret(Key, FCaretPoint, FWorkChars, LineCount(), FLines->LineLength(FCaretPoint.Y), FTopIndex,
                  FShowItems);
        break;
    }
    if (!Stopped)
        FireSelectionChange();
    return repaint;
}
