/*
 * Turns a text buffer into eight-byte tokens in one forward pass. Run dispatches on a 256-entry
 * byte class table to Word, Number or Symbol; Symbol in turn hands quotes and "#" to String and
 * comment openers to Comment, which passes "$" directives to the sink. Line breaks outside
 * comments are counted in Run and those inside comments by CountBreaks, both through NewLine,
 * which keeps FLine and the optional line-start list in step. The free functions convert byte
 * offsets to UTF-16 columns and back, and recognize include directives.
 */
#include "PascalTokens.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// CR and LF get classes of their own so Run can count line breaks; every other control byte and
// DEL is a space.
enum TCharClass : uint8_t { ccOther, ccSpace, ccCr, ccLf, ccLetter, ccDigit };

constexpr std::array<uint8_t, 256> BuildClasses()
{
    std::array<uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        uint8_t k = ccOther;
        // CR and LF are tested before the "<= ' '" test, which would otherwise class them as
        // spaces.
        if (c == '\r')
            k = ccCr;
        else if (c == '\n')
            k = ccLf;
        else if (c <= ' ' || c == 0x7F)
            k = ccSpace;
        else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80)
            k = ccLetter;
        else if (c >= '0' && c <= '9')
            k = ccDigit;
        classes[c] = k;
    }
    return classes;
}

constexpr auto Classes = BuildClasses();

inline uint8_t ClassOf(char c)
{
    // The cast maps a negative signed char to 128..255 instead of indexing before the table.
    return Classes[uint8_t(c)];
}

inline bool IsNamePart(char c)
{
    const uint8_t k = ClassOf(c);
    return k == ccLetter || k == ccDigit;
}

inline bool IsBlank(char c)
{
    const uint8_t k = ClassOf(c);
    return k == ccSpace || k == ccCr || k == ccLf;
}

inline bool IsHexDigit(char c)
{
    // OR-ing with 0x20 lowercases an ASCII letter, so "F" and "f" pass alike.
    return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}

class TTokenizer {
public:
    TTokenizer(std::string_view text, uint32_t base, std::vector<TToken> &out, TDirectiveSink *sink,
               std::vector<uint32_t> *lineStarts)
        : FText(text.data()), FSize(text.size()), FBase(base), FOut(out), FSink(sink), FLineStarts(lineStarts)
    {
        // The first line starts at offset 0, and NewLine adds each later start.
        if (FLineStarts)
            FLineStarts->push_back(0);
    }

    void Run();

private:
    void Push(TTokenKind kind, uint8_t code, std::size_t from, std::size_t to)
    {
        // Offsets are shifted by FBASE so tokens from several sources can sit in one vector. A
        // token longer than 65535 bytes is skipped whole through FPos but gets a Length of 65535.
        FOut.push_back({FBase + uint32_t(from), uint16_t(std::min<std::size_t>(to - from, 0xFFFF)), kind, code});
    }
    // Reads past the end as '\0', so lookahead needs no bounds test.
    char At(std::size_t i) const { return i < FSize ? FText[i] : '\0'; }
    void Word();
    void EscapedWord();
    void Number(std::size_t from);
    void String();
    void Symbol();
    std::size_t LineEnd(std::size_t from) const;
    // A line starts at byte AT.
    void NewLine(std::size_t at)
    {
        ++FLine;
        if (FLineStarts)
            FLineStarts->push_back(uint32_t(at));
    }
    // Counts the line breaks of [FROM, TO) into FLine.
    void CountBreaks(std::size_t from, std::size_t to);
    // Skips a comment or directive opened at FPOS with OPENLENGTH bytes and
    // closed by CLOSE ("}" or "*)").
    void Comment(std::size_t openLength, std::string_view close);
    std::size_t FindClose(std::size_t from, std::string_view close);

    const char *FText;
    std::size_t FSize;
    std::size_t FPos = 0;
    uint32_t FLine = 0;
    uint32_t FBase;
    std::vector<TToken> &FOut;
    TDirectiveSink *FSink;
    std::vector<uint32_t> *FLineStarts;
    // From these offsets on, no "}" and no "*)" follow: a second unclosed
    // comment needs no second search to the end.
    std::size_t FNoBraceFrom = std::string_view::npos;
    std::size_t FNoStarFrom = std::string_view::npos;
};

void TTokenizer::Run()
{
    while (FPos < FSize) {
        const char c = FText[FPos];
        switch (ClassOf(c)) {
        case ccSpace:
            ++FPos;
            break;
        case ccLf:
            NewLine(++FPos);
            break;
        // CR LF advances two bytes and counts as one line, and a lone CR counts as one too;
        // NewLine gets the offset after the break.
        case ccCr:
            FPos += At(FPos + 1) == '\n' ? 2 : 1;
            NewLine(FPos);
            break;
        case ccLetter:
            Word();
            break;
        case ccDigit:
            Number(FPos);
            break;
        default:
            Symbol();
        }
    }
}

void TTokenizer::Word()
{
    const std::size_t from = FPos;
    std::size_t i = FPos + 1;
    while (i < FSize && IsNamePart(FText[i]))
        ++i;
    FPos = i;
    Push(TTokenKind::Word, uint8_t(KeywordOf(std::string_view(FText + from, i - from))), from, i);
}

void TTokenizer::EscapedWord()
{
    // FROM skips the "&" and the code is None, so "&begin" is an ordinary name.
    const std::size_t from = FPos + 1;
    std::size_t i = from;
    while (i < FSize && IsNamePart(FText[i]))
        ++i;
    FPos = i;
    Push(TTokenKind::Word, uint8_t(TKeyword::None), from, i);
}

void TTokenizer::Number(std::size_t from)
{
    // FROM is the token start, including any "$", "%" or "&"; scanning begins after the first
    // byte, which the caller has already matched.
    std::size_t i = FPos + 1;
    for (;;) {
        while (i < FSize && IsNamePart(FText[i]))
            ++i;
        const char c = At(i);
        // "1.5" continues past the ".", but "1..9" stops there, so the range symbol survives.
        if (c == '.' && ClassOf(At(i + 1)) == ccDigit) {
            i += 2;
        } else if ((c == '+' || c == '-') && (FText[i - 1] | 0x20) == 'e' && ClassOf(At(i + 1)) == ccDigit
                   && FText[from] != '$') {
            i += 2;
        } else {
            break;
        }
    }
    FPos = i;
    Push(TTokenKind::Number, 0, from, i);
}

void TTokenizer::String()
{
    const std::size_t from = FPos;
    std::size_t i = FPos;
    for (;;) {
        const char c = At(i);
        // A doubled quote inside a quoted part is a quote character, and a line break or the end
        // of the text closes an unclosed part.
        if (c == '\'') {
            ++i;
            for (;;) {
                const char d = At(i);
                if (i >= FSize || d == '\r' || d == '\n')
                    break;
                ++i;
                if (d == '\'') {
                    if (At(i) != '\'')
                        break;
                    ++i;
                }
            }
        } else if (c == '#') {
            ++i;
            if (At(i) == '$') {
                ++i;
                while (i < FSize && IsHexDigit(FText[i]))
                    ++i;
            } else {
                while (i < FSize && ClassOf(FText[i]) == ccDigit)
                    ++i;
            }
        } else {
            break;
        }
    }
    FPos = i;
    Push(TTokenKind::String, 0, from, i);
}

std::size_t TTokenizer::LineEnd(std::size_t from) const
{
    std::size_t i = from;
    while (i < FSize && FText[i] != '\r' && FText[i] != '\n')
        ++i;
    return i;
}

void TTokenizer::CountBreaks(std::size_t from, std::size_t to)
{
    // Line feeds and lone carriage returns, found with memchr: comments
    // are long and their breaks few. A carriage return and a line feed
    // after it end one line.
    const char *text = FText;
    const auto next = [text, to](char c, std::size_t at) {
        const void *found = at < to ? std::memchr(text + at, c, to - at) : nullptr;
        return found ? std::size_t(static_cast<const char *>(found) - text) : to;
    };
    // In "a\r\nb\rc" the CR at 1 is skipped, the LF at 2 starts a line at 3, and the lone CR at 4
    // starts one at 5.
    std::size_t lf = next('\n', from), cr = next('\r', from);
    while (lf < to || cr < to) {
        if (cr < lf) {
            if (cr + 1 >= to || text[cr + 1] != '\n')
                NewLine(cr + 1);
            cr = next('\r', cr + 1);
        } else {
            NewLine(lf + 1);
            lf = next('\n', lf + 1);
        }
    }
}

std::size_t TTokenizer::FindClose(std::size_t from, std::string_view close)
{
    // There is one cache per closer: a one-byte CLOSE is "}", and any other is "*)".
    std::size_t &none = close.size() == 1 ? FNoBraceFrom : FNoStarFrom;
    // A failed search from NONE proves there is no closer at any later offset. Many unclosed
    // comments therefore cost one scan to the end, not one each.
    if (from >= none)
        return std::string_view::npos;
    const std::size_t at = std::string_view(FText, FSize).find(close, from);
    if (at == std::string_view::npos)
        none = from;
    return at;
}

void TTokenizer::Comment(std::size_t openLength, std::string_view close)
{
    const std::size_t open = FPos;
    const std::size_t bodyFrom = open + openLength;
    std::size_t closeAt = FindClose(bodyFrom, close);
    std::size_t end = closeAt + close.size();
    // An unclosed comment ends before its line's break, which Run then counts as a normal break.
    if (closeAt == std::string_view::npos)
        closeAt = end = LineEnd(bodyFrom);
    if (FSink && At(bodyFrom) == '$') {
        std::size_t nameEnd = bodyFrom + 1;
        while (nameEnd < closeAt && IsNamePart(FText[nameEnd]))
            ++nameEnd;
        std::size_t argFrom = nameEnd;
        while (argFrom < closeAt && IsBlank(FText[argFrom]))
            ++argFrom;
        std::size_t argTo = closeAt;
        while (argTo > argFrom && IsBlank(FText[argTo - 1]))
            --argTo;
        // Line is FLine before CountBreaks runs, so it is the line of the opening.
        const TDirective directive{std::string_view(FText + bodyFrom + 1, nameEnd - bodyFrom - 1),
                                   std::string_view(FText + argFrom, argTo - argFrom), uint32_t(open),
                                   uint32_t(end), FLine};
        CountBreaks(bodyFrom, end);
        FPos = end;
        FSink->Directive(directive);
        return;
    }
    CountBreaks(bodyFrom, end);
    FPos = end;
}

void TTokenizer::Symbol()
{
    const std::size_t from = FPos;
    const char c = FText[FPos];
    const char next = At(FPos + 1);
    uint8_t code = uint8_t(c);
    std::size_t length = 1;
    switch (c) {
    case '\'':
    case '#':
        String();
        return;
    case '{':
        Comment(1, "}");
        return;
    case '(':
        // "(*" is tested before "(.", which stands for "[".
        if (next == '*') {
            Comment(2, "*)");
            return;
        }
        if (next == '.')
            code = '[', length = 2;
        break;
    case '/':
        if (next == '/') {
            // A "//" comment stops at the break and leaves it for Run to count.
            FPos = LineEnd(FPos);
            return;
        }
        break;
    case '$':
        // "$FF" is a hex number and "%101" a binary one; a lone "$" or "%" is a symbol.
        if (IsHexDigit(next)) {
            Number(from);
            return;
        }
        break;
    case '%':
        if (next == '0' || next == '1') {
            Number(from);
            return;
        }
        break;
    case '&':
        // "&" before a letter escapes a name, and before a digit it starts a number; otherwise it
        // is a symbol.
        if (ClassOf(next) == ccLetter) {
            EscapedWord();
            return;
        }
        if (ClassOf(next) == ccDigit) {
            Number(from);
            return;
        }
        break;
    case ':':
        if (next == '=')
            code = symAssign, length = 2;
        break;
    case '.':
        if (next == '.')
            code = symRange, length = 2;
        else if (next == ')')
            code = ']', length = 2;
        break;
    case '<':
        if (next == '=')
            code = symLessEq, length = 2;
        else if (next == '>')
            code = symNotEqual, length = 2;
        break;
    case '>':
        if (next == '=')
            code = symGreaterEq, length = 2;
        break;
    default:
        break;
    }
    // Every other byte is a one-byte symbol coded by itself. Codes 1 to 5 never clash with these,
    // since those bytes are spaces.
    FPos += length;
    Push(TTokenKind::Symbol, code, from, FPos);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // Case is folded by setting bit 0x20 on both sides, and the lengths must match.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if ((a[i] | 0x20) != (b[i] | 0x20))
            return false;
    }
    return true;
}

} // namespace

void TokenizePascal(std::string_view text, uint32_t base, std::vector<TToken> &out, TDirectiveSink *sink,
                    std::vector<uint32_t> *lineStarts)
{
    // Each call uses a fresh tokenizer, so line counts and closer caches start over.
    TTokenizer(text, base, out, sink, lineStarts).Run();
}

uint32_t ColumnOf(std::string_view text, uint32_t offset, bool utf8)
{
    // Walks back to the byte after the last CR or LF before OFFSET, or to 0.
    uint32_t start = offset;
    while (start > 0 && text[start - 1] != '\n' && text[start - 1] != '\r')
        --start;
    return UnitsBetween(text, start, offset, utf8);
}

uint32_t UnitsBetween(std::string_view text, uint32_t from, uint32_t to, bool utf8)
{
    if (!utf8)
        return to - from;
    uint32_t units = 0;
    for (uint32_t i = from; i < to; ++i) {
        const uint8_t b = uint8_t(text[i]);
        // Continuation bytes add nothing, and a lead byte from 0xF0 starts a four-byte character
        // worth two UTF-16 units. So "a", C3 A9 and F0 9F 98 80 make 1 + 1 + 2 = 4 units.
        if ((b & 0xC0) != 0x80)
            units += b >= 0xF0 ? 2 : 1;
    }
    return units;
}

uint32_t OffsetOfColumn(std::string_view text, uint32_t lineStart, uint32_t column, bool utf8)
{
    uint32_t i = lineStart;
    uint32_t units = 0;
    while (i < text.size() && text[i] != '\r' && text[i] != '\n') {
        const uint8_t b = uint8_t(text[i]);
        const uint32_t width = utf8 && b >= 0xF0 ? 2 : 1;
        // A character that does not fit whole stops the walk. On a line of "a", a four-byte
        // character and "b", column 2 gives offset 1 and column 3 gives offset 5.
        if (units + width > column)
            break;
        units += width;
        ++i;
        // Continuation bytes are passed over together with their lead byte.
        while (utf8 && i < text.size() && (uint8_t(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return i;
}

bool IsIncludeDirective(const TDirective &directive, std::string_view &name)
{
    if (!EqualsIgnoringCase(directive.Name, "i") && !EqualsIgnoringCase(directive.Name, "include"))
        return false;
    std::string_view argument = directive.Argument;
    // "{$I+}" and "{$I-}" are switches and "{$I %DATE%}" inserts text, so none of them names a
    // file.
    if (argument.empty() || argument.front() == '+' || argument.front() == '-' || argument.front() == '%')
        return false;
    // Quotes around the name are removed, so "{$I 'my file.inc'}" gives my file.inc, while "''"
    // gives an empty name and false.
    if (argument.size() >= 2 && argument.front() == '\'' && argument.back() == '\'')
        argument = argument.substr(1, argument.size() - 2);
    name = argument;
    return !name.empty();
}
