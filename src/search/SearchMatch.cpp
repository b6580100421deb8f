#include "SearchMatch.h"

QString AsciiUpper(QStringView Text)
{
    QString upper(Text.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(upper.data());
    for (const QChar c : Text)
        *out++ = AsciiUpper(c.unicode());
    return upper;
}

bool IsWholeWord(QStringView S, qsizetype P, qsizetype Length)
{
    if (P < 1)
        return false;
    const qsizetype before = P - 2;
    const qsizetype after = P - 1 + Length;
    const bool leftFree = before < 0 || before >= S.size() || !IsAsciiLetter(S[before].unicode());
    const bool rightFree = after >= S.size() || !IsAsciiLetter(S[after].unicode());
    return leftFree && rightFree;
}
