#pragma once
// One Windows code page, converted with glibc's iconv. A single-byte page
// becomes a table of its 256 bytes: a byte the page leaves undefined reads as
// the code point of the same value (as U+0081 for 0x81 in Windows-1252), so
// every byte value comes back on save. A multi-byte page converts each line
// through iconv and checks that the line's characters give back its bytes,
// since a page may read two byte sequences as one character.

#include "TextFormat.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <utility>

class TCodePage {
public:
    explicit TCodePage(TTextEncoding Encoding);
    ~TCodePage();
    TCodePage(const TCodePage &) = delete;
    TCodePage &operator=(const TCodePage &) = delete;

    // False when the platform has no converter for the page.
    bool IsValid() const { return FValid; }
    TTextEncoding Encoding() const { return FEncoding; }
    // Bytes 0x00..0x7F read as the ASCII characters of the same value.
    bool IsAsciiCompatible() const { return FAsciiCompatible; }

    // Appends the characters of LINE (bytes without a line break) to OUT.
    // Returns -1 when they give back exactly these bytes, else the index of
    // the first byte that is invalid or would be written back differently;
    // each byte that cannot be read becomes U+FFFD.
    qsizetype Decode(QByteArrayView Line, QString &Out);
    // Whether every byte of LINE reads as the Latin-1 character of its value,
    // so that the bytes are the line's characters as they are.
    bool ReadsAsLatin1(QByteArrayView Line) const;
    // Appends the bytes of LINE to OUT. Returns -1, or the index of the first
    // character the page cannot hold so that it reads back (OUT then holds
    // the bytes of the characters before it).
    qsizetype Encode(QStringView Line, QByteArray &Out);

private:
    bool IsSingleByte() const { return !FMultiByte; }
    void BuildTable();
    qsizetype DecodeMulti(QByteArrayView Line, QString &Out);
    qsizetype EncodeMulti(QStringView Line, QByteArray &Out);
    // The first byte of BYTES that CHARS, read from them, do not give back; -1 when all do.
    qsizetype FirstDecodeMismatch(QByteArrayView Bytes, QStringView Chars);
    // The first of CHARS that BYTES, written from them, do not read back as; -1 when all do.
    qsizetype FirstEncodeMismatch(QStringView Chars, QByteArrayView Bytes);

    TTextEncoding FEncoding;
    bool FMultiByte;
    bool FValid = false;
    bool FAsciiCompatible = false;
    void *FToUnicode = nullptr;   // iconv_t, byte page to UTF-16
    void *FFromUnicode = nullptr; // iconv_t, UTF-16 to byte page
    std::array<char16_t, 256> FChars{};
    // Every character of the single-byte page with its byte, sorted.
    std::array<std::pair<char16_t, uchar>, 256> FBytes{};
};
