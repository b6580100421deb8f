#pragma once
// A run of letters counts as a keyword candidate only where it stands apart:
// the characters before and after it, where there are any, end words.

#include "WordDelimiters.h"

#include <QStringView>

// Whether LINE's characters START..END-1 form a keyword candidate.
inline bool IsKeywordCandidate(QStringView line, qsizetype start, qsizetype end)
{
    return (start == 0 || IsWordDelimiter(line[start - 1])) && (end >= line.size() || IsWordDelimiter(line[end]));
}
