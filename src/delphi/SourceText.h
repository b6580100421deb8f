#pragma once
// A Pascal source as the symbol scanner reads it: bytes that are either
// UTF-8 or one byte per character (Windows-1252), never UTF-16, so that the
// scanner can work on bytes. Positions it reports are still UTF-16 units of
// the decoded text, the units the editor counts.

#include <QByteArray>
#include <QString>

struct TSourceText {
    QString Path;      // absolute, or empty for a text without a file
    QByteArray Bytes;  // without a byte-order mark
    bool Utf8 = true;  // else one byte per character
};

// The source of the bytes of a file read from disk: a UTF-8 mark is dropped,
// UTF-16 (with its mark) becomes UTF-8, other bytes stay as they are and are
// marked UTF-8 only when they are valid UTF-8, as the editor reads them.
TSourceText SourceFromBytes(const QString &path, const QByteArray &bytes);

// The source of a text held in memory, such as an open page.
TSourceText SourceFromText(const QString &path, const QString &text);

// Files beyond this size are not read as sources: no unit comes close, and
// a stray archive named .pas should not cost its size in memory.
inline constexpr qint64 MaxSourceFileSize = 64 * 1024 * 1024;

// Reads PATH; false (and SOURCE untouched) when it cannot be read or is
// larger than MaxSourceFileSize.
bool ReadSourceFile(const QString &path, TSourceText &source);

// BYTES of a source (UTF-8, else Windows-1252) as a string.
QString DecodeBytes(const char *data, qsizetype size, bool utf8);
