#pragma once
// The Pascal scanner: splits one line into string literals, comments,
// keywords and plain text, and tells in which comment a line ends.

#include "ConstructScanner.h"
#include "FormatHash.h"
#include "FormatStyles.h"

#include <QLatin1String>

// Comment kinds carried across lines: 0 brace comment, 1 parenthesis-star.
inline constexpr int BraceComment = 0;
inline constexpr int ParenStarComment = 1;
inline constexpr qint32 PasKindMask = ConstructKindMask;

class TPasScanner {
public:
    // TEXTCOLOR replaces the plain-text colour of STYLES (the editor's font colour).
    TPasScanner(const FormatHash::TFormatHashList &keywords, const TPasTokenStyles &styles, TColor textColor);

    // Hands every token of LINE, which starts in the state of WORD, to SINK.
    void Scan(QStringView line, qint32 bits, TTokenSink &sink) const { FScanner.Scan(line, bits, sink); }

    // The comment open at the end of TEXT, a line that starts in the state of WORD.
    static TLineEnd LineEndState(const TLineView &text, qint32 bits);
    static TLineEnd LineEndState(QStringView text, qint32 bits);
    static TLineEnd LineEndState(QLatin1String text, qint32 bits);

private:
    TConstructScanner FScanner;
};
