#pragma once
// Range edits on a line list in text coordinates, and the splitting and
// trimming rules they share with the undo list and the editor. Every change
// goes through the list and raises its notifications.

#include "TextPosition.h"

#include <QString>
#include <QStringList>

class TEditList;

// A stream insert pads line P.Y up to P.X first; a block insert puts one row
// per line from P.Y, trims each line it touches and drops rows below the
// last line. Start and Stop bound what was inserted; P becomes Stop.
void InsertTextAt(TEditList &Lines, const QString &S, TPoint &Start, bool Block, TPoint &P, TPoint &Stop);
// A block range is given by its top-left and bottom-right corners. Caret = A.
void DeleteTextRange(TEditList &Lines, TPoint A, TPoint B, bool Block, TPoint &Caret);
// The piece after the last separator is added only when it is not empty.
void SplitText(const QString &S, const QString &Separator, QStringList &List);
// Cuts every line longer than MaxLen into pieces of MaxLen; true when one was cut.
bool WrapLongLines(TEditList &Lines, int MaxLen);

// S with every lone CR and lone LF made a CR LF: what a stream insert of S
// adds to the text, in which every line ends with CR LF.
QString NormalizeLineBreaks(const QString &S);
// Removes every character with a code of 32 or below from the end of S.
QString TrimTrailingBlanks(const QString &S);
// The number of characters with a code of 32 or below at the start of S.
int LeadingBlanks(const QString &S);
// Count spaces; none for a count below 1.
QString Spaces(int Count);
