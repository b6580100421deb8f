// The keyboard of TFormatEdit: the key map with its shift states, typing
// with the indentation rules, and the undo records each key writes. Shift
// states are compared as whole sets (Ctrl means Ctrl alone).
#include "FormatEdit.h"

#include "WordMoves.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

namespace {

// Keeps only Shift, Ctrl, Alt and Meta, so the whole-set comparisons in KeyDown see Ctrl with a
// keypad key as Ctrl alone: ControlModifier|KeypadModifier becomes ControlModifier.
Qt::KeyboardModifiers ShiftState(Qt::KeyboardModifiers Modifiers)
{
    // The keypad flag tells where a key is, not how it is shifted.
    return Modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// The main Return key and the keypad Enter key both count as Enter among the editing keys in
// PreambleStops.
bool IsEnter(int Key)
{
    return Key == Qt::Key_Return || Key == Qt::Key_Enter;
}

// A modifier pressed alone neither ends a typing run nor reaches the key tables: PreambleStops
// returns true for it.
bool IsModifierKey(int Key)
{
    return Key == Qt::Key_Shift || Key == Qt::Key_Control || Key == Qt::Key_Alt || Key == Qt::Key_Meta
        || Key == Qt::Key_AltGr;
}

// With no shift, these keys drop a selection in PreambleStops before the caret moves.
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
    // Key_Control is listed because pressing Ctrl alone arrives with Ctrl already in the shift
    // state; without it, the first half of Ctrl+C would drop the selection.
    return Key == Qt::Key_Control || Key == Qt::Key_Delete || Key == Qt::Key_C || Key == Qt::Key_V
        || Key == Qt::Key_X || Key == Qt::Key_Z;
}

} // namespace

// --- Qt's events ----------------------------------------------------------------

void TFormatEdit::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers shift = ShiftState(event->modifiers());
    // Any other key but a modifier ends a run of typed characters that undo together.
    if (!IsModifierKey(event->key()) && !TypesText(event->text(), shift))
        FDoc.BreakTypingRun();
    // The key itself is handled first, then each character of the event's text goes through
    // KeyPress, with the same shift state.
    KeyDown(event->key(), shift);
    for (QChar c : event->text())
        KeyPress(c, shift);
    // Accepted so that the key does not travel on to the parent widget.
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
    // Lets an input method place its candidate window at the caret.
    if (query == Qt::ImCursorRectangle)
        return CaretRect();
    if (query == Qt::ImEnabled)
        return !FReadOnly;
    return QAbstractScrollArea::inputMethodQuery(query);
}

bool TFormatEdit::focusNextPrevChild(bool)
{
    // Qt asks this on Tab and Backtab; false keeps focus in the editor.
    return false; // TAB types spaces
}

// --- KeyDown ----------------------------------------------------------------------

void TFormatEdit::KeyDown(int Key, Qt::KeyboardModifiers Shift)
{
    if (!PreambleStops(Key, Shift)) {
        StopCaret();
        int repaint = RepaintNone;
        bool stopped = false;
        // Sets are compared whole: Ctrl+Alt, for instance, matches no table and only
        // FollowCaret(RepaintNone) runs.
        if (Shift == Qt::ControlModifier)
            repaint = CtrlKey(Key);
        else if (Shift == Qt::ShiftModifier)
            repaint = ShiftKey(Key);
        else if (Shift == Qt::NoModifier)
            repaint = PlainKey(Key);
        else if (Shift == (Qt::ControlModifier | Qt::ShiftModifier))
            stopped = CtrlShiftKey(Key);
        else if (Shift == (Qt::AltModifier | Qt::ShiftModifier))
            stopped = BlockShiftKey(Key);
        // True means the handler finished the key itself (it called FollowCaret or indented), so
        // the caret is not followed twice.
        if (!stopped)
            FollowCaret(repaint);
    }
    // Called for every key, even one refused by read-only or a lone modifier.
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
    if (Sel().Selected) {
        // Shift+arrows keep the selection so that ExtendSelection can grow it; Ctrl+Left, say,
        // drops it.
        if ((plain && IsNavigationKey(Key)) || (ctrl && !KeepsSelection(Key))) {
            Sel().Selected = false;
            Sel().Block = false;
            viewport()->setCursor(Qt::IBeamCursor);
            RepaintAll();
        } else if (ctrl && editing) {
            DeleteSelText();
            return true;
        }
    }
    return IsModifierKey(Key);
}

void TFormatEdit::FollowCaret(int RepaintLine)
{
    // Every row is painted when the view had to move to show the caret or the key asked for all
    // rows; otherwise only the named row, if it is not below zero.
    if (MakeCaretVisible() || RepaintLine == RepaintAllRows)
        RepaintAll();
    else if (RepaintLine >= 0)
        RepaintLines(RepaintLine, RepaintLine);
    SetScrollRanges();
    // Placed last, so the caret lands in the final view and scroll state.
    PlaceCaret();
}

int TFormatEdit::CtrlKey(int Key)
{
    TPoint &caret = Sel().Caret;
    switch (Key) {
    case Qt::Key_A: SelectAll(); break;
    case Qt::Key_C: CopyToClipBoard(); break;
    case Qt::Key_V: PasteFromClipBoard(); break;
    case Qt::Key_X: CutToClipBoard(); break;
    case Qt::Key_Y: Redo(); break;
    case Qt::Key_Z: Undo(); break;
    case Qt::Key_Left:
        // At column 0 Ctrl+Left goes to the end of the line above; at the very start of the text
        // nothing moves.
        if (caret.X > 0)
            caret.X = WordLeft(FDoc.Lines().Strings(caret.Y), caret.X);
        else if (caret.Y > 0)
            caret = TPoint{FDoc.Lines().LineLength(caret.Y - 1), caret.Y - 1};
        break;
    case Qt::Key_Right:
        // Ctrl+Right never wraps to the next line; it stops at the working width.
        if (caret.X < FWorkChars)
            caret.X = WordRight(FDoc.Lines().Strings(caret.Y), caret.X);
        break;
    case Qt::Key_PageUp: caret.Y = FTopIndex; break;
    // The caret goes to the last shown row without scrolling: top 10 with 30 rows shown gives row
    // 39, capped at the last line.
    case Qt::Key_PageDown: caret.Y = std::min(LineCount() - 1, FTopIndex + FShowItems - 1); break;
    case Qt::Key_Home: caret = TPoint{0, 0}; break;
    case Qt::Key_End: caret = TPoint{FDoc.Lines().LineLength(LineCount() - 1), LineCount() - 1}; break;
    default: break;
    }
    return RepaintNone;
}

// --- Caret moves shared by the plain and the Shift table -----------------------------

void TFormatEdit::MoveCaret(int Key)
{
    TPoint &caret = Sel().Caret;
    switch (Key) {
    // Up and Down keep X, and Right may pass the line end into virtual space up to FWorkChars: on
    // a line of length 5, Right takes X from 5 to 6.
    case Qt::Key_Left: if (caret.X > 0) --caret.X; break;
    case Qt::Key_Right: if (caret.X < FWorkChars) ++caret.X; break;
    case Qt::Key_Up: if (caret.Y > 0) --caret.Y; break;
    case Qt::Key_Down: if (caret.Y < LineCount() - 1) ++caret.Y; break;
    case Qt::Key_Home: caret.X = 0; break;
    // End goes to the line's own end, not to the working width.
    case Qt::Key_End: caret.X = FDoc.Lines().LineLength(caret.Y); break;
    case Qt::Key_PageUp: caret.Y = FTopIndex; break;
    case Qt::Key_PageDown: caret.Y = std::min(LineCount() - 1, FTopIndex + FShowItems - 1); break;
    default: break;
    }
}

int TFormatEdit::ShiftKey(int Key)
{
    // The caret before the move becomes the anchor if a new selection starts.
    const TPoint old = Sel().Caret;
    MoveCaret(Key);
    ExtendSelection(old, false);
    return RepaintNone;
}

bool TFormatEdit::CtrlShiftKey(int Key)
{
    const TPoint old = Sel().Caret;
    switch (Key) {
    case Qt::Key_I:
    case Qt::Key_U:
        // Without a stream selection there is nothing to indent, and the
        // caret comes back as after any other key.
        if (!Sel().Selected || Sel().Block)
            return false;
        IndentLines(Key == Qt::Key_I);
        return true;
    // Ctrl+Shift+Z redoes like Ctrl+Y.
    case Qt::Key_Z:
        Redo();
        FollowCaret(RepaintNone);
        return true;
    case Qt::Key_Home:
    // Ctrl+Shift+Home and End jump through the Ctrl table and then select from the old caret to
    // the start or end of the text.
    case Qt::Key_End: CtrlKey(Key); break;
    // Unhandled keys return false, so KeyDown still follows the caret.
    default: return false;
    }
    ExtendSelection(old, false);
    FollowCaret(RepaintNone);
    return true;
}

bool TFormatEdit::BlockShiftKey(int Key)
{
    const TPoint old = Sel().Caret;
    switch (Key) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
        MoveCaret(Key);
        break;
    default: return false;
    }
    ExtendSelection(old, true);
    FollowCaret(RepaintNone);
    return true;
}

void TFormatEdit::ExtendSelection(TPoint Old, bool Block)
{
    // A key that moved nothing changes nothing, e.g. Shift+Left at the start of the text.
    if (SamePoint(Old, Sel().Caret))
        return;
    // A selection of the other kind starts again at the old caret.
    if (!Sel().Selected || Sel().Block != Block) {
        // The old selection's rows may lie anywhere, so every row is painted.
        if (Sel().Selected)
            RepaintAll();
        Sel().From = Old;
    }
    Sel().To = Sel().Caret;
    // A stream selection ends at line ends; a block may reach into virtual space.
    if (!Block) {
        // An end at (20,3) on a line of length 8 becomes (8,3).
        Sel().From.X = std::min(Sel().From.X, FDoc.Lines().LineLength(Sel().From.Y));
        Sel().To.X = std::min(Sel().To.X, FDoc.Lines().LineLength(Sel().To.Y));
    }
    Sel().Selected = !SamePoint(Sel().From, Sel().To);
    Sel().Block = Sel().Selected && Block;
    // A block's columns change on all its rows, so the rows from its anchor are repainted too; a
    // stream changes only between the old and new caret.
    if (Block)
        RepaintLines(std::min({Sel().From.Y, Sel().Caret.Y, Old.Y}), std::max({Sel().From.Y, Sel().Caret.Y, Old.Y}));
    else
        RepaintLines(std::min(Sel().Caret.Y, Old.Y), std::max(Sel().Caret.Y, Old.Y));
    Notify();
}

int TFormatEdit::PlainKey(int Key)
{
    int repaint = RepaintNone;
    const int oldY = Sel().Caret.Y;
    const int oldTop = FTopIndex;
    switch (Key) {
    case Qt::Key_PageUp:
        if (Sel().Caret.Y >= FShowItems) {
            Sel().Caret.Y -= FShowItems;
            // The caret keeps its distance from the top row: 30 rows shown, caret 45, top 40 give
            // caret 15 and top max(0, 15 - 5) = 10.
            FTopIndex = std::max(0, Sel().Caret.Y - (oldY - oldTop));
            repaint = RepaintAllRows;
        }
        break;
    case Qt::Key_PageDown:
        // Only a whole page below moves the caret; a shorter one leaves it where it is.
        if (Sel().Caret.Y + FShowItems <= LineCount() - 1) {
            Sel().Caret.Y += FShowItems;
            FTopIndex += FShowItems;
            repaint = RepaintAllRows;
        }
        break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        EditKey(Key);
        break;
    default:
        MoveCaret(Key);
        break;
    }
    // OnChange is called only when the change or the selection differs from what was last told.
    Notify();
    return repaint;
}
