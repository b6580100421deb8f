#pragma once
// Text on its way into the lines, taken apart at its line breaks once. The
// lines' text has a CR LF after every line; a lone CR or LF in text put in
// counts as one such break, in the lines and in the undo record alike. The
// edits of the document take their text in this form where it enters and
// pass it down without looking at its breaks again.

#include <QString>
#include <QStringView>

#include <vector>

class TLineText {
public:
    TLineText() = default;
    // One pass over S; a second one rebuilds it only when it holds a lone
    // CR or LF.
    explicit TLineText(const QString &S);
    // The pieces point into this object's text, so a copy's pieces would
    // point into the text it was copied from: moves only.
    TLineText(const TLineText &) = delete;
    TLineText &operator=(const TLineText &) = delete;
    TLineText(TLineText &&) = default;
    TLineText &operator=(TLineText &&) = default;

    // S with every break a CR LF; S itself, shared, when it had no other kind.
    const QString &Text() const { return FText; }
    bool IsEmpty() const { return FText.isEmpty(); }
    qsizetype Size() const { return FText.size(); }
    // The text between the breaks, one piece more than there are breaks: the
    // last piece is empty when the text ends with a break.
    const std::vector<QStringView> &Pieces() const { return FPieces; }
    // As rows of a block: the pieces without the empty one after a final break.
    int Rows() const { return int(FPieces.size()) - (FPieces.back().isEmpty() ? 1 : 0); }

private:
    QString FText;
    std::vector<QStringView> FPieces{QStringView()};
};

// S with every lone CR and lone LF made a CR LF; S itself when it has none.
QString NormalizeLineBreaks(const QString &S);
// Whether A and B hold the same lines, whatever kinds of break part them.
bool SameLines(QStringView A, QStringView B);
