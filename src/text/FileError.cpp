/*
 * Turns a TFileError into one English sentence chosen by its Kind, filling the placeholders with
 * only the parts that kind uses: the path, the system's reason, a size and limit, a line and
 * character, or a byte offset.
 */
#include "FileError.h"

namespace {

// "PATH" quoted, or WITHOUT when there is no path.
QString Quoted(const QString &path, const char *without)
{
    // An empty path gives the phrase passed in, so that "Cannot open the file: ..." still reads as
    // a sentence.
    return path.isEmpty() ? QLatin1String(without) : QLatin1Char('"') + path + QLatin1Char('"');
}

} // namespace

QString TFileError::Text() const
{
    switch (Kind) {
    case None:
        return {};
    case Open:
        return QStringLiteral("Cannot open %1: %2").arg(Quoted(Path, "the file"), Reason);
    case Read:
        return QStringLiteral("Cannot read %1: %2").arg(Quoted(Path, "the file"), Reason);
    case Write:
        return QStringLiteral("Cannot write %1: %2").arg(Quoted(Path, "the file"), Reason);
    case TooLarge:
        return QStringLiteral("%1 holds %2 bytes; files of more than %3 bytes cannot be edited.")
            .arg(Quoted(Path, "The file"))
            .arg(Size)
            .arg(Limit);
    // The code point is written in hexadecimal and padded with zeros to at least four digits, so
    // 0xE9 appears as U+00E9.
    case Unencodable:
        return QStringLiteral("Line %1 holds the character U+%2, which %3 cannot store.")
            .arg(Line)
            .arg(quint32(Char), 4, 16, QLatin1Char('0'))
            .arg(Encoding);
    // The reason is returned as it stands, with no path around it.
    case Stream:
        return Reason;
    case FormTooLarge:
        return QStringLiteral("%1 holds a binary form of more than %2 bytes, which is not read.")
            .arg(Quoted(Path, "The file"))
            .arg(Limit);
    case FormDamaged:
        return QStringLiteral("%1 holds a form damaged from byte %2 on: %3")
            .arg(Quoted(Path, "The file"), QString::number(Offset), Reason);
    }
    // Reached only for a Kind value outside the listed enumerators.
    return {};
}
