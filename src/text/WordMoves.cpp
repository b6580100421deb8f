#include "WordMoves.h"

#include "EditList.h"
#include "TextEditing.h"
#include "WordDelimiters.h"

#include <algorithm>

namespace {

// The character at 1-based index P is a delimiter (P = 0 names the first).
bool DelimiterAt(const QString &S, int P)
{
    const int index = std::max(P, 1) - 1;
    return index < S.size() && IsWordDelimiter(S[index]);
}

} // namespace

int WordLeft(const QString &S, int X)
{
    if (X <= 0)
        return 0;
    int r = X;
    while (r > 0 && DelimiterAt(S, r))
        --r;
    while (r > 0 && !DelimiterAt(S, r))
        --r;
    return r;
}

int WordRight(const QString &S, int X)
{
    const int n = int(S.size());
    if (X >= n)
        return n;
    int r = std::max(X, 0);
    while (r < n && DelimiterAt(S, r))
        ++r;
    if (r == 0)
        return 0;
    while (r < n && !DelimiterAt(S, r))
        ++r;
    return r;
}

void WordBounds(const QString &S, int X, int &Start, int &Stop)
{
    const int n = int(S.size());
    int a = std::max(X, 0);
    if (DelimiterAt(S, a) && !DelimiterAt(S, a + 1)) {
        ++a;
    } else {
        while (DelimiterAt(S, a) && DelimiterAt(S, a + 1)) {
            if (a == 0) {
                a = n;
                break;
            }
            --a;
        }
    }
    // Start: the 1-based index of the last delimiter at or before a, which is
    // the column right after it.
    Start = 0;
    for (int q = std::min(a, n); q >= 1; --q) {
        if (IsWordDelimiter(S[q - 1])) {
            Start = q;
            break;
        }
    }
    // Stop: the column of the first delimiter from a on.
    Stop = n;
    for (int q = std::max(a, 1); q <= n; ++q) {
        if (IsWordDelimiter(S[q - 1])) {
            Stop = q - 1;
            break;
        }
    }
    // A press beyond the end of a line that ends in a delimiter finds no word.
    Stop = std::max(Stop, Start);
}

int IndentOfLine(const TEditList &Lines, int Y, int X)
{
    for (int n = std::min(Y, Lines.Count() - 1); n >= 0; --n) {
        const QString line = Lines.Strings(n);
        const int indent = LeadingBlanks(line);
        if (indent == line.size())
            continue; // blank
        if (X < indent)
            continue;
        return indent;
    }
    return 0;
}
