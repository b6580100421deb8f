#pragma once
// A decoded text searched by a regular expression: the editor's text for
// the search drivers, or a run of lines of a UTF-16 file for find in files.
// The text is searched as UTF-8 with "\n" between its lines; positions
// here are UTF-16 units of the text as given, from 0, line breaks counted
// as they stand (CR LF as two). An unpaired surrogate reads as U+FFFD.
//
// The text's last line ends at its last break or at its end, whichever
// comes first: "\z" and "$" match there, and there is no empty line after
// a final break. The object keeps a view of the text, which must outlive it.

#include "SearchRegex.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <string>
#include <vector>

struct TTextHit {
    qsizetype Start = 0;
    qsizetype Length = 0;
    QString Replacement; // filled when asked for
};

class TRegexText {
public:
    // TEXT's lines end with CR LF, LF or a lone CR. MOREBEFORE and MOREAFTER
    // say that the text is part of a longer one, so that "\A" and "\z" do
    // not match at its ends.
    TRegexText(QStringView Text, const TSearchRegex &Regex, bool MoreBefore = false, bool MoreAfter = false);

    // The first hit that starts at or after FROM.
    std::optional<TTextHit> FindForward(qsizetype From) const;
    // Of the hits FindForward steps through line by line, the last one that
    // starts before BEFORE and ends at or before it.
    std::optional<TTextHit> FindBackward(qsizetype Before) const;
    // The hits inside [FROM, TO) in order, as the forward search steps
    // through them; an empty hit at TO counts unless TO starts a line. With
    // TEMPLATE each comes with its replacement: "\0" to "\9" put in the
    // hit's groups, "\n" a line break, "\t" a tab and "\\" a backslash; any
    // other backslash stays as it is.
    std::vector<TTextHit> Hits(qsizetype From, qsizetype To, const QString *Template = nullptr) const;

    int LineCount() const { return int(FLines.size()); }
    // The line that holds position P (a break belongs to the line it ends).
    int LineOf(qsizetype P) const;
    qsizetype LineStart(int Line) const { return FLines[Line].Start16; }
    QStringView LineText(int Line) const;

private:
    struct TLine {
        qsizetype Start16 = 0;
        qsizetype Length16 = 0; // without the break
        qsizetype Start8 = 0;
        bool Ascii = true;
    };
    int LineOfByte(qsizetype Byte) const;
    // The byte of position P; a position inside a break or a surrogate
    // pair moves on to the next character.
    qsizetype ByteOf(qsizetype P) const;
    qsizetype PositionOf(qsizetype Byte) const;
    TTextHit HitOf(const TByteGroups &Groups, const QString *Template) const;
    QString Expand(const QString &Template, const TByteGroups &Groups) const;
    static bool NeedsGroups(const QString *Template);

    QStringView FText;
    const TSearchRegex &FRegex;
    std::string FUtf8;
    qsizetype FEnd8 = 0; // the end of the last line
    std::vector<TLine> FLines;
};
