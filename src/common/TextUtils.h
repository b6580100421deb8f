#pragma once
// Small text helpers shared by the workspace, the search windows and the
// controls.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// TEXT without the first CHARACTER, or without every one when ALL is set.
QString RemoveChar(const QString &text, QChar character, bool all);

// When PAIR is one character written twice, every such pair in TEXT becomes
// the single character (left to right, each character in one pair at most);
// any other PAIR leaves TEXT unchanged.
QString UndoubleChar(const QString &text, const QString &pair);

// TEXT trimmed, reduced to its decimal digits and a leading "+" or "-";
// "0" when no digit is left.
QString KeepDigits(const QString &text);

// The number KeepDigits(TEXT) stands for, saturated at the nearer end of the
// 32-bit range when it has more digits than fit; nothing when TEXT holds no
// decimal digit at all.
std::optional<int32_t> DigitsValue(const QString &text);

// Option bits of TextMatches.
inline constexpr int tmCaseSensitive = 1; // compare unchanged, not upper-cased
inline constexpr int tmWithin = 2;        // A occurs within B instead of A equals B

// Whether A equals B (or occurs within B with tmWithin), both upper-cased by
// the locale's rules unless tmCaseSensitive is set.
bool TextMatches(const QString &a, const QString &b, int options = 0);

// The number of LINES that are not empty once spaces and control characters
// are trimmed from both ends.
int CountTextLines(const QStringList &lines);
