#include "FormatUNIHighlighter.h"

#include "ConstructScanner.h"

namespace {

constexpr TColor Navy = 0x800000;
constexpr TColor Blue = 0xFF0000;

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

TFormatUNIHighlighter::TFormatUNIHighlighter() : FFormatHashList(100)
{
    FormatHashEx::AddKeywords(FFormatHashList, Keywords, fsBold, Blue);
}

bool TFormatUNIHighlighter::LineFormat(QChar ch)
{
    switch (ch.unicode()) {
    case u'"':
    case u'\'':
    case u'(':
    case u')':
    case u'*':
    case u'/':
    case u'{':
    case u'}':
        return true;
    default:
        return false;
    }
}

void TFormatUNIHighlighter::ScanLine(QStringView line, qint32 word, TColor textColor, TTokenSink &sink) const
{
    const TConstructStyles styles{{textColor, 0}, {Navy, 0}, {Navy, fsItalic}, {Blue, 0}};
    TConstructScanner(UniSyntax, styles, [this](QStringView run) {
        return FormatHashEx::KeywordStyle(FFormatHashList, run);
    }).Scan(line, word, sink);
}

TLineEnd TFormatUNIHighlighter::LineEndState(const TLineView &text, qint32 word) const
{
    return TConstructScanner::LineEndState(UniSyntax, text, word);
}

qint32 TFormatUNIHighlighter::KindMask() const
{
    return ConstructKindMask;
}
