#pragma once
// Bytes to lines and back. Reading detects byte-order marks (UTF-8, UTF-16
// LE and BE); without one, valid UTF-8 reads as UTF-8 and anything else as
// Windows-1252 with all 256 byte values kept (the five bytes Windows-1252
// leaves undefined map to the C1 code points of the same value). Lines end
// at CR LF, LF or a lone CR; each line's own break is reported.

#include "TextFormat.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>
#include <string>

// Receives the lines of a decoded file in order. Lines made of Latin-1
// characters only may arrive as raw bytes, which saves a conversion.
class TLineSink {
public:
    virtual ~TLineSink() = default;
    virtual void AddLatin1(const char *Data, qsizetype Size, TLineBreak Break) = 0;
    virtual void AddUtf16(QStringView Line, TLineBreak Break) = 0;
};

// A line as stored: either Latin-1 bytes or UTF-16 units.
struct TLineView {
    const char *Narrow = nullptr;
    const char16_t *Wide = nullptr;
    qsizetype Size = 0;
    QString ToString() const;
    void AppendTo(QString &Out) const;
};

namespace TextCodec {

// The encoding and byte-order mark Decode finds in BYTES, without decoding
// them; the line-break fields keep their defaults.
TTextFileFormat DetectEncoding(QByteArrayView Bytes);
// Decodes a whole file; returns its format.
TTextFileFormat Decode(QByteArrayView Bytes, TLineSink &Sink);

// Calls Line for every line of Text split at CR LF, LF and lone CR. A break
// at the very end adds no empty line; an empty text gives no line.
void SplitLines(QStringView Text, const std::function<void(QStringView, TLineBreak)> &Line);

bool IsValidUtf8(QByteArrayView Bytes);
// Valid UTF-8 as UTF-16, a U+FEFF at its start kept as a character.
QString FromUtf8(QByteArrayView Bytes);
// The UTF-16 units valid UTF-8 BYTES decode to, without decoding them.
qsizetype Utf16Length(QByteArrayView Bytes);
// TEXT appended as UTF-8; an unpaired surrogate becomes U+FFFD, so that
// every unit still counts as one character.
void AppendUtf8Text(QStringView Text, std::string &Out);
// Every byte below 0x80.
bool IsAscii(QByteArrayView Bytes);
char16_t FromWindows1252(uchar Byte);
// The Windows-1252 byte of C, or -1 when the code page has none.
int ToWindows1252(char16_t C);

void AppendByteOrderMark(const TTextFileFormat &Format, QByteArray &Out);
void AppendBreak(TLineBreak Break, TTextEncoding Encoding, QByteArray &Out);
// Appends Line in Encoding; on a character the encoding cannot hold, returns
// false and sets BadChar to it (the output is then incomplete).
bool AppendLine(const TLineView &Line, TTextEncoding Encoding, QByteArray &Out, char32_t &BadChar);

QString EncodingName(TTextEncoding Encoding);
QString LineBreakName(TLineBreak Break);

} // namespace TextCodec
