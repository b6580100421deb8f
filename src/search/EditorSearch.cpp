#include "EditorSearch.h"

#include "FormatEdit.h"
#include "FormatUtils.h"
#include "LangStr.h"
#include "RegexText.h"
#include "SearchMatch.h"
#include "SearchSettings.h"
#include "SearchText.h"
#include "TextUtils.h"

#include <algorithm>

namespace {

// Selects FROM..TO; the caret's line shows in the middle of the view when
// it lay outside the view from line TOP on.
void SelectShown(TFormatEdit &Editor, TPoint From, TPoint To, int Top)
{
    Editor.SelectBlock(From, To);
    // An empty range (an empty hit of a regular expression) selects
    // nothing: the caret goes there.
    if (SamePoint(From, To))
        Editor.SetSelPoint(From);
    Editor.ShowLineCentred(Editor.SelPoint().Y, Top);
}

void SelectHit(TFormatEdit &Editor, int P, int Length)
{
    SelectShown(Editor, ClampedPointAt(Editor.Lines(), P - 1), ClampedPointAt(Editor.Lines(), P - 1 + Length),
                Editor.TopIndex());
}

// What setting the selected text leaves: the text put in at P selected.
void SelectReplacement(TEditDocument &Doc, int P, int Length)
{
    Doc.Select(ClampedPointAt(Doc.Lines(), P - 1), ClampedPointAt(Doc.Lines(), P - 1 + Length), false);
}

// False when the document refused the edit (the text would grow past its
// limit): the search text then no longer mirrors it.
bool ReplaceAt(TEditDocument &Doc, int P, int Length, const QString &Text)
{
    if (!Doc.ReplaceText(ClampedPointAt(Doc.Lines(), P - 1), ClampedPointAt(Doc.Lines(), P - 1 + Length), Text))
        return false;
    SelectReplacement(Doc, P, int(Text.size()));
    return true;
}

// The edits of the old text as ranges of the lines, which still hold it.
std::vector<TRangeReplacement> RangesOf(const TEditList &Lines, const std::vector<TTextEdit> &Edits)
{
    std::vector<TRangeReplacement> ranges;
    ranges.reserve(Edits.size());
    for (const TTextEdit &edit : Edits)
        ranges.push_back({ClampedPointAt(Lines, edit.Start), ClampedPointAt(Lines, edit.End), edit.Text});
    return ranges;
}

// The view takes up the selection the document commands left, as after
// setting the selected text; TOP is the first line shown before them.
void ShowSelection(TFormatEdit &Editor, int Top)
{
    const TSelection &sel = Editor.Document().Sel();
    SelectShown(Editor, sel.Selected ? sel.From : sel.Caret, sel.Selected ? sel.To : sel.Caret, Top);
}

QMessageBox::StandardButton AskToReplace(const QString &FindText, const TSearchPrompts &Prompts)
{
    return Prompts.Ask(FormatLangStr(GetLangStr(21381, QStringLiteral("Diese Vorkommen von %s ersetzen?")), {FindText}));
}

struct TRange {
    int Start = 1;
    int End = 0;
};

// The range a replacement works on; false when there is none.
bool ReplaceRange(const TFormatEdit &Editor, int32_t Mask, int TextLength, TRange &Range)
{
    const bool forward = Mask & fmForward;
    if (Mask & fmSelection) {
        if (Editor.SelLength() == 0)
            return false;
        Range = {Editor.SelStart() + 1, Editor.SelStart() + Editor.SelLength()};
    } else if (!(Mask & fmFromCursor)) {
        Range = {1, TextLength};
    } else if (forward) {
        Range = {Editor.SelStart() + 1, TextLength};
    } else {
        Range = {1, Editor.SelStart()};
    }
    return true;
}

struct TReplaced {
    int Newest = 0; // the position of the newest replacement, 0 for none
    int Count = 0;
};

// Goes through the hits in the range, asking first for each with
// fmConfirm, and makes the replacements. Asked for, a replacement is made
// at once, so that the editor shows it at the next question; otherwise all
// are made in one command at the end.
TReplaced ReplaceHits(TFormatEdit &Editor, TSearchText &Text, const QString &FindText, const QString &Replacement,
                      int32_t Mask, const TSearchPrompts &Prompts)
{
    TRange range;
    if (!ReplaceRange(Editor, Mask, Text.Length(), range))
        return {};
    const bool forward = Mask & fmForward;
    const bool confirm = Mask & fmConfirm;
    const int findLength = Text.KeyLength();
    const int growth = int(Replacement.size()) - findLength;
    TReplaced replaced;
    // The next search starts here: forward at or after it, backward at or
    // before (so that the hit ends in the range). The loop ends by its flag
    // or when the search finds no more.
    int from = forward ? range.Start : range.End - findLength + 1;
    for (bool done = false; !done;) {
        const int hit = Text.Find(from);
        if (hit == 0 || (forward && hit + findLength - 1 > range.End) || (!forward && hit < range.Start))
            break;
        QMessageBox::StandardButton answer = QMessageBox::Yes;
        if (confirm) {
            SelectHit(Editor, hit, findLength);
            answer = AskToReplace(FindText, Prompts);
        }
        done = answer == QMessageBox::Cancel || !(Mask & fmReplaceAll);
        if (answer == QMessageBox::Yes) {
            if (confirm && !ReplaceAt(Editor.Document(), hit, findLength, Replacement))
                break;
            Text.Replace(hit, Replacement);
            replaced = {hit, replaced.Count + 1};
            if (forward)
                range.End += growth;
        }
        if (forward)
            from = hit + (answer == QMessageBox::Yes ? findLength + growth : 1);
        else
            from = hit - 1;
    }
    if (replaced.Count > 0 && !confirm) {
        TEditDocument &doc = Editor.Document();
        // Refused, or nothing changed.
        if (!doc.ReplaceRanges(RangesOf(doc.Lines(), Text.Edits())))
            return {};
        SelectReplacement(doc, replaced.Newest, int(Replacement.size()));
    }
    return replaced;
}

// Replaces the hits of TEXT in the range MASK chooses, as ReplaceHits does.
// The hits are those of the text as it was before, each with its own
// replacement from TEMPLATE.
TReplaced ReplaceRegexHits(TFormatEdit &Editor, const TRegexText &Text, int TextLength, const QString &FindText,
                           const QString &Template, int32_t Mask, const TSearchPrompts &Prompts)
{
    TRange range;
    if (!ReplaceRange(Editor, Mask, TextLength, range))
        return {};
    const bool forward = Mask & fmForward;
    const bool confirm = Mask & fmConfirm;
    std::vector<TTextHit> hits = Text.Hits(range.Start - 1, range.End, &Template);
    if (!forward)
        std::reverse(hits.begin(), hits.end());
    std::vector<TTextEdit> edits;
    TReplaced replaced;
    int newestLength = 0;
    int growth = 0; // of the replacements before the hit, forward
    for (const TTextHit &hit : hits) {
        const int at = int(hit.Start) + growth + 1;
        QMessageBox::StandardButton answer = QMessageBox::Yes;
        if (confirm) {
            SelectHit(Editor, at, int(hit.Length));
            answer = AskToReplace(FindText, Prompts);
        }
        if (answer == QMessageBox::Yes) {
            const QString replacement = NormalizeLineBreaks(hit.Replacement);
            if (confirm && !ReplaceAt(Editor.Document(), at, int(hit.Length), replacement))
                break;
            edits.push_back({int(hit.Start), int(hit.Start + hit.Length), replacement});
            replaced = {at, replaced.Count + 1};
            newestLength = int(replacement.size());
            if (forward)
                growth += newestLength - int(hit.Length);
        }
        if (answer == QMessageBox::Cancel || !(Mask & fmReplaceAll))
            break;
    }
    if (replaced.Count > 0 && !confirm) {
        if (!forward)
            std::reverse(edits.begin(), edits.end());
        TEditDocument &doc = Editor.Document();
        // Refused, or nothing changed.
        if (!doc.ReplaceRanges(RangesOf(doc.Lines(), edits)))
            return {};
        SelectReplacement(doc, replaced.Newest, newestLength);
    }
    return replaced;
}

void FindRegexInEditor(TFormatEdit &Editor, const TSearchRegex &Regex, int32_t FindMask, const TSearchPrompts &Prompts)
{
    const QString source = Editor.Text();
    const TRegexText text(source, Regex);
    const int start = Editor.SelStart();
    std::optional<TTextHit> hit;
    if (FindMask & fmForward) {
        hit = text.FindForward(start);
        // The selected hit is stepped over, so that repeating the search moves on.
        if (hit && hit->Start == start && hit->Length == Editor.SelLength())
            hit = text.FindForward(start + 1);
    } else {
        hit = text.FindBackward(start);
    }
    if (hit)
        SelectHit(Editor, int(hit->Start) + 1, int(hit->Length));
    else
        Prompts.Info(GetLangStr(21310, QStringLiteral("Suche beendet.")));
}

// The regular expression of FINDTEXT; nullptr, after showing why, when RE2
// rejects it.
std::unique_ptr<TSearchRegex> RegexFor(const QString &FindText, int32_t FindMask, const TSearchPrompts &Prompts)
{
    auto regex = std::make_unique<TSearchRegex>(FindText, FindMask & fmMatchCase, FindMask & fmWholeWords);
    if (!regex->Error())
        return regex;
    Prompts.Info(RegexErrorMessage(*regex->Error()));
    return nullptr;
}

} // namespace

std::optional<TRegexError> SearchPatternError(const QString &FindText, int32_t FindMask)
{
    if (!(FindMask & fmRegex))
        return std::nullopt;
    return TSearchRegex(FindText, FindMask & fmMatchCase, FindMask & fmWholeWords).Error();
}

QString RegexErrorMessage(const TRegexError &Error)
{
    return FormatLangStr(GetLangStr(20550, QStringLiteral("Der reguläre Ausdruck ist ungültig: %s (Position %d).")),
                         {Error.Reason, QString::number(Error.Position + 1)});
}

void FindInEditor(TFormatEdit &Editor, const QString &FindText, int32_t FindMask, const TSearchPrompts &Prompts)
{
    if (FindMask & fmRegex) {
        if (const std::unique_ptr<TSearchRegex> regex = RegexFor(FindText, FindMask, Prompts))
            FindRegexInEditor(Editor, *regex, FindMask, Prompts);
        return;
    }
    const TSearchText text(Editor.Text(), FindText, FindMask);
    int hit = 0;
    if (FindMask & fmForward) {
        int pos = Editor.SelStart();
        if (TextMatches(Editor.SelText(), FindText))
            ++pos;
        hit = text.Find(pos + 1);
    } else {
        // A hit must end at or before the selection start.
        hit = text.Find(Editor.SelStart() - text.KeyLength() + 1);
    }
    if (hit > 0)
        SelectHit(Editor, hit, text.KeyLength());
    else
        Prompts.Info(GetLangStr(21310, QStringLiteral("Suche beendet.")));
}

void ReplaceInEditor(TFormatEdit &Editor, const QString &FindText, const QString &ReplaceText, int32_t FindMask,
                     const TSearchPrompts &Prompts)
{
    std::unique_ptr<TSearchRegex> regex;
    if ((FindMask & fmRegex) && !(regex = RegexFor(FindText, FindMask, Prompts)))
        return;
    const QString source = Editor.Text();
    const int top = Editor.TopIndex();
    TReplaced replaced;
    {
        // One undo step, which restores the selection from before.
        const TUndoGroup group(Editor.Document());
        if (regex) {
            replaced = ReplaceRegexHits(Editor, TRegexText(source, *regex), int(source.size()), FindText, ReplaceText,
                                        FindMask, Prompts);
        } else {
            TSearchText text(source, FindText, FindMask);
            replaced = ReplaceHits(Editor, text, FindText, NormalizeLineBreaks(ReplaceText), FindMask, Prompts);
        }
    }
    if (replaced.Count > 0)
        ShowSelection(Editor, top);
    if (FindMask & fmReplaceAll)
        Prompts.Info(FormatLangStr(GetLangStr(21382, QStringLiteral("%d Vorkommen ersetzt.")),
                                   {QString::number(replaced.Count)}));
}
