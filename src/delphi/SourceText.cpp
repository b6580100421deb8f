/*
 * Turns file bytes into scanner text. UTF-16 is converted to UTF-8, a UTF-8 byte order mark is
 * dropped, and any other bytes are kept as they are and marked as not UTF-8. DecodeBytes turns a
 * span of that text back into a QString according to the same flag.
 */
#include "SourceText.h"

#include "TextCodec.h"

#include <QFile>
#include <QStringDecoder>

TSourceText SourceFromBytes(const QString &path, const QByteArray &bytes)
{
    const TTextFileFormat format = TextCodec::DetectEncoding(bytes);
    TSourceText source;
    source.Path = path;
    switch (format.Encoding) {
    case TTextEncoding::Utf16LE:
    case TTextEncoding::Utf16BE: {
        QStringDecoder decoder(format.Encoding == TTextEncoding::Utf16BE ? QStringConverter::Utf16BE
                                                                         : QStringConverter::Utf16LE);
        // Skips the first two bytes, taken as the byte order mark, before decoding.
        source.Bytes = QString(decoder(QByteArrayView(bytes).sliced(2))).toUtf8();
        break;
    }
    case TTextEncoding::Utf8:
        source.Bytes = format.ByteOrderMark ? bytes.mid(3) : bytes;
        break;
    default:
        // No mark and not UTF-8: with the default rule that is Windows-1252,
        // a single-byte page, so the bytes are scanned as they are.
        source.Bytes = bytes;
        source.Utf8 = false;
        break;
    }
    return source;
}

TSourceText SourceFromText(const QString &path, const QString &text)
{
    // The fields are given in order: path, UTF-8 bytes, and the flag set because the bytes are
    // UTF-8.
    return {path, text.toUtf8(), true};
}

bool ReadSourceFile(const QString &path, TSourceText &source)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxSourceFileSize)
        return false;
    const QByteArray bytes = file.readAll();
    // A read error after a successful open also fails, so partly read content is never returned.
    if (file.error() != QFileDevice::NoError)
        return false;
    source = SourceFromBytes(path, bytes);
    return true;
}

QString DecodeBytes(const char *data, qsizetype size, bool utf8)
{
    if (utf8)
        return QString::fromUtf8(data, size);
    // Each byte maps to one character, so the string has exactly size characters.
    QString name(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        name[i] = QChar(TextCodec::FromWindows1252(uchar(data[i])));
    return name;
}
