#include "TextPosition.h"

#include "EditList.h"

#include <algorithm>

bool LineInRange(const TEditList &Lines, int Y)
{
    return Y >= 0 && Y < Lines.Count();
}

namespace {

// The point at text position Pos, following the walk of RangeToPoints:
// false when Pos lies inside a CR LF pair or outside the text.
bool PointAt(const TEditList &Lines, int Pos, TPoint &P)
{
    if (Pos < 0)
        return false;
    const int line = Lines.LineAtPosition(Pos);
    if (line >= Lines.Count())
        return false;
    const int column = Pos - Lines.PositionOfLine(line);
    if (column > Lines.LineLength(line))
        return false;
    P = {column, line};
    return true;
}

} // namespace

bool SamePoint(TPoint A, TPoint B)
{
    return A.X == B.X && A.Y == B.Y;
}

TPoint FirstPoint(TPoint A, TPoint B)
{
    return (B.Y < A.Y || (B.Y == A.Y && B.X < A.X)) ? B : A;
}

TPoint LastPoint(TPoint A, TPoint B)
{
    return (B.Y < A.Y || (B.Y == A.Y && B.X < A.X)) ? A : B;
}

TPoint TopLeftPoint(TPoint A, TPoint B)
{
    return {std::min(A.X, B.X), std::min(A.Y, B.Y)};
}

TPoint BottomRightPoint(TPoint A, TPoint B)
{
    return {std::max(A.X, B.X), std::max(A.Y, B.Y)};
}

bool PointInRange(TPoint Start, TPoint Stop, TPoint P)
{
    if (Start.Y == Stop.Y)
        return P.Y == Start.Y && Start.X <= P.X && P.X <= Stop.X;
    return (P.Y == Start.Y && P.X >= Start.X) || (P.Y > Start.Y && P.Y < Stop.Y)
        || (P.Y == Stop.Y && P.X <= Stop.X);
}

void PointsToRange(const TEditList &Lines, TPoint A, TPoint B, int &Len, int &Pos)
{
    Len = 0;
    Pos = 0;
    if (A.Y > Lines.Count() - 1 || B.Y > Lines.Count() - 1)
        return;
    // A line above the first is taken as the start of the text.
    Pos = A.Y < 0 ? 0 : PointToTextPos(Lines, A);
    if (B.Y >= A.Y)
        Len = PointToTextPos(Lines, B) - Pos;
}

int PointToTextPos(const TEditList &Lines, TPoint P)
{
    if (!LineInRange(Lines, P.Y))
        return 0;
    return Lines.PositionOfLine(P.Y) + std::clamp(P.X, 0, Lines.LineLength(P.Y));
}

void RangeToPoints(const TEditList &Lines, TPoint &A, TPoint &B, int Len, int Pos)
{
    A = {};
    B = {};
    const int total = Lines.TextLength();
    if (Pos > total || Pos + Len > total)
        return;
    TPoint a, b;
    const bool hasA = PointAt(Lines, Pos, a);
    const bool hasB = PointAt(Lines, Pos + Len, b);
    // The walk stops at B's line, so an A further down is never reached.
    if (hasA && !(hasB && b.Y < a.Y))
        A = a;
    if (hasB)
        B = b;
}

int PositionOnLine(const TEditList &Lines, int Pos)
{
    const int length = Lines.TextLength();
    int p = std::min(Pos, length);
    if (p == length)
        p -= 2;
    if (p > 0) {
        // The character before P is a CR when P - 1 is where its line's text ends.
        const int line = Lines.LineAtPosition(p - 1);
        if (line < Lines.Count() && p - 1 == Lines.PositionOfLine(line) + Lines.LineLength(line))
            --p;
    }
    return p;
}

TPoint ClampedPointAt(const TEditList &Lines, int Pos)
{
    const int y = std::clamp(Lines.LineAtPosition(Pos), 0, Lines.Count() - 1);
    return {std::min(Pos - Lines.PositionOfLine(y), Lines.LineLength(y)), y};
}
