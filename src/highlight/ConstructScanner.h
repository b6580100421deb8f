#pragma once
// The scanner of languages made of comments and string literals between
// fixed openers and closers, a line comment "//", single bracket characters
// and letter runs that may be keywords (Pascal, the universal colouring).
// Only the comments of kinds 0 and 1 carry over to the next line; a string
// or the line comment ends with its line.

#include "LineState.h"
#include "TokenSink.h"

#include <QStringView>

#include <functional>
#include <optional>
#include <span>
#include <string_view>

struct TLineView;

struct TConstruct {
    std::u16string_view Opener;
    std::u16string_view Closer;
    bool Comment = false; // else a string literal
};

struct TConstructSyntax {
    // Tried in this order at every position; the index is the kind, and
    // kinds 0 and 1 are the comments that may span lines. Openers start
    // with an ASCII character.
    std::span<const TConstruct> Constructs;
    std::u16string_view Brackets; // characters that are tokens of their own
};

struct TConstructStyles {
    TTokenStyle Text;
    TTokenStyle String;
    TTokenStyle Comment;
    TTokenStyle Bracket;
};

// The style of a letter run that is a keyword (looked up in ASCII upper
// case), or nothing.
using TKeywordStyle = std::function<std::optional<TTokenStyle>(QStringView run)>;

// The kind bits such a line's bits own (4, 5 and 6).
inline constexpr qint32 ConstructKindMask = 0x70;

class TConstructScanner {
public:
    TConstructScanner(const TConstructSyntax &syntax, const TConstructStyles &styles, TKeywordStyle keyword);

    // Hands every token of LINE, which starts in the state of WORD, to SINK.
    void Scan(QStringView line, qint32 bits, TTokenSink &sink) const;

    // The comment open at the end of TEXT, a line that starts in the state of
    // WORD. Agrees with Scan: nothing after a line comment opens anything.
    static TLineEnd LineEndState(const TConstructSyntax &syntax, const TLineView &text, qint32 bits);

private:
    void EmitRun(QStringView line, qsizetype start, qsizetype end, bool letters, TTokenSink &sink) const;

    const TConstructSyntax &FSyntax;
    TConstructStyles FStyles;
    TKeywordStyle FKeyword;
};
