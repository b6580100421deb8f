#pragma once
// The characters that end words for word moves, double-click selection and
// keyword candidates.

#include <QChar>

#include <iterator>

// The 34 characters that end words, in this order. TAB, '_' and '@' are not among them.
inline constexpr char16_t WordDelimiters[] =
    u" <>|,;.:-#'+*~^\u00B0!\"\u00A7$%&/()[]{}=?\\\u00B4`";
bool IsWordDelimiter(QChar c);
