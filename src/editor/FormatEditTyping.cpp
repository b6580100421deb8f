// Editing keys of TFormatEdit: Backspace, Delete, Enter, the indentation
// commands and typing. The document does the editing and the undo records;
// here the view follows.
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
    const bool selected = Sel().Selected;
    if (Key == Qt::Key_Backspace)
        FDoc.Backspace(FWorkChars);
    else if (Key == Qt::Key_Delete)
        FDoc.DeleteChar(FWorkChars);
    else
        FDoc.BreakLine();
    ShowChange();
    if (selected || LineCount() == oldCount)
        FireSelectionChange();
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
    FDoc.TypeChar(Key, FWorkChars);
    ShowChange();
    FireSelectionChange();
    if (OnKeyPress)
        OnKeyPress(this, Key);
}
