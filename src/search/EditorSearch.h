#pragma once
// The search and replace drivers of the find and replace dialogs and of
// "Weitersuchen", working on one editor through its public interface.
// Positions follow the editor's text positions, in which every line ends
// with CR LF.

#include "SearchRegex.h"

#include <QMessageBox>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class TFormatEdit;

// The messages a driver shows; the main window passes its own boxes.
struct TSearchPrompts {
    std::function<void(const QString &Text)> Info;
    // Yes, No or Cancel.
    std::function<QMessageBox::StandardButton(const QString &Text)> Ask;
};

// What RE2 says against FINDTEXT when MASK holds fmRegex; nothing when MASK
// does not, or the pattern is valid. The search dialogs check it before
// they close: they show RegexErrorMessage and stay open.
std::optional<TRegexError> SearchPatternError(const QString &FindText, int32_t FindMask);
// The message for ERROR: RE2's reason and its position in the pattern, from 1.
QString RegexErrorMessage(const TRegexError &Error);

// With fmRegex in the masks below, FINDTEXT is a regular expression (see
// TSearchRegex and TRegexText): a rejected one shows RegexErrorMessage and
// searches nothing; the replacement text puts in the hit's groups with
// "\0" to "\9"; a replace all finds its hits in the text as it was before
// it. Searching backward steps through the hits a forward search finds.

// Selects the next hit of FINDTEXT after the selection start (or the last
// one ending before it, searching backward) by the rules of MASK, in the
// middle of the view when it lies outside it; says "Suche beendet." when
// there is none. A selected hit equal to FINDTEXT in
// any case is stepped over, so that repeating the search moves on.
void FindInEditor(TFormatEdit &Editor, const QString &FindText, int32_t FindMask, const TSearchPrompts &Prompts);

// Replaces the first hit in the range MASK chooses, or every hit when MASK
// holds fmReplaceAll ("Alles Ersetzen"), asking first for each when MASK
// holds fmConfirm. Each replacement is searched for after (forward) or
// before (backward) the previous one; the run ends when the search finds
// no more, never by a position that an empty replacement could make look
// like the end. All replacements of one call are one undo step, which
// restores the text and the selection from before. A replace all ends by
// telling how many replacements it made; a single replacement shows
// nothing when it ends. The newest replacement stays selected, in the
// middle of the view when it lay outside it.
void ReplaceInEditor(TFormatEdit &Editor, const QString &FindText, const QString &ReplaceText, int32_t FindMask,
                     const TSearchPrompts &Prompts);
