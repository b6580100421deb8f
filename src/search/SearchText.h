#pragma once
// A text as the editor search drivers search and replace in it: the
// editor's text as it stood when the search began (folded when case does
// not matter) and the replacements made since, kept as edits of it, so
// that a replacement copies nothing of the text. Positions are those of
// the text as it stands now, from 1, in which every line ends with CR LF.
//
// The search runs one way. Forward, every replacement lies before the next
// search, which therefore runs in the old text. Backward, the replacements
// lie behind it, and a hit may begin before them and reach into replaced
// text; its replacement then takes in the edits it reaches.

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

// The old text from Start to End (from 0, End excluded) replaced by Text.
struct TTextEdit {
    int Start = 0;
    int End = 0;
    QString Text;
};

class TSearchText {
public:
    // FindText in Text by the rules of MASK: case, whole words, direction.
    TSearchText(const QString &Text, const QString &FindText, int32_t Mask);

    int KeyLength() const { return int(FKey.size()); }
    int Length() const { return int(FText.size()) + FGrowth; }

    // Forward the first hit at or after P, backward the last at or before
    // P; 0 when there is none. Forward, P lies after every replacement;
    // backward, before them.
    int Find(int P) const;
    // The hit at P becomes Replacement, given with CR LF line breaks.
    void Replace(int P, const QString &Replacement);
    // The replacements in text order, in positions of the old text.
    std::vector<TTextEdit> Edits() const;

private:
    int FindForward(int P) const;
    int FindBackward(int P) const;
    // Replace at old position Q.
    void ReplaceForward(int Q, const QString &Replacement);
    void ReplaceBackward(int Q, const QString &Replacement);
    // Where replaced text begins, for a backward search; the old text's end
    // when it runs forward or nothing was replaced.
    int Cursor() const;
    // The first N characters from Cursor() on as they stand now, folded.
    QString Tail(int N) const;
    // Whether the key stands at old position Q reaching past Cursor() into TAIL.
    bool MatchesAcross(int Q, QStringView Tail) const;
    // The character before and after the hit at old position Q, as they
    // stand now, folded or not (only whether it is a letter counts); 0 at
    // the ends of the text.
    char16_t Before(int Q) const;
    char16_t After(int Q, QStringView Tail) const;
    bool Accepts(int Q, QStringView Tail) const;

    bool FMatchCase;
    bool FWholeWords;
    bool FForward;
    QString FKey;
    QString FText;
    // Forward in text order; backward the other way round, the first in
    // text last. Neighbours that touch are one edit when either is empty.
    std::vector<TTextEdit> FEdits;
    int FGrowth = 0;
};
