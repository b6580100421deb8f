#pragma once
// A regular expression of the search, on RE2, which runs in time linear in
// the text whatever the pattern. It searches UTF-8 text whose lines end with
// "\n" and never lets a hit cross one, so that "^" and "$" match at the
// start and end of every line. Ignoring case folds as RE2 does (Unicode
// simple case folding). Whole words take the program's rule: no ASCII letter
// directly before or after the hit.
//
// Hits go from left to right and never overlap; an empty hit may follow a
// hit directly, and the search after an empty hit goes on one character
// later. A pattern RE2 rejects finds nothing and keeps RE2's error.

#include "ByteScan.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace re2 {
class RE2;
}

struct TRegexError {
    QString Reason;   // RE2's own words
    int Position = 0; // where in the pattern, from 0, in UTF-16 units
};

// A hit as byte offsets of the searched text.
struct TByteHit {
    qsizetype Start = 0;
    qsizetype End = 0;
};

// The text of a hit's groups 0 to 9 as byte ranges; a group that took no
// part in the hit has Start < 0.
struct TByteGroups {
    TByteHit Group[10];
    int Count = 0;
};

class TSearchRegex {
public:
    TSearchRegex(const QString &Pattern, bool MatchCase, bool WholeWords);
    ~TSearchRegex();
    TSearchRegex(const TSearchRegex &) = delete;
    TSearchRegex &operator=(const TSearchRegex &) = delete;

    // The error of a pattern RE2 rejects.
    const std::optional<TRegexError> &Error() const { return FError; }
    // Whether hits can be searched: the pattern is valid and not empty.
    bool Searches() const { return FMain != nullptr; }
    // An ASCII text that every hit holds, in any case, or nullptr: only the
    // lines with it need searching.
    const TByteKey *Literal() const { return FLiteral ? &*FLiteral : nullptr; }

    // The first hit of TEXT that starts at or after FROM, ends at or before
    // TO and holds no line break, in HIT's group 0; with WITHGROUPS also the
    // pattern's groups 1 to 9. The text around [FROM, TO) is the context of
    // "^", "$", "\b" and whole words; "\A" and "\z" match at the ends of
    // TEXT only. FROM must start a character.
    bool Find(std::string_view Text, qsizetype From, qsizetype To, TByteGroups &Hit, bool WithGroups = false) const;

    // Calls FN(hit) for every hit that starts in [FROM, TO], in order, as
    // the rules above step through them; a hit that would reach past TO is
    // left out, and one at TO is empty. FN returns false to stop.
    template <typename F>
    void ForEachHit(std::string_view Text, qsizetype From, qsizetype To, F &&Fn, bool WithGroups = false) const;

private:
    // The leftmost hit from FROM, not reaching past ENDPOS.
    bool FindIn(std::string_view Text, qsizetype From, qsizetype EndPos, TByteGroups &Hit, bool WithGroups) const;
    void SetRequiredLiteral(const std::string &Pattern, bool MatchCase);

    std::optional<TRegexError> FError;
    bool FWholeWords = false;
    int FUserGroups = 0;
    // The pattern with "(?m)"; with whole words wrapped in the context
    // test, its hit being group 1.
    std::unique_ptr<re2::RE2> FMain;
    // Whole words only: the hit right after a non-letter at FROM - 1 that
    // the search from FROM cannot see.
    std::unique_ptr<re2::RE2> FAfterNonLetter;
    // A text every hit holds, searched first with ASCII letters folded.
    std::optional<TByteKey> FLiteral;
};

// Where the search after HIT goes on: at its end, or one character later
// when it is empty.
qsizetype NextSearchStart(std::string_view Text, const TByteHit &Hit);

template <typename F>
void TSearchRegex::ForEachHit(std::string_view Text, qsizetype From, qsizetype To, F &&Fn, bool WithGroups) const
{
    TByteGroups hit;
    while (From <= To && Find(Text, From, To, hit, WithGroups)) {
        if (!Fn(static_cast<const TByteGroups &>(hit)))
            return;
        From = NextSearchStart(Text, hit.Group[0]);
    }
}
