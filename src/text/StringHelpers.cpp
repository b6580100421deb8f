/*
 * Control characters become spaces in place, and ASCII upper-casing writes each unit through the
 * single-character overload.
 */
#include "StringHelpers.h"

QString ControlCharsToSpaces(QString S)
{
    for (QChar &c : S) {
        if (c.unicode() < 32)
            c = u' ';
    }
    return S;
}

QString AsciiUpper(QStringView Text)
{
    QString upper(Text.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(upper.data());
    for (const QChar c : Text)
        *out++ = AsciiUpper(c.unicode());
    return upper;
}
