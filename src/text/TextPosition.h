#pragma once
// Text coordinates of the editor. A point is (X = column from 0, Y = line
// from 0); X may lie right of the line's end (virtual space). A text
// position is a 0-based index into the whole text in which every line is
// followed by CR LF.

class TEditList;

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint &, const TPoint &) = default;
};

bool SamePoint(TPoint A, TPoint B);
TPoint FirstPoint(TPoint A, TPoint B);
TPoint LastPoint(TPoint A, TPoint B);
// The corners of a block selection.
TPoint TopLeftPoint(TPoint A, TPoint B);
TPoint BottomRightPoint(TPoint A, TPoint B);
// For Start before Stop; both ends count as inside.
bool PointInRange(TPoint Start, TPoint Stop, TPoint P);
// Whether line Y exists.
bool LineInRange(const TEditList &Lines, int Y);

// Both results 0 unless both lines exist; Len 0 when B's line is above A's.
void PointsToRange(const TEditList &Lines, TPoint A, TPoint B, int &Len, int &Pos);
// 0 for a line out of range; a column in virtual space counts as the line's end.
int PointToTextPos(const TEditList &Lines, TPoint P);
// POS brought onto a line: the end of the text and beyond stand for the end
// of the last line, and a position between a CR and its LF for the end of
// its line. A position below 0 stays as it is.
int PositionOnLine(const TEditList &Lines, int Pos);
// The point of text position POS; a position inside a line break counts as
// the end of its line, one past the text as the end of the last line.
TPoint ClampedPointAt(const TEditList &Lines, int Pos);
// (0, 0) for a position inside a CR LF pair or beyond the text.
void RangeToPoints(const TEditList &Lines, TPoint &A, TPoint &B, int Len, int Pos);
