// Editing keys of TFormatEdit: Backspace, Delete, Enter, the indentation
// commands and typing. The document does the editing and the undo records;
// the view follows its change (FormatEditCommands.cpp).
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
    if (Key == Qt::Key_Backspace)
        FDoc.Backspace(FWorkChars);
    else if (Key == Qt::Key_Delete)
        FDoc.DeleteChar(FWorkChars);
    else
        FDoc.BreakLine();
}

// --- Ctrl+Shift+I and Ctrl+Shift+U ----------------------------------------------------

void TFormatEdit::IndentLines(bool Indent)
{
    FDoc.Indent(Indent, FWorkChars);
    FollowCaret(RepaintNone);
}

// --- Typing ------------------------------------------------------------------------------

void TFormatEdit::KeyPress(QChar Key, Qt::KeyboardModifiers Shift)
{
    if (FReadOnly || !IsTypable(Key) || !TypingAllowed(Shift))
        return;
    FDoc.TypeChar(Key, FWorkChars);
    if (OnKeyPress)
        OnKeyPress(this, Key);
}
