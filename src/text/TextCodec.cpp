/*
 * Converts whole files between bytes and lines. DetectEncoding picks the encoding from the marks
 * and from UTF-8 validity, and Decode strips the mark and hands each line to a TLineSink, passing
 * lines that read as Latin-1 as raw bytes, while TBreakStats gathers the break style. The writers
 * go the other way: AppendByteOrderMark, then AppendLine and AppendBreak per line, with AppendLine
 * reporting the first character an encoding cannot hold. The Windows-1252 table serves both
 * directions.
 */
#include "TextCodec.h"

#include <QStringDecoder>
#include <QtEndian>

#include <array>

namespace {

// Windows-1252 bytes 0x80..0x9F; the five undefined ones keep their value.
constexpr std::array<char16_t, 32> kHigh1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Records which breaks a file used, for the format it is saved in.
struct TBreakStats {
    bool Any = false;
    bool Mixed = false;
    bool Final = false;
    TLineBreak First = TLineBreak::CrLf;

    // Called once per line in order, so Final ends up describing only the last line: true exactly
    // when the file ends with a break.
    void Add(bool HasBreak, TLineBreak Break)
    {
        Final = HasBreak;
        if (!HasBreak)
            return;
        if (!Any)
            First = Break;
        // Mixed is sticky: once any break differs from the first one seen, it stays true.
        Mixed = Mixed || (Any && Break != First);
        Any = true;
    }
    void ApplyTo(TTextFileFormat &Format) const
    {
        // A file without any break reports CRLF as its style.
        Format.LineBreak = Any ? First : TLineBreak::CrLf;
        Format.MixedLineBreaks = Mixed;
        Format.FinalLineBreak = Final;
    }
};

// Calls F(begin, end, hasBreak, break) for every line of [P, End).
template <typename Char, typename F>
void ForEachLine(const Char *P, const Char *End, F &&Fn)
{
    // CR LF counts as one break only when both lie inside the range. Because the loop stops once P
    // reaches End, a break at the very end adds no empty line and an empty range calls Fn never;
    // "a\r\nb" gives ("a", CrLf) then ("b", no break).
    while (P < End) {
        const Char *q = P;
        while (q < End && q[0] != Char('\r') && q[0] != Char('\n'))
            ++q;
        if (q == End) {
            Fn(P, q, false, TLineBreak::CrLf);
            return;
        }
        const bool crlf = q[0] == Char('\r') && q + 1 < End && q[1] == Char('\n');
        const TLineBreak brk = crlf ? TLineBreak::CrLf : (q[0] == Char('\r') ? TLineBreak::Cr : TLineBreak::Lf);
        Fn(P, q, true, brk);
        // Skips the break's one or two characters.
        P = q + (crlf ? 2 : 1);
    }
}

// True when every byte reads the same in Windows-1252 and in Latin-1.
bool Is1252Latin1(const char *P, const char *End)
{
    for (; P < End; ++P) {
        const uchar b = uchar(*P);
        // Only bytes 0x80..0x9F can differ between the two code pages, and only table entries
        // equal to their own byte pass, so any other byte in that range sends the line down the
        // UTF-16 path.
        if (b >= 0x80 && b < 0xA0 && kHigh1252[b - 0x80] != b)
            return false;
    }
    return true;
}

QString From1252(const char *P, const char *End)
{
    // Every Windows-1252 byte maps to one UTF-16 unit, so the length is known up front.
    QString s(End - P, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(s.data());
    for (; P < End; ++P)
        *out++ = TextCodec::FromWindows1252(uchar(*P));
    return s;
}

void DecodeBytes(QByteArrayView Bytes, bool Utf8, TLineSink &Sink, TBreakStats &Stats)
{
    ForEachLine(Bytes.data(), Bytes.data() + Bytes.size(),
                [&](const char *b, const char *e, bool hasBreak, TLineBreak brk) {
                    // In UTF-8 mode only pure ASCII can go as Latin-1, since bytes from 0x80 on
                    // belong to multibyte sequences; in Windows-1252 mode any line whose bytes
                    // read the same in Latin-1 can.
                    if (Utf8 ? TextCodec::IsAscii(QByteArrayView(b, e)) : Is1252Latin1(b, e))
                        Sink.AddLatin1(b, e - b, brk);
                    else if (Utf8)
                        Sink.AddUtf16(TextCodec::FromUtf8(QByteArrayView(b, e)), brk);
                    else
                        Sink.AddUtf16(From1252(b, e), brk);
                    Stats.Add(hasBreak, brk);
                });
}

void DecodeUtf16(QByteArrayView Payload, bool BigEndian, TLineSink &Sink, TBreakStats &Stats)
{
    // The division drops an odd last byte; Decode reaches here only with an even payload, since
    // DetectEncoding requires an even size for a UTF-16 mark.
    QString text(Payload.size() / 2, Qt::Uninitialized);
    if (BigEndian)
        qFromBigEndian<char16_t>(Payload.data(), text.size(), text.data());
    else
        qFromLittleEndian<char16_t>(Payload.data(), text.size(), text.data());
    // The lines handed to the sink are views into the local text, which is gone when this function
    // returns, so the sink must copy them.
    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
    ForEachLine(p, p + text.size(), [&](const char16_t *b, const char16_t *e, bool hasBreak, TLineBreak brk) {
        Sink.AddUtf16(QStringView(b, e - b), brk);
        Stats.Add(hasBreak, brk);
    });
}

// Length of the valid UTF-8 sequence at P (lead byte >= 0x80), 0 when invalid.
int Utf8SequenceLength(const uchar *P, const uchar *End)
{
    // Lead bytes C0, C1 and F5..FF are rejected outright; the bounds on the second byte exclude
    // overlong forms (E0, F0), surrogates (ED) and code points above U+10FFFF (F4). ED A0 80 would
    // be U+D800 and fails because A0 > 9F.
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
    // A sequence cut short by the end of the input is invalid as well.
    if (End - P < n || P[1] < lo || P[1] > hi)
        return 0;
    // Bytes after the second only need to be continuation bytes, 80..BF.
    for (int i = 2; i < n; ++i) {
        if (P[i] < 0x80 || P[i] > 0xBF)
            return 0;
    }
    return n;
}

bool IsSurrogate(char16_t C) { return C >= 0xD800 && C <= 0xDFFF; }

// The first unit of S that UTF-8 cannot hold (an unpaired surrogate), or -1.
qsizetype FirstUnpairedSurrogate(const char16_t *S, qsizetype Size)
{
    for (qsizetype i = 0; i < Size; ++i) {
        if (!IsSurrogate(S[i]))
            continue;
        // A high surrogate followed by a low one is a valid pair and is skipped as a whole; a lone
        // low surrogate, or a high one at the end or before anything else, is returned.
        if (S[i] <= 0xDBFF && i + 1 < Size && S[i + 1] >= 0xDC00 && S[i + 1] <= 0xDFFF)
            ++i;
        else
            return i;
    }
    return -1;
}

void AppendUnit(char16_t C, bool BigEndian, QByteArray &Out)
{
    // Splits the unit into two bytes and writes them in the order the endianness asks for.
    const char lo = char(C & 0xFF), hi = char(C >> 8);
    Out.append(BigEndian ? hi : lo);
    Out.append(BigEndian ? lo : hi);
}

bool AppendUtf8(const TLineView &Line, QByteArray &Out, char32_t &BadChar)
{
    // Narrow lines hold Latin-1: ASCII bytes are UTF-8 already, and the others become two-byte
    // sequences through QString, so this branch cannot fail.
    if (Line.Narrow) {
        if (TextCodec::IsAscii(QByteArrayView(Line.Narrow, Line.Size)))
            Out.append(Line.Narrow, Line.Size);
        else
            Out.append(QLatin1StringView(Line.Narrow, Line.Size).toString().toUtf8());
        return true;
    }
    // A lone surrogate has no UTF-8 form, so the line is refused and that unit reported before
    // anything is appended.
    const qsizetype bad = FirstUnpairedSurrogate(Line.Wide, Line.Size);
    if (bad >= 0) {
        BadChar = Line.Wide[bad];
        return false;
    }
    Out.append(QStringView(Line.Wide, Line.Size).toUtf8());
    return true;
}

bool Append1252(const TLineView &Line, QByteArray &Out, char32_t &BadChar)
{
    for (qsizetype i = 0; i < Line.Size; ++i) {
        // Narrow bytes are read as Latin-1 code points before being mapped; at the first
        // unmappable character the bytes already appended stay in Out.
        const char16_t c = Line.Narrow ? char16_t(uchar(Line.Narrow[i])) : Line.Wide[i];
        const int b = TextCodec::ToWindows1252(c);
        if (b < 0) {
            BadChar = c;
            return false;
        }
        Out.append(char(b));
    }
    return true;
}

} // namespace

QString TLineView::ToString() const
{
    // Narrow bytes are decoded as Latin-1, and wide units are copied into the new string.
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

TTextFileFormat DetectEncoding(QByteArrayView Bytes)
{
    TTextFileFormat format;
    // A UTF-8 mark counts only when the rest is valid UTF-8; if it is not, the whole input fails
    // the check below as well and reads as Windows-1252, the mark bytes included as text.
    const bool utf8Mark = Bytes.startsWith("\xEF\xBB\xBF") && IsValidUtf8(Bytes.sliced(3));
    const bool le = Bytes.startsWith("\xFF\xFE"), be = Bytes.startsWith("\xFE\xFF");
    // A UTF-16 mark before an odd number of bytes cannot be UTF-16: the bytes
    // are kept as Windows-1252 so that nothing is lost.
    if ((le || be) && Bytes.size() % 2 == 0) {
        format.Encoding = le ? TTextEncoding::Utf16LE : TTextEncoding::Utf16BE;
        format.ByteOrderMark = true;
    } else if (utf8Mark || (!le && !be && IsValidUtf8(Bytes))) {
        format.Encoding = TTextEncoding::Utf8;
        format.ByteOrderMark = utf8Mark;
    } else {
        format.Encoding = TTextEncoding::Windows1252;
    }
    return format;
}

TTextFileFormat Decode(QByteArrayView Bytes, TLineSink &Sink)
{
    TTextFileFormat format = DetectEncoding(Bytes);
    TBreakStats stats;
    switch (format.Encoding) {
    case TTextEncoding::Utf16LE:
    case TTextEncoding::Utf16BE:
        // Skips the two mark bytes; the UTF-16 branch is taken only when a mark was found.
        DecodeUtf16(Bytes.sliced(2), format.Encoding == TTextEncoding::Utf16BE, Sink, stats);
        break;
    case TTextEncoding::Utf8:
        // Skips the three mark bytes only when they were accepted as a mark.
        DecodeBytes(format.ByteOrderMark ? Bytes.sliced(3) : Bytes, true, Sink, stats);
        break;
    case TTextEncoding::Windows1252:
        // The bytes are decoded whole here, so a UTF-16 mark before an odd size is kept as two
        // characters of text.
        DecodeBytes(Bytes, false, Sink, stats);
        break;
    }
    // The break fields are filled only after every line has been seen.
    stats.ApplyTo(format);
    return format;
}

void SplitLines(QStringView Text, const std::function<void(QStringView, TLineBreak)> &Line)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(Text.data());
    // The has-break flag is dropped, so a last line without a break arrives tagged CrLf, the same
    // as a line that really ends in CR LF.
    ForEachLine(p, p + Text.size(), [&](const char16_t *b, const char16_t *e, bool, TLineBreak brk) {
        Line(QStringView(b, e - b), brk);
    });
}

bool IsAscii(QByteArrayView Bytes)
{
    // ORs all bytes together without an early exit; the result's high bit is set exactly when some
    // byte is 0x80 or above, and an empty input gives true.
    uchar bits = 0;
    for (const char c : Bytes)
        bits |= uchar(c);
    return bits < 0x80;
}

bool IsValidUtf8(QByteArrayView Bytes)
{
    const uchar *p = reinterpret_cast<const uchar *>(Bytes.data());
    const uchar *end = p + Bytes.size();
    while (p < end) {
        // ASCII runs, the common case, 32 bytes at a time.
        if (end - p >= 32) {
            // memcpy avoids unaligned loads; the mask tests the high bit of each of the 32 bytes
            // at once.
            quint64 words[4];
            memcpy(words, p, 32);
            if (((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ULL) == 0) {
                p += 32;
                continue;
            }
        }
        // An 8-byte step serves shorter ASCII runs and the tail.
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
        // A multibyte sequence is skipped whole; a length of 0 means it is invalid.
        const int n = Utf8SequenceLength(p, end);
        if (n == 0)
            return false;
        p += n;
    }
    return true;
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
        // F0 9F 98 80, for example, counts 1 + 1 = 2 units, and C3 A9 counts 1.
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
        if (IsSurrogate(char16_t(c))) {
            // D83D DE00 becomes 0x10000 + (0x3D << 10) + 0x200 = U+1F600; any other surrogate
            // becomes U+FFFD.
            const bool paired = c <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF;
            c = paired ? 0x10000 + ((c - 0xD800) << 10) + (*p++ - 0xDC00) : 0xFFFD;
        }
        // The lead byte carries the length class; the continuation bytes follow, the last one
        // shared by all lengths.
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
    // Only 0x80..0x9F differ from Latin-1; every other byte is its own code point.
    return Byte >= 0x80 && Byte < 0xA0 ? kHigh1252[Byte - 0x80] : char16_t(Byte);
}

int ToWindows1252(char16_t C)
{
    // ASCII and A0..FF are identical in both; any other unit is looked up in the 32-entry table,
    // so a C1 code point maps back only where the table holds it.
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
    // Windows-1252 has no mark, so nothing is written even when the flag is set.
    case TTextEncoding::Windows1252: break;
    }
}

void AppendBreak(TLineBreak Break, TTextEncoding Encoding, QByteArray &Out)
{
    const bool wide = Encoding == TTextEncoding::Utf16LE || Encoding == TTextEncoding::Utf16BE;
    const bool be = Encoding == TTextEncoding::Utf16BE;
    // In UTF-16 each break character takes two bytes in the file's byte order.
    auto put = [&](char16_t c) {
        if (wide)
            AppendUnit(c, be, Out);
        else
            Out.append(char(c));
    };
    // CrLf writes both characters, Lf only the LF and Cr only the CR.
    if (Break != TLineBreak::Lf)
        put(u'\r');
    if (Break != TLineBreak::Cr)
        put(u'\n');
}

bool AppendLine(const TLineView &Line, TTextEncoding Encoding, QByteArray &Out, char32_t &BadChar)
{
    switch (Encoding) {
    case TTextEncoding::Utf8:
        return AppendUtf8(Line, Out, BadChar);
    case TTextEncoding::Windows1252:
        return Append1252(Line, Out, BadChar);
    case TTextEncoding::Utf16LE:
    case TTextEncoding::Utf16BE:
        // UTF-16 holds every unit, lone surrogates included, so this branch never fails; narrow
        // bytes are widened as Latin-1.
        for (qsizetype i = 0; i < Line.Size; ++i)
            AppendUnit(Line.Narrow ? char16_t(uchar(Line.Narrow[i])) : Line.Wide[i],
                       Encoding == TTextEncoding::Utf16BE, Out);
        return true;
    }
    return true;
}

QString EncodingName(TTextEncoding Encoding)
{
    switch (Encoding) {
    case TTextEncoding::Utf8: return QStringLiteral("UTF-8");
    case TTextEncoding::Utf16LE: return QStringLiteral("UTF-16LE");
    case TTextEncoding::Utf16BE: return QStringLiteral("UTF-16BE");
    case TTextEncoding::Windows1252: return QStringLiteral("Windows-1252");
    }
    return {};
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
