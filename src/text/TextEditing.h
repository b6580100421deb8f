#pragma once
// Range edits on a line list in text coordinates, and the trimming rules
// they share with the undo list and the editor. Every change goes through
// the list and raises its notification.

#include "LineText.h"
#include "TextPosition.h"

#include <QString>

#include <functional>

class TEditList;

// Inserts S at P and returns the point after it. A stream insert pads line
// P.Y with blanks up to P.X first; a block insert puts one row of S on each
// line from P.Y at column P.X, padding and trimming every line it touches,
// and drops the rows below the last line.
TPoint InsertTextAt(TEditList &Lines, const TLineText &S, TPoint P, bool Block);
// A block range is given by its top-left and bottom-right corners.
void DeleteTextRange(TEditList &Lines, TPoint A, TPoint B, bool Block);
// The deletion of a block: line P.Y + Row loses Width(Row) characters at
// column P.X (none where it is shorter) and then its trailing blanks, for
// each of Rows rows; rows outside the lines are skipped.
void DeleteColumns(TEditList &Lines, TPoint P, int Rows, const std::function<int(int Row)> &Width);

// Removes every character with a code of 32 or below from the end of S.
QString TrimTrailingBlanks(const QString &S);
// The number of characters with a code of 32 or below at the start of S.
int LeadingBlanks(const QString &S);
// Count spaces; none for a count below 1.
QString Spaces(int Count);
