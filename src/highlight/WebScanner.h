#pragma once
// The web scanner: mixed HTML, PHP and CSS text as a sequence of regions,
// text outside any block, a script block "<?" .. "?>", a comment block
// "<!--" .. "-->", a tag "<" .. ">" and a block comment "/*" .. "*/". Each
// region has its own colour and keyword list; strings, "//" line comments,
// special characters and the block delimiters have fixed colours. The open
// block carries over to the next line.

#include "FormatHashEx.h"
#include "LineState.h"
#include "TokenSink.h"

#include <QStringView>

struct TLineView;

// The block kinds, in the order their openers are tried.
enum TWebBlock : int {
    wbScript = 0,
    wbComment = 1,
    wbTag = 2,
    wbBlockComment = 3,
};

// The kind bits a web line's bits own (4 to 7).
inline constexpr qint32 WebKindMask = 0xF0;

// The keyword list of each region that has one.
struct TWebKeywords {
    const FormatHashEx::TFormatHashList *Script = nullptr;
    const FormatHashEx::TFormatHashList *Comment = nullptr;
    const FormatHashEx::TFormatHashList *Tag = nullptr;
    const FormatHashEx::TFormatHashList *Outside = nullptr;
};

class TWebScanner {
public:
    explicit TWebScanner(const TWebKeywords &keywords) : FKeywords(keywords) {}

    // Hands every token of LINE, which starts in the state of WORD, to SINK.
    void Scan(QStringView line, qint32 bits, TTokenSink &sink) const;

    // The block open at the end of TEXT, a line that starts in the state of
    // WORD. Quotes outside every block hide what they enclose; inside a
    // block only its closer counts.
    static TLineEnd LineEndState(const TLineView &text, qint32 bits);

private:
    TWebKeywords FKeywords;
};
