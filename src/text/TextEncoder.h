#pragma once
// Lines to the bytes of one encoding, with the code page's converter kept
// from line to line. A line is written only as bytes that read back as the
// same characters: UTF-8 refuses an unpaired surrogate, a code page every
// character it has no byte sequence for.

#include "CodePage.h"
#include "TextCodec.h"

#include <memory>

class TTextEncoder {
public:
    explicit TTextEncoder(TTextEncoding Encoding);
    ~TTextEncoder();

    // False when the platform has no converter for the code page.
    bool IsValid() const;
    // Appends the bytes of LINE. False on a character the encoding cannot
    // hold: BadColumn() and BadChar() name it, and OUT is then incomplete.
    bool AppendLine(const TLineView &Line, QByteArray &Out);
    // The first character of the last refused line (from 0) and its code point.
    qsizetype BadColumn() const { return FBadColumn; }
    char32_t BadChar() const { return FBadChar; }

private:
    bool Refuse(QStringView Line, qsizetype Column);

    TTextEncoding FEncoding;
    std::unique_ptr<TCodePage> FCodePage;
    qsizetype FBadColumn = -1;
    char32_t FBadChar = 0;
};
