#include "CodePage.h"

#include "TextCodec.h"
#include "TextEncoding.h"

#include <algorithm>
#include <cerrno>

#include <iconv.h>

namespace {

// UTF-16 in the host's byte order, so that iconv reads and writes char16_t.
constexpr const char *kUtf16 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "UTF-16LE" : "UTF-16BE";
const iconv_t kNoConverter = iconv_t(-1);

iconv_t Cd(void *Descriptor)
{
    return static_cast<iconv_t>(Descriptor);
}

// Converts the SIZE bytes at IN with CD and appends the result to OUT (a
// QString or a QByteArray). Returns how many bytes of IN were converted:
// fewer than SIZE when iconv met a sequence it cannot convert, or one cut
// off at the end. A converter that holds a character back (to join it with
// a combining mark that may follow) gives it out at the end.
template <typename Buffer>
qsizetype Run(iconv_t Cd, const char *In, qsizetype Size, Buffer &Out)
{
    constexpr qsizetype unit = sizeof(*Out.data());
    iconv(Cd, nullptr, nullptr, nullptr, nullptr);
    const qsizetype base = Out.size();
    char *in = const_cast<char *>(In);
    size_t inLeft = size_t(Size);
    qsizetype written = 0; // bytes after BASE
    bool flushed = false;
    for (qsizetype room = Size + 8; !flushed; room *= 2) {
        Out.resize(base + room);
        char *start = reinterpret_cast<char *>(Out.data() + base);
        char *out = start + written;
        size_t outLeft = size_t(room * unit - written);
        size_t result = iconv(Cd, &in, &inLeft, &out, &outLeft);
        if (result != size_t(-1))
            result = iconv(Cd, nullptr, nullptr, &out, &outLeft);
        written = out - start;
        flushed = result != size_t(-1) || errno != E2BIG;
    }
    Out.resize(base + written / unit);
    return Size - qsizetype(inLeft);
}

// The units of one character at I of S: two for a surrogate pair.
qsizetype CharUnits(QStringView S, qsizetype I)
{
    return S[I].isHighSurrogate() && I + 1 < S.size() && S[I + 1].isLowSurrogate() ? 2 : 1;
}

QByteArrayView UnitBytes(QStringView S)
{
    return QByteArrayView(reinterpret_cast<const char *>(S.utf16()), S.size() * 2);
}

} // namespace

TCodePage::TCodePage(TTextEncoding Encoding)
    : FEncoding(Encoding), FMultiByte(TextEncoding::IsMultiByte(Encoding))
{
    if (Encoding != TTextEncoding::Windows1252 || FMultiByte) {
        const QByteArray name = TextEncoding::IconvName(Encoding);
        FToUnicode = iconv_open(kUtf16, name.constData());
        FFromUnicode = iconv_open(name.constData(), kUtf16);
        if (Cd(FToUnicode) == kNoConverter || Cd(FFromUnicode) == kNoConverter)
            return;
    }
    FValid = true;
    if (IsSingleByte())
        BuildTable();
    QByteArray ascii(0x80, Qt::Uninitialized);
    for (int b = 0; b < 0x80; ++b)
        ascii[b] = char(b);
    QString chars;
    FAsciiCompatible = Decode(ascii, chars) < 0 && chars == QLatin1StringView(ascii);
}

TCodePage::~TCodePage()
{
    for (void *descriptor : {FToUnicode, FFromUnicode}) {
        if (descriptor && Cd(descriptor) != kNoConverter)
            iconv_close(Cd(descriptor));
    }
}

void TCodePage::BuildTable()
{
    // Windows-1252 keeps its own table and needs no converter.
    std::array<bool, 256> defined{};
    std::array<bool, 0x100> taken{}; // the Latin-1 code points a defined byte reads as
    for (int b = 0; b < 256; ++b) {
        QString c;
        const char byte = char(b);
        if (FEncoding == TTextEncoding::Windows1252)
            c = QChar(TextCodec::FromWindows1252(uchar(b)));
        else if (Run(Cd(FToUnicode), &byte, 1, c) != 1 || c.size() != 1)
            continue;
        defined[b] = true;
        FChars[b] = c[0].unicode();
        if (FChars[b] < 0x100)
            taken[FChars[b]] = true;
    }
    // An undefined byte reads as the code point of its value; should a
    // defined byte read as that one, a private-use point keeps it apart.
    for (int b = 0; b < 256; ++b) {
        if (!defined[b])
            FChars[b] = taken[b] ? char16_t(0xF700 + b) : char16_t(b);
        FBytes[b] = {FChars[b], uchar(b)};
    }
    std::sort(FBytes.begin(), FBytes.end());
}

bool TCodePage::ReadsAsLatin1(QByteArrayView Line) const
{
    if (FMultiByte)
        return FAsciiCompatible && TextCodec::IsAscii(Line);
    return std::all_of(Line.begin(), Line.end(), [this](char c) { return FChars[uchar(c)] == uchar(c); });
}

qsizetype TCodePage::Decode(QByteArrayView Line, QString &Out)
{
    if (FMultiByte)
        return DecodeMulti(Line, Out);
    const qsizetype at = Out.size();
    Out.resize(at + Line.size());
    char16_t *out = reinterpret_cast<char16_t *>(Out.data()) + at;
    for (const char c : Line)
        *out++ = FChars[uchar(c)];
    return -1;
}

qsizetype TCodePage::Encode(QStringView Line, QByteArray &Out)
{
    if (FMultiByte)
        return EncodeMulti(Line, Out);
    Out.reserve(Out.size() + Line.size());
    for (qsizetype i = 0; i < Line.size(); ++i) {
        const char16_t c = Line[i].unicode();
        const auto it = std::lower_bound(FBytes.begin(), FBytes.end(), std::pair<char16_t, uchar>(c, 0));
        if (it == FBytes.end() || it->first != c)
            return i;
        Out.append(char(it->second));
    }
    return -1;
}

qsizetype TCodePage::DecodeMulti(QByteArrayView Line, QString &Out)
{
    const qsizetype at = Out.size();
    qsizetype pos = Run(Cd(FToUnicode), Line.data(), Line.size(), Out);
    // The characters before the first invalid byte must give back their bytes.
    qsizetype bad = FirstDecodeMismatch(Line.first(pos), QStringView(Out).mid(at));
    if (bad < 0 && pos < Line.size())
        bad = pos;
    while (pos < Line.size()) {
        Out.append(QChar(QChar::ReplacementCharacter));
        ++pos;
        pos += Run(Cd(FToUnicode), Line.data() + pos, Line.size() - pos, Out);
    }
    return bad;
}

qsizetype TCodePage::FirstDecodeMismatch(QByteArrayView Bytes, QStringView Chars)
{
    QByteArray back;
    if (Run(Cd(FFromUnicode), UnitBytes(Chars).data(), Chars.size() * 2, back) == Chars.size() * 2 && back == Bytes)
        return -1;
    // Walked one character at a time: where a character's bytes differ from
    // the file's, that character starts (no lead byte of these pages is a
    // character of its own, so a shorter sequence cannot match by chance).
    qsizetype pos = 0;
    for (qsizetype i = 0; i < Chars.size(); i += CharUnits(Chars, i)) {
        const QStringView c = Chars.mid(i, CharUnits(Chars, i));
        back.clear();
        Run(Cd(FFromUnicode), UnitBytes(c).data(), c.size() * 2, back);
        if (back.isEmpty() || !Bytes.sliced(pos).startsWith(back))
            return pos;
        pos += back.size();
    }
    return pos < Bytes.size() ? pos : -1;
}

qsizetype TCodePage::EncodeMulti(QStringView Line, QByteArray &Out)
{
    const qsizetype at = Out.size();
    const qsizetype done = Run(Cd(FFromUnicode), UnitBytes(Line).data(), Line.size() * 2, Out) / 2;
    // What was written must read back as the same characters.
    const qsizetype bad = FirstEncodeMismatch(Line.first(done), QByteArrayView(Out).sliced(at));
    return bad >= 0 ? bad : (done < Line.size() ? done : -1);
}

qsizetype TCodePage::FirstEncodeMismatch(QStringView Chars, QByteArrayView Bytes)
{
    QString back;
    if (Run(Cd(FToUnicode), Bytes.data(), Bytes.size(), back) == Bytes.size() && back == Chars)
        return -1;
    for (qsizetype i = 0; i < Chars.size(); i += CharUnits(Chars, i)) {
        const QStringView c = Chars.mid(i, CharUnits(Chars, i));
        QByteArray bytes;
        back.clear();
        if (Run(Cd(FFromUnicode), UnitBytes(c).data(), c.size() * 2, bytes) != c.size() * 2
            || Run(Cd(FToUnicode), bytes.constData(), bytes.size(), back) != bytes.size() || back != c)
            return i;
    }
    return -1;
}
