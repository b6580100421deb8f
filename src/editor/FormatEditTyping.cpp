// Editing keys of TFormatEdit: Backspace, Delete, Enter, the indentation
// commands and typing. The document does the editing and the undo records;
// here the view follows, moving painted rows where lines came or went.
#include "FormatEdit.h"

#include <algorithm>

namespace {

// Ctrl combinations type nothing; AltGr, which some platforms report as
// Ctrl+Alt, does. Alt alone opens menus and types nothing either.
bool TypingAllowed(Qt::KeyboardModifiers Shift)
{
    const bool ctrl = Shift.testFlag(Qt::ControlModifier);
    const bool alt = Shift.testFlag(Qt::AltModifier);
    return ctrl == alt && !Shift.testFlag(Qt::MetaModifier);
}

bool IsTypable(QChar Key)
{
    return Key == u'\t' || (Key.unicode() >= 32 && Key.unicode() != 127);
}

} // namespace

bool TFormatEdit::TypesText(const QString &Text, Qt::KeyboardModifiers Shift)
{
    return TypingAllowed(Shift) && std::any_of(Text.begin(), Text.end(), IsTypable);
}

// --- Backspace, Delete and Enter ---------------------------------------------------

void TFormatEdit::EditKey(int Key)
{
    const TViewCommand command(*this);
    const int oldCount = LineCount();
    const int frame = FLeftFrame;
    const bool selected = Sel().Selected;
    bool changed = true;
    if (Key == Qt::Key_Backspace)
        changed = FDoc.Backspace(FWorkChars);
    else if (Key == Qt::Key_Delete)
        changed = FDoc.DeleteChar(FWorkChars);
    else
        FDoc.BreakLine();
    const int y = Sel().Caret.Y;
    if (selected)
        ShowEdit();
    else if (LineCount() == oldCount - 1)
        LineRemovalRepaint(y, FStatesChanged);
    else if (LineCount() == oldCount + 1)
        LineInsertionRepaint(y, FStatesChanged);
    else if (MakeCaretVisible() || FStatesChanged)
        RepaintAll();
    else if (changed)
        RepaintLines(y, y);
    if (FLeftFrame != frame)
        ResizeHandling(); // the line numbers got wider or narrower
    SetScrollRanges();
    PlaceCaret();
    if (selected || LineCount() == oldCount)
        FireSelectionChange();
}

void TFormatEdit::LineRemovalRepaint(int Y, bool Changed)
{
    if (Changed || MakeCaretVisible()) {
        RepaintAll();
        return;
    }
    // The rows below move up by one instead of being painted again.
    const int top = (Y + 1 - FTopIndex) * FItemHeight;
    const QRect below(0, top, viewport()->width(), std::max(0, viewport()->height() - top));
    if (below.height() > 0)
        viewport()->scroll(0, -FItemHeight, below);
    RepaintLines(Y, Y);
    if (FShowLineNumbers)
        RepaintGutterLines(Y, FTopIndex + FShowItems);
}

void TFormatEdit::LineInsertionRepaint(int Y, bool Changed)
{
    if (Changed || MakeCaretVisible()) {
        RepaintAll();
        return;
    }
    // The rows from the new line down move one row down instead of being painted again.
    const int top = (Y - FTopIndex) * FItemHeight;
    const QRect below(0, top, viewport()->width(), std::max(0, viewport()->height() - top));
    if (below.height() > 0)
        viewport()->scroll(0, FItemHeight, below);
    RepaintLines(Y - 1, Y);
    if (FShowLineNumbers)
        RepaintGutterLines(Y, FTopIndex + FShowItems);
}

// --- Ctrl+Shift+I and Ctrl+Shift+U ----------------------------------------------------

void TFormatEdit::IndentLines(bool Indent)
{
    const TViewCommand command(*this);
    const int first = std::min(Sel().From.Y, Sel().To.Y);
    const int last = std::max(Sel().From.Y, Sel().To.Y);
    if (FDoc.Indent(Indent, FWorkChars)) {
        if (MakeCaretVisible() || FStatesChanged)
            RepaintAll();
        else
            RepaintLines(first, last);
        FireSelectionChange();
    }
    SetScrollRanges();
    PlaceCaret();
}

// --- Typing ------------------------------------------------------------------------------

void TFormatEdit::KeyPress(QChar Key, Qt::KeyboardModifiers Shift)
{
    if (FReadOnly || !IsTypable(Key) || !TypingAllowed(Shift))
        return;
    const TViewCommand command(*this);
    StopCaret();
    const bool selected = Sel().Selected;
    FDoc.TypeChar(Key, FWorkChars);
    if (selected)
        ShowEdit();
    else if (MakeCaretVisible() || FStatesChanged)
        RepaintAll();
    else
        RepaintLines(Sel().Caret.Y, Sel().Caret.Y);
    SetScrollRanges();
    PlaceCaret();
    FireSelectionChange();
    if (OnKeyPress)
        OnKeyPress(this, Key);
}
