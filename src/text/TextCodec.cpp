#include "TextCodec.h"

#include "TextDecoder.h"
#include "TextEncoder.h"

#include <QStringDecoder>

#include <array>
#include <cstring>

namespace {

// Windows-1252 bytes 0x80..0x9F; the five undefined ones keep their value.
constexpr std::array<char16_t, 32> kHigh1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Calls F(begin, end, break) for every line of [P, End).
template <typename F>
void ForEachLine(const char16_t *P, const char16_t *End, F &&Fn)
{
    while (P < End) {
        const char16_t *q = P;
        while (q < End && q[0] != u'\r' && q[0] != u'\n')
            ++q;
        if (q == End) {
            Fn(P, q, TLineBreak::CrLf);
            return;
        }
        const bool crlf = q[0] == u'\r' && q + 1 < End && q[1] == u'\n';
        Fn(P, q, crlf ? TLineBreak::CrLf : (q[0] == u'\r' ? TLineBreak::Cr : TLineBreak::Lf));
        P = q + (crlf ? 2 : 1);
    }
}

// Length of the valid UTF-8 sequence at P (lead byte >= 0x80), 0 when invalid.
int Utf8SequenceLength(const uchar *P, const uchar *End)
{
    const uchar b = P[0];
    int n = 0;
    uchar lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) n = 2;
    else if (b == 0xE0) { n = 3; lo = 0xA0; }
    else if (b == 0xED) { n = 3; hi = 0x9F; }
    else if (b >= 0xE1 && b <= 0xEF) n = 3;
    else if (b == 0xF0) { n = 4; lo = 0x90; }
    else if (b == 0xF4) { n = 4; hi = 0x8F; }
    else if (b >= 0xF1 && b <= 0xF3) n = 4;
    else return 0;
    if (End - P < n || P[1] < lo || P[1] > hi)
        return 0;
    for (int i = 2; i < n; ++i) {
        if (P[i] < 0x80 || P[i] > 0xBF)
            return 0;
    }
    return n;
}

} // namespace

void TLineSink::AddLatin1Lines(const char *Base, std::span<const TLineSpan> Lines)
{
    for (const TLineSpan &line : Lines)
        AddLatin1(Base + line.Start, line.Size, line.Break);
}

QString TLineView::ToString() const
{
    return Narrow ? QString::fromLatin1(Narrow, Size) : QString(reinterpret_cast<const QChar *>(Wide), Size);
}

void TLineView::AppendTo(QString &Out) const
{
    if (Narrow)
        Out.append(QLatin1StringView(Narrow, Size));
    else
        Out.append(QStringView(Wide, Size));
}

namespace TextCodec {

TTextFileFormat DetectEncoding(QByteArrayView Bytes, const TReadEncoding &Rule)
{
    TTextFileFormat format;
    if (Rule.Forced) {
        format.Encoding = *Rule.Forced;
        format.ByteOrderMark = (format.Encoding == TTextEncoding::Utf8 && Bytes.startsWith("\xEF\xBB\xBF"))
                            || (format.Encoding == TTextEncoding::Utf16LE && Bytes.startsWith("\xFF\xFE"))
                            || (format.Encoding == TTextEncoding::Utf16BE && Bytes.startsWith("\xFE\xFF"));
        return format;
    }
    const bool utf8Mark = Bytes.startsWith("\xEF\xBB\xBF") && IsValidUtf8(Bytes.sliced(3));
    const bool le = Bytes.startsWith("\xFF\xFE"), be = Bytes.startsWith("\xFE\xFF");
    // A UTF-16 mark before an odd number of bytes cannot be UTF-16: the bytes
    // are read in the fallback code page so that nothing is lost.
    if ((le || be) && Bytes.size() % 2 == 0) {
        format.Encoding = le ? TTextEncoding::Utf16LE : TTextEncoding::Utf16BE;
        format.ByteOrderMark = true;
    } else if (utf8Mark || (!le && !be && IsValidUtf8(Bytes))) {
        format.Encoding = TTextEncoding::Utf8;
        format.ByteOrderMark = utf8Mark;
    } else {
        format.Encoding = Rule.Fallback;
    }
    return format;
}

TDecodeResult Decode(QByteArrayView Bytes, TLineSink &Sink, const TReadEncoding &Rule)
{
    // The whole file is at hand, so the encoding is known before the first
    // line: the decoder never has to start again.
    TTextDecoder decoder(Sink, {Rule.Fallback, DetectEncoding(Bytes, Rule).Encoding});
    decoder.Feed(Bytes);
    decoder.Finish();
    return decoder.Result();
}

void SplitLines(QStringView Text, const std::function<void(QStringView, TLineBreak)> &Line)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(Text.data());
    ForEachLine(p, p + Text.size(), [&](const char16_t *b, const char16_t *e, TLineBreak brk) {
        Line(QStringView(b, e - b), brk);
    });
}

bool IsAscii(QByteArrayView Bytes)
{
    uchar bits = 0;
    for (const char c : Bytes)
        bits |= uchar(c);
    return bits < 0x80;
}

qsizetype FirstInvalidUtf8(QByteArrayView Bytes)
{
    const uchar *begin = reinterpret_cast<const uchar *>(Bytes.data());
    const uchar *p = begin;
    const uchar *end = p + Bytes.size();
    while (p < end) {
        // ASCII runs, the common case, 32 bytes at a time.
        if (end - p >= 32) {
            quint64 words[4];
            memcpy(words, p, 32);
            if (((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ULL) == 0) {
                p += 32;
                continue;
            }
        }
        if (end - p >= 8) {
            quint64 word;
            memcpy(&word, p, 8);
            if ((word & 0x8080808080808080ULL) == 0) {
                p += 8;
                continue;
            }
        }
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int n = Utf8SequenceLength(p, end);
        if (n == 0)
            return p - begin;
        p += n;
    }
    return -1;
}

bool IsValidUtf8(QByteArrayView Bytes)
{
    return FirstInvalidUtf8(Bytes) < 0;
}

// Qt's plain conversion drops a U+FEFF at the start, which here is the
// text's own character (the file's mark, if any, is gone already).
QString FromUtf8(QByteArrayView Bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(Bytes);
}

qsizetype Utf16Length(QByteArrayView Bytes)
{
    qsizetype units = 0;
    for (const char c : Bytes) {
        // Every byte but a continuation byte starts a character; one of
        // four bytes needs a surrogate pair.
        units += (uchar(c) & 0xC0) != 0x80;
        units += uchar(c) >= 0xF0;
    }
    return units;
}

void AppendUtf8Text(QStringView Text, std::string &Out)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(Text.data());
    const char16_t *end = p + Text.size();
    while (p < end) {
        char32_t c = *p++;
        if (c < 0x80) {
            Out += char(c);
            continue;
        }
        if (QChar::isSurrogate(c)) {
            const bool paired = c <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF;
            c = paired ? 0x10000 + ((c - 0xD800) << 10) + (*p++ - 0xDC00) : 0xFFFD;
        }
        if (c < 0x800) {
            Out += char(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            Out += char(0xE0 | (c >> 12));
            Out += char(0x80 | ((c >> 6) & 0x3F));
        } else {
            Out += char(0xF0 | (c >> 18));
            Out += char(0x80 | ((c >> 12) & 0x3F));
            Out += char(0x80 | ((c >> 6) & 0x3F));
        }
        Out += char(0x80 | (c & 0x3F));
    }
}

char16_t FromWindows1252(uchar Byte)
{
    return Byte >= 0x80 && Byte < 0xA0 ? kHigh1252[Byte - 0x80] : char16_t(Byte);
}

int ToWindows1252(char16_t C)
{
    if (C < 0x80 || (C >= 0xA0 && C <= 0xFF))
        return C;
    for (int i = 0; i < 32; ++i) {
        if (kHigh1252[i] == C)
            return 0x80 + i;
    }
    return -1;
}

void AppendByteOrderMark(const TTextFileFormat &Format, QByteArray &Out)
{
    if (!Format.ByteOrderMark)
        return;
    switch (Format.Encoding) {
    case TTextEncoding::Utf8: Out.append("\xEF\xBB\xBF"); break;
    case TTextEncoding::Utf16LE: Out.append("\xFF\xFE"); break;
    case TTextEncoding::Utf16BE: Out.append("\xFE\xFF"); break;
    default: break; // code pages have no mark
    }
}

void AppendBreak(TLineBreak Break, TTextEncoding Encoding, QByteArray &Out)
{
    const bool wide = Encoding == TTextEncoding::Utf16LE || Encoding == TTextEncoding::Utf16BE;
    const bool be = Encoding == TTextEncoding::Utf16BE;
    auto put = [&](char c) {
        if (wide && be)
            Out.append('\0');
        Out.append(c);
        if (wide && !be)
            Out.append('\0');
    };
    if (Break != TLineBreak::Lf)
        put('\r');
    if (Break != TLineBreak::Cr)
        put('\n');
}

bool AppendLine(const TLineView &Line, TTextEncoding Encoding, QByteArray &Out, char32_t &BadChar)
{
    TTextEncoder encoder(Encoding);
    if (encoder.AppendLine(Line, Out))
        return true;
    BadChar = encoder.BadChar();
    return false;
}

QString LineBreakName(TLineBreak Break)
{
    switch (Break) {
    case TLineBreak::CrLf: return QStringLiteral("CRLF");
    case TLineBreak::Lf: return QStringLiteral("LF");
    case TLineBreak::Cr: return QStringLiteral("CR");
    }
    return {};
}

} // namespace TextCodec
