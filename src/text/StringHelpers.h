#pragma once
// String helpers shared with the highlighters. Positions inside strings count from 1.

#include <QString>
#include <QStringView>

// Only the ASCII letters a-z made A-Z; every other character stays.
inline char16_t AsciiUpper(char16_t C)
{
    return C >= u'a' && C <= u'z' ? char16_t(C - 32) : C;
}
QString AsciiUpper(QStringView Text);
// Only A-Z and a-z; umlauts and every other character are not letters here.
inline bool IsAsciiLetter(char32_t C)
{
    return ((C | 0x20u) - u'a') < 26u;
}

// Position of the first Sub at or after Index, or 0. An Index below 1
// searches from the start but still offsets the result by Index - 1.
int PosFrom(int Index, const QString &S, const QString &Sub);
// The largest position p <= Index at which Sub occurs, or 0.
int LastPosUpTo(int Index, const QString &S, const QString &Sub);
int IfThen(bool Condition, int A, int B);
QString IfThen(bool Condition, const QString &A, const QString &B);
// S trimmed and stripped of everything but 0-9, A-F and a-f; "0" when nothing is left.
QString HexDigitsOnly(const QString &S);
// Every character below 32 made a space; the length stays. A string passed
// as a temporary is changed in place, without a copy.
QString ControlCharsToSpaces(QString S);
