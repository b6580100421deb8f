#include "FormatUNIHighlighter.h"

#include "ConstructScanner.h"

namespace {

// Kinds 0 and 1 are the comments that may span lines; index = kind.
constexpr TConstruct Constructs[] = {
    {u"(*", u"*)", true},
    {u"/*", u"*/", true},
    {u"'", u"'", false},
    {u"\"", u"\"", false},
};

constexpr TConstructSyntax UniSyntax{Constructs, u"<>{}"};

constexpr const char16_t *Keywords[] = {u"TABLE", u"DIV"};

} // namespace

// Quotes, parentheses, star, slash and braces can open or close a comment.
TFormatUNIHighlighter::TFormatUNIHighlighter()
    : TScanningHighlighter(TAsciiSet(u"\"'()*/{}"), ConstructKindMask), FFormatHashList(100)
{
    FormatHashEx::AddKeywords(FFormatHashList, Keywords, fsBold, clBlue);
}

void TFormatUNIHighlighter::ScanLine(QStringView line, qint32 bits, TColor textColor, TTokenSink &sink) const
{
    const TConstructStyles styles{{textColor, 0}, {clNavy, 0}, {clNavy, fsItalic}, {clBlue, 0}};
    TConstructScanner(UniSyntax, styles, [this](QStringView run) {
        return FormatHashEx::KeywordStyle(FFormatHashList, run);
    }).Scan(line, bits, sink);
}

TLineEnd TFormatUNIHighlighter::LineEndState(const TLineView &text, qint32 bits) const
{
    return TConstructScanner::LineEndState(UniSyntax, text, bits);
}
