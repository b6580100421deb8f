/*
 * Searches and replaces in a snapshot of the editor text. When case does not matter, the
 * constructor folds both key and text to ASCII upper case. Replace never changes FText; it records
 * each hit as a TTextEdit of the old text and keeps the net length change in FGrowth. Forward,
 * Find maps new positions to old ones through FGrowth. Backward, it first looks for hits that
 * straddle Cursor(), reading the replaced characters through Tail. Before, After and Accepts apply
 * the whole-word rule across these edits, and Edits gives the list back in text order.
 */
#include "SearchText.h"

#include "SearchMatch.h"
#include "SearchSettings.h"

#include <algorithm>

// FMatchCase is declared before FKey and FText, so it is already set when these initializers
// decide whether to fold.
TSearchText::TSearchText(const QString &Text, const QString &FindText, int32_t Mask)
    : FMatchCase(Mask & fmMatchCase)
    , FWholeWords(Mask & fmWholeWords)
    , FForward(Mask & fmForward)
    , FKey(FMatchCase ? FindText : AsciiUpper(FindText))
    , FText(FMatchCase ? Text : AsciiUpper(Text))
{
}

int TSearchText::Find(int P) const
{
    if (FKey.isEmpty() || P < 1)
        return 0;
    return FForward ? FindForward(P) : FindBackward(P);
}

int TSearchText::FindForward(int P) const
{
    // A new position P (from 1) maps to old index P-1-FGrowth. For example, after a 3-character
    // key was replaced by 5 characters, FGrowth is 2, so P=20 searches the old text from 17. The
    // max keeps the search from starting inside the last edit.
    const int from = std::max(P - 1 - FGrowth, FEdits.empty() ? 0 : FEdits.back().End);
    for (qsizetype q = FText.indexOf(FKey, from); q >= 0; q = FText.indexOf(FKey, q + 1)) {
        if (Accepts(int(q), {}))
            return int(q) + FGrowth + 1;
    }
    return 0;
}

int TSearchText::FindBackward(int P) const
{
    const int cursor = Cursor();
    const int length = KeyLength();
    const int top = std::min(P - 1, cursor - 1);
    const QString tail = Tail(length);
    // First the hits that reach into replaced text, then those before it.
    if (!FEdits.empty()) {
        // These are hits that begin in old text and run past Cursor(). With cursor 10 and key
        // length 4, q tries 9, 8 and 7.
        for (int q = top; q > cursor - length && q >= 0; --q) {
            if (MatchesAcross(q, tail) && Accepts(q, tail))
                return q + 1;
        }
    }
    // Hits that lie wholly before the replaced text start no later than cursor-length, here 6.
    const int before = std::min(top, cursor - length);
    for (qsizetype q = before < 0 ? -1 : FText.lastIndexOf(FKey, before); q >= 0;
         q = q > 0 ? FText.lastIndexOf(FKey, q - 1) : -1) {
        if (Accepts(int(q), tail))
            return int(q) + 1;
    }
    return 0;
}

int TSearchText::Cursor() const
{
    return FForward || FEdits.empty() ? int(FText.size()) : FEdits.back().Start;
}

QString TSearchText::Tail(int N) const
{
    QString tail;
    if (FForward)
        return tail;
    // Backward, rbegin is the edit that comes first in the text. The loop alternates each edit's
    // new text with the old gap up to the next edit, stopping once it has N characters.
    for (auto e = FEdits.rbegin(); e != FEdits.rend() && tail.size() < N; ++e) {
        tail += QStringView(e->Text).left(N - tail.size());
        const int gapEnd = std::next(e) != FEdits.rend() ? std::next(e)->Start : int(FText.size());
        tail += QStringView(FText).mid(e->End, std::min<qsizetype>(gapEnd - e->End, N - tail.size()));
    }
    // The old text in it is folded already; folding is idempotent.
    return FMatchCase ? tail : AsciiUpper(tail);
}

bool TSearchText::MatchesAcross(int Q, QStringView Tail) const
{
    // The first inOld characters of the key are compared with old text; the rest are compared with
    // Tail.
    const qsizetype inOld = Cursor() - Q;
    const qsizetype inTail = KeyLength() - inOld;
    return Tail.size() >= inTail && QStringView(FText).mid(Q, inOld) == QStringView(FKey).left(inOld)
        && Tail.left(inTail) == QStringView(FKey).mid(inOld);
}

char16_t TSearchText::Before(int Q) const
{
    // Forward, the old character just before the end of the last edit was replaced, so the
    // character before Q is the last one of the replacement.
    if (FForward && !FEdits.empty() && Q == FEdits.back().End) {
        const TTextEdit &last = FEdits.back();
        if (!last.Text.isEmpty())
            return last.Text.back().unicode();
        // Touching edits are merged, so the character before this one is old.
        Q = last.Start;
    }
    return Q > 0 ? FText[Q - 1].unicode() : 0;
}

char16_t TSearchText::After(int Q, QStringView Tail) const
{
    const int at = Q + KeyLength();
    const int cursor = Cursor();
    // At or past Cursor() the character comes from Tail. Forward, Tail is empty and Cursor() is
    // the text's end, so the result there is 0.
    if (at < cursor)
        return FText[at].unicode();
    return at - cursor < Tail.size() ? Tail[at - cursor].unicode() : 0;
}

bool TSearchText::Accepts(int Q, QStringView Tail) const
{
    return !FWholeWords || (!IsAsciiLetter(Before(Q)) && !IsAsciiLetter(After(Q, Tail)));
}

void TSearchText::Replace(int P, const QString &Replacement)
{
    const int length = KeyLength();
    // Backward hits lie before every edit, where new and old positions agree. FGrowth changes only
    // after the edit, so a 3-character key replaced by 1 character adds -2.
    if (FForward)
        ReplaceForward(P - 1 - FGrowth, Replacement);
    else
        ReplaceBackward(P - 1, Replacement);
    FGrowth += int(Replacement.size()) - length;
}

void TSearchText::ReplaceForward(int Q, const QString &Replacement)
{
    // Forward, a hit that starts exactly where the last edit ends extends that edit instead of
    // adding a new one.
    if (!FEdits.empty() && FEdits.back().End == Q) {
        FEdits.back().End = Q + KeyLength();
        FEdits.back().Text += Replacement;
    } else {
        FEdits.push_back({Q, Q + KeyLength(), Replacement});
    }
}

void TSearchText::ReplaceBackward(int Q, const QString &Replacement)
{
    const int cursor = Cursor();
    TTextEdit edit{Q, std::min(Q + KeyLength(), cursor), Replacement};
    // The part of the hit after the cursor is replaced text: the edits it
    // reaches become part of this one, with what is left of them.
    for (int k = Q + KeyLength() - cursor; k > 0 && !FEdits.empty();) {
        TTextEdit reached = std::move(FEdits.back());
        FEdits.pop_back();
        edit.End = reached.End;
        if (k <= reached.Text.size()) {
            edit.Text += QStringView(reached.Text).mid(k);
            break;
        }
        k -= int(reached.Text.size());
        const int gapEnd = FEdits.empty() ? int(FText.size()) : FEdits.back().Start;
        edit.End += std::min(k, gapEnd - reached.End);
        k -= edit.End - reached.End;
    }
    // After the pop, back() is the next edit in the text. It is merged when it touches the new
    // edit and either text is empty.
    if (!FEdits.empty() && FEdits.back().Start == edit.End && (edit.Text.isEmpty() || FEdits.back().Text.isEmpty())) {
        FEdits.back().Start = edit.Start;
        FEdits.back().Text.prepend(edit.Text);
    } else {
        FEdits.push_back(std::move(edit));
    }
}

std::vector<TTextEdit> TSearchText::Edits() const
{
    std::vector<TTextEdit> edits = FEdits;
    // Backward, FEdits is stored last-in-text first, so it is reversed here.
    if (!FForward)
        std::reverse(edits.begin(), edits.end());
    return edits;
}
