/*
 * Applies the whole-word rule to a hit given by its 1-based position.
 */
#include "SearchMatch.h"

bool IsWholeWord(QStringView S, qsizetype P, qsizetype Length)
{
    if (P < 1)
        return false;
    // For S = "a cat", P = 3 and Length = 3, before is 1 (a space) and after is 5 (past the end),
    // so the result is true.
    const qsizetype before = P - 2;
    const qsizetype after = P - 1 + Length;
    const bool leftFree = before < 0 || before >= S.size() || !IsAsciiLetter(S[before].unicode());
    const bool rightFree = after >= S.size() || !IsAsciiLetter(S[after].unicode());
    return leftFree && rightFree;
}
