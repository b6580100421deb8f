#include "EditorSearch.h"

#include "FormatEdit.h"
#include "FormatUtils.h"
#include "LangStr.h"
#include "SearchMatch.h"
#include "SearchSettings.h"
#include "TextUtils.h"

#include <algorithm>

namespace {

// The editor's text as the drivers search it, with 1-based positions. It
// mirrors every replacement the drivers make, so the text is built once.
class TSearchText {
public:
    TSearchText(const TFormatEdit &Editor, const QString &FindText, int32_t Mask)
        : FMatchCase(Mask & fmMatchCase), FWholeWords(Mask & fmWholeWords),
          FKey(FMatchCase ? FindText : AsciiUpper(FindText)),
          FText(FMatchCase ? Editor.Text() : AsciiUpper(Editor.Text()))
    {
    }

    int KeyLength() const { return int(FKey.size()); }
    int Length() const { return int(FText.size()); }

    // The first hit at or after P, or 0.
    int Forward(int P) const
    {
        for (int p = PosAtOrAfter(P); p > 0; p = PosAtOrAfter(p + 1)) {
            if (Accepts(p))
                return p;
        }
        return 0;
    }
    // The last hit at or before P, or 0.
    int Backward(int P) const
    {
        for (int p = PosAtOrBefore(P); p > 0; p = PosAtOrBefore(p - 1)) {
            if (Accepts(p))
                return p;
        }
        return 0;
    }
    // The replacement the editor made at P (from 1), mirrored.
    void Replace(int P, const QString &Inserted)
    {
        const QString text = NormalizeLineBreaks(Inserted);
        FText.replace(P - 1, FKey.size(), FMatchCase ? text : AsciiUpper(text));
    }

private:
    int PosAtOrAfter(int P) const
    {
        if (FKey.isEmpty() || P < 1)
            return 0;
        return int(FText.indexOf(FKey, P - 1)) + 1;
    }
    int PosAtOrBefore(int P) const
    {
        if (FKey.isEmpty() || P < 1 || FText.isEmpty())
            return 0;
        return int(FText.lastIndexOf(FKey, std::min<qsizetype>(P - 1, FText.size() - 1))) + 1;
    }
    bool Accepts(int P) const { return !FWholeWords || IsWholeWord(FText, P, FKey.size()); }

    bool FMatchCase;
    bool FWholeWords;
    QString FKey;
    QString FText;
};

void SelectHit(TFormatEdit &Editor, int P, int Length)
{
    Editor.SelectBlock(Editor.PosToPoint(P - 1), Editor.PosToPoint(P - 1 + Length));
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

} // namespace

void FindInEditor(TFormatEdit &Editor, const QString &FindText, int32_t FindMask, const TSearchPrompts &Prompts)
{
    const TSearchText text(Editor, FindText, FindMask);
    int hit = 0;
    if (FindMask & fmForward) {
        int pos = Editor.SelStart();
        if (TextMatches(Editor.SelText(), FindText))
            ++pos;
        hit = text.Forward(pos + 1);
    } else {
        const int end = Editor.SelStart();
        // A hit must end at or before the selection start.
        for (int pos = text.Backward(end); pos > 0 && hit == 0; pos = text.Backward(pos - 1)) {
            if (pos + text.KeyLength() - 1 <= end)
                hit = pos;
        }
    }
    if (hit > 0)
        SelectHit(Editor, hit, text.KeyLength());
    else
        Prompts.Info(GetLangStr(21310, QStringLiteral("Suche beendet.")));
}

void ReplaceInEditor(TFormatEdit &Editor, const QString &FindText, const QString &ReplaceText, int32_t FindMask,
                     const TSearchPrompts &Prompts)
{
    if (FindMask & fmReplaceAll) {
        ReplaceAllInEditor(Editor, FindText, ReplaceText, FindMask, Prompts);
        return;
    }
    const TSearchText text(Editor, FindText, FindMask);
    TRange range;
    if (!ReplaceRange(Editor, FindMask, text.Length(), range))
        return;
    int hit = 0;
    if (FindMask & fmForward) {
        hit = text.Forward(range.Start);
        if (hit > 0 && hit + text.KeyLength() - 1 > range.End)
            hit = 0;
    } else {
        for (int pos = text.Backward(range.End); pos >= range.Start && hit == 0; pos = text.Backward(pos - 1)) {
            if (pos + text.KeyLength() - 1 <= range.End)
                hit = pos;
        }
    }
    if (hit == 0)
        return;
    SelectHit(Editor, hit, text.KeyLength());
    if ((FindMask & fmConfirm) && AskToReplace(FindText, Prompts) != QMessageBox::Yes)
        return;
    Editor.SetSelText(ReplaceText);
}

void ReplaceAllInEditor(TFormatEdit &Editor, const QString &FindText, const QString &ReplaceText, int32_t FindMask,
                        const TSearchPrompts &Prompts)
{
    TSearchText text(Editor, FindText, FindMask);
    TRange range;
    if (!ReplaceRange(Editor, FindMask, text.Length(), range))
        return;
    const bool forward = FindMask & fmForward;
    const int findLength = text.KeyLength();
    const int growth = int(NormalizeLineBreaks(ReplaceText).size()) - findLength;
    // The next search starts here: forward at or after it, backward at or before.
    int from = forward ? range.Start : range.End;
    for (bool done = false; !done;) {
        const int hit = forward ? text.Forward(from) : text.Backward(from);
        if (hit == 0 || (forward && hit + findLength - 1 > range.End) || (!forward && hit < range.Start))
            break;
        if (!forward && hit + findLength - 1 > range.End) {
            from = hit - 1;
            continue;
        }
        SelectHit(Editor, hit, findLength);
        const QMessageBox::StandardButton answer =
            FindMask & fmConfirm ? AskToReplace(FindText, Prompts) : QMessageBox::Yes;
        done = answer == QMessageBox::Cancel;
        if (answer == QMessageBox::Yes) {
            Editor.SetSelText(ReplaceText);
            text.Replace(hit, ReplaceText);
            if (forward)
                range.End += growth;
        }
        if (forward)
            from = hit + (answer == QMessageBox::Yes ? findLength + growth : 1);
        else
            from = hit - 1;
    }
}
