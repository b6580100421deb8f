#pragma once
// String helpers shared with the highlighters and the search.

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

// Every character below 32 made a space; the length stays. A string passed
// as a temporary is changed in place, without a copy.
QString ControlCharsToSpaces(QString S);
