#pragma once
// Word moves, double-click word bounds and the indentation Enter gives a new
// line. Words end at the characters of WordDelimiters. A column p names the
// character left of it (1-based index p); column 0 names the first character
// and a column past the line's end names no character, which counts as part
// of a word. Nothing here reads past the end of a line.

#include <QString>

class TEditList;

// Ctrl+Left: the start of the word at or before column X.
int WordLeft(const QString &S, int X);
// Ctrl+Right: the end of the next word; the line's length from its end on.
int WordRight(const QString &S, int X);
// The columns of the word at column X: Start right after the delimiter
// before it, Stop where the delimiter after it begins. Clicking into the
// leading blanks of a line gives its last word. Start == Stop: no word.
void WordBounds(const QString &S, int X, int &Start, int &Stop);
// The indentation of the nearest non-blank line at or above Y whose
// indentation does not exceed column X; 0 when there is none.
int IndentOfLine(const TEditList &Lines, int Y, int X);
