/*
 * Turns lines into the bytes of one encoding. Narrow pure-ASCII lines are copied as they are,
 * except for UTF-16, which is written unit by unit. UTF-8 goes through Qt's converter after a
 * check for unpaired surrogates, and code pages go through the TCodePage built once in the
 * constructor. A refused line leaves its first bad column and code point behind through Refuse.
 */
#include "TextEncoder.h"

#include "TextEncoding.h"

namespace {

// The first unit of S that UTF-8 cannot hold (an unpaired surrogate), or -1.
qsizetype FirstUnpairedSurrogate(QStringView S)
{
    // A high surrogate followed by a low one is skipped as a pair. The index returned is that of a
    // lone low surrogate or of a high one without its partner: D83D DE00 0041 gives -1, while DE00
    // 0041 gives 0.
    for (qsizetype i = 0; i < S.size(); ++i) {
        if (!S[i].isSurrogate())
            continue;
        if (S[i].isHighSurrogate() && i + 1 < S.size() && S[i + 1].isLowSurrogate())
            ++i;
        else
            return i;
    }
    return -1;
}

void AppendUnits(QStringView Line, bool BigEndian, QByteArray &Out)
{
    for (const QChar c : Line) {
        // Each unit is split into its low and high byte, so U+00E9 is written as E9 00 for
        // little-endian and as 00 E9 for big-endian.
        const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
        Out.append(BigEndian ? hi : lo);
        Out.append(BigEndian ? lo : hi);
    }
}

} // namespace

TTextEncoder::TTextEncoder(TTextEncoding Encoding)
    : FEncoding(Encoding)
{
    // Unicode encodings get no converter; FCodePage stays null, and IsValid then holds.
    if (!TextEncoding::IsUnicode(Encoding))
        FCodePage = std::make_unique<TCodePage>(Encoding);
}

TTextEncoder::~TTextEncoder() = default;

bool TTextEncoder::IsValid() const
{
    return !FCodePage || FCodePage->IsValid();
}

bool TTextEncoder::AppendLine(const TLineView &Line, QByteArray &Out)
{
    // ASCII is the same in every encoding but UTF-16.
    const bool utf16 = FEncoding == TTextEncoding::Utf16LE || FEncoding == TTextEncoding::Utf16BE;
    // The copy needs narrow storage, a target other than UTF-16 and a code page that keeps ASCII
    // bytes as themselves. Any other line is widened to UTF-16 first.
    if (Line.Narrow && !utf16 && (!FCodePage || FCodePage->IsAsciiCompatible())
        && TextCodec::IsAscii(QByteArrayView(Line.Narrow, Line.Size))) {
        Out.append(Line.Narrow, Line.Size);
        return true;
    }
    const QString widened = Line.Narrow ? Line.ToString() : QString();
    const QStringView line = Line.Narrow ? QStringView(widened) : QStringView(Line.Wide, Line.Size);
    if (utf16) {
        AppendUnits(line, FEncoding == TTextEncoding::Utf16BE, Out);
        return true;
    }
    if (!FCodePage) {
        if (const qsizetype bad = FirstUnpairedSurrogate(line); bad >= 0)
            return Refuse(line, bad);
        Out.append(line.toUtf8());
        return true;
    }
    const qsizetype bad = FCodePage->Encode(line, Out);
    // Encode gives the first column it cannot convert, or a negative value. Refuse always returns
    // false, so the result is true only when nothing was refused.
    return bad < 0 || Refuse(line, bad);
}

bool TTextEncoder::Refuse(QStringView Line, qsizetype Column)
{
    FBadColumn = Column;
    const QChar c = Line[Column];
    // A surrogate pair is reported as its combined code point (D83D DE00 gives U+1F600); any other
    // unit is reported as itself.
    FBadChar = c.isHighSurrogate() && Column + 1 < Line.size() && Line[Column + 1].isLowSurrogate()
                 ? QChar::surrogateToUcs4(c, Line[Column + 1])
                 : c.unicode();
    return false;
}
