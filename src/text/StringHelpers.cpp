#include "StringHelpers.h"

#include <algorithm>

int PosFrom(int Index, const QString &S, const QString &Sub)
{
    const int start = std::max(Index, 1);
    if (Sub.isEmpty() || start > S.size())
        return 0;
    const qsizetype at = S.indexOf(Sub, start - 1);
    return at < 0 ? 0 : Index + int(at) - start + 1;
}

int LastPosUpTo(int Index, const QString &S, const QString &Sub)
{
    int last = 0;
    for (int p = PosFrom(1, S, Sub); p > 0 && p <= Index; p = PosFrom(p + 1, S, Sub))
        last = p;
    return last;
}

int IfThen(bool Condition, int A, int B)
{
    return Condition ? A : B;
}

QString IfThen(bool Condition, const QString &A, const QString &B)
{
    return Condition ? A : B;
}

QString HexDigitsOnly(const QString &S)
{
    QString digits;
    for (QChar c : S.trimmed()) {
        const char16_t u = c.unicode();
        // Compared by range: isxdigit is undefined for values above 255.
        if ((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F'))
            digits.append(c);
    }
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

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
