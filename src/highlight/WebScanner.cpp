#include "WebScanner.h"

#include "AsciiSet.h"
#include "CharRun.h"
#include "KeywordCandidate.h"
#include "LineChars.h"
#include "StringHelpers.h"

namespace {

struct TBlockDelimiters {
    std::u16string_view Opener;
    std::u16string_view Closer;
};

// Index = block kind (0 to 3), and for the line-end state also the two
// quotes (4, 5); at one position the lower kind wins.
constexpr TBlockDelimiters Delimiters[] = {
    {u"<?", u"?>"}, {u"<!--", u"-->"}, {u"<", u">"}, {u"/*", u"*/"}, {u"'", u"'"}, {u"\"", u"\""},
};
constexpr int BlockKinds = 4;
constexpr int ApostropheKind = 4;
constexpr int QuoteKind = 5;

constexpr std::u16string_view LineComment = u"//";
constexpr TAsciiSet Specials(u"<>{}?!/:;");

constexpr TTokenStyle DelimiterStyle{clBlue, 0}; // block delimiters, strings, special characters
constexpr TTokenStyle LineCommentStyle{clGray, fsItalic};
constexpr TTokenStyle OutsideStyle{clBlack, 0};

// Words and other runs of each block kind's region.
constexpr TTokenStyle RegionStyles[] = {
    {clMaroon, 0},
    {clPurple, 0},
    {clBlack, 0},
    {clGray, fsItalic},
};

// The block kind whose opener starts at POS, or -1.
template <typename Ch>
int BlockOpenerAt(const Ch *p, qsizetype n, qsizetype pos)
{
    const char16_t u = CodeAt(p, pos);
    if (u != u'<' && u != u'/')
        return -1;
    for (int kind = 0; kind < BlockKinds; ++kind) {
        if (OccursAt(p, n, pos, Delimiters[kind].Opener))
            return kind;
    }
    return -1;
}

bool IsWordChar(char16_t u)
{
    return IsAsciiLetter(u) || (u >= u'0' && u <= u'9');
}

bool IsQuote(char16_t u)
{
    return u == u'\'' || u == u'"';
}

// What may start a delimiter, a string, a line comment or a special
// character, or flips the backslash flag: a run ends before it.
constexpr TAsciiSet RunEnders(u"<>{}?!/:;-*'\"\\");

// The scan of one line: the open block, the backslash flag and the open run.
class TWebLineScan {
public:
    TWebLineScan(const TWebKeywords &keywords, QStringView line, TTokenSink &sink)
        : FKeywords(keywords), FLine(line), FChars(line.utf16()), FSize(line.size()), FSink(sink)
    {
    }

    void Run(qint32 bits);

private:
    bool Block();
    bool String();
    void Step();
    void Flush();
    void EmitWord(qsizetype start, qsizetype end);
    const FormatHashEx::TFormatHashList *RegionList() const;
    const TTokenStyle &RegionStyle() const { return FOpen < 0 ? OutsideStyle : RegionStyles[FOpen]; }
    void Emit(const TTokenStyle &style, qsizetype start, qsizetype end)
    {
        FSink.Token(style, FLine.mid(start, end - start));
    }

    const TWebKeywords &FKeywords;
    QStringView FLine;
    const char16_t *FChars;
    qsizetype FSize;
    TTokenSink &FSink;
    qsizetype FPos = 0;
    int FOpen = -1; // the open block kind, -1 outside
    bool FBackslash = false;
    TCharRun FRun; // the open word run or other run
    bool FDone = false; // an unclosed string or a line comment took the rest
};

void TWebLineScan::Run(qint32 bits)
{
    if (StartsInside(bits)) {
        for (int kind = 0; kind < BlockKinds; ++kind) {
            if (HasKind(bits, kind))
                FOpen = kind;
        }
    }
    while (FPos < FSize && !FDone && !FSink.Full()) {
        if (!Block() && !String())
            Step();
    }
    Flush();
}

// An opener outside every block, or the closer of the open block.
bool TWebLineScan::Block()
{
    const bool opening = FOpen < 0;
    const int kind = opening ? BlockOpenerAt(FChars, FSize, FPos) : FOpen;
    if (kind < 0)
        return false;
    const std::u16string_view delimiter = opening ? Delimiters[kind].Opener : Delimiters[kind].Closer;
    if (!opening && !OccursAt(FChars, FSize, FPos, delimiter))
        return false;
    Flush();
    Emit(DelimiterStyle, FPos, FPos + qsizetype(delimiter.size()));
    FPos += qsizetype(delimiter.size());
    FOpen = opening ? kind : -1;
    return true;
}

// A quoted string, unless a backslash is pending or a block comment is open.
// Backslashes inside it flip the flag too, and an escaped quote ends nothing.
bool TWebLineScan::String()
{
    const char16_t quote = FChars[FPos];
    if (!IsQuote(quote) || FBackslash || FOpen == wbBlockComment)
        return false;
    Flush();
    qsizetype e = FPos + 1;
    for (; e < FSize; ++e) {
        const char16_t u = FChars[e];
        if (u == quote && !FBackslash)
            break;
        if (u == u'\\')
            FBackslash = !FBackslash;
    }
    FDone = e >= FSize;
    const qsizetype end = FDone ? FSize : e + 1;
    Emit(DelimiterStyle, FPos, end);
    FPos = end;
    return true;
}

void TWebLineScan::Step()
{
    const char16_t u = FChars[FPos];
    if (u == u'\\')
        FBackslash = !FBackslash;
    if (FOpen < 0 && OccursAt(FChars, FSize, FPos, LineComment)) {
        Flush();
        Emit(LineCommentStyle, FPos, FSize);
        FDone = true;
        return;
    }
    if (Specials.Has(u)) {
        Flush();
        Emit(DelimiterStyle, FPos, FPos + 1);
        ++FPos;
        return;
    }
    FPos = ExtendRun(FRun, FChars, FSize, FPos, RunEnders, IsWordChar, [this] { Flush(); });
}

void TWebLineScan::Flush()
{
    if (FRun.Start < 0)
        return;
    if (FRun.Word)
        EmitWord(FRun.Start, FPos);
    else
        Emit(RegionStyle(), FRun.Start, FPos);
    FRun.Start = -1;
}

const FormatHashEx::TFormatHashList *TWebLineScan::RegionList() const
{
    switch (FOpen) {
    case -1:
        return FKeywords.Outside;
    case wbScript:
        return FKeywords.Script;
    case wbComment:
        return FKeywords.Comment;
    case wbTag:
        return FKeywords.Tag;
    default:
        return nullptr; // a block comment has no keywords
    }
}

// In a tag a name right after "<" or "</" is fuchsia, any other listed name red.
void TWebLineScan::EmitWord(qsizetype start, qsizetype end)
{
    const FormatHashEx::TFormatHashList *list = RegionList();
    std::optional<TTokenStyle> key;
    if (list && IsKeywordCandidate(FLine, start, end))
        key = FormatHashEx::KeywordStyle(*list, FLine.mid(start, end - start));
    if (!key)
        return Emit(RegionStyle(), start, end);
    if (FOpen == wbTag) {
        const bool afterTagOpen = (start >= 1 && FChars[start - 1] == u'<')
                                  || (start >= 2 && FChars[start - 2] == u'<' && FChars[start - 1] == u'/');
        key->Color = afterTagOpen ? clFuchsia : clRed;
    }
    Emit(*key, start, end);
}

// The kind whose opener starts at POS (the lower kind on a tie), or -1.
template <typename Ch>
int OpenerAt(const Ch *p, qsizetype n, qsizetype pos)
{
    switch (CodeAt(p, pos)) {
    case u'\'':
        return ApostropheKind;
    case u'"':
        return QuoteKind;
    case u'<':
    case u'/':
        return BlockOpenerAt(p, n, pos);
    default:
        return -1;
    }
}

template <typename Ch>
TLineEnd EndState(const Ch *p, qsizetype n, qint32 bits)
{
    qsizetype c = 0;
    if (StartsInside(bits)) {
        for (int kind = 0; kind < BlockKinds; ++kind) {
            if (!HasKind(bits, kind))
                continue;
            const std::u16string_view closer = Delimiters[kind].Closer;
            const qsizetype q = FindText(p, n, 0, closer);
            if (q < 0)
                return {true, kind};
            c = q + qsizetype(closer.size());
            break;
        }
    }
    for (; c < n; ++c) {
        const int kind = OpenerAt(p, n, c);
        if (kind < 0)
            continue;
        const TBlockDelimiters &d = Delimiters[kind];
        const qsizetype q = FindText(p, n, c + qsizetype(d.Opener.size()), d.Closer);
        if (q < 0)
            return kind < BlockKinds ? TLineEnd{true, kind} : TLineEnd{};
        c = q + qsizetype(d.Closer.size()) - 1;
    }
    return {};
}

} // namespace

void TWebScanner::Scan(QStringView line, qint32 bits, TTokenSink &sink) const
{
    TWebLineScan(FKeywords, line, sink).Run(bits);
}

TLineEnd TWebScanner::LineEndState(const TLineView &text, qint32 bits)
{
    return WithChars(text, [&](const auto *p, qsizetype n) { return EndState(p, n, bits); });
}
