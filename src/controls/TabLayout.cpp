/*
 * Answers every question from widths alone. Width measures a tab once, through the stored
 * function, and keeps the result in a mutable list. The other queries walk from a first-visible
 * index, adding each width less the overlap: VisibleTabCount scans right against the room,
 * FitLeftIndex scans left from a last index, and TabAt stops its hit test at LastVisible.
 */
#include "TabLayout.h"

#include <utility>

TTabLayout::TTabLayout(int Count, TMeasure Measure, int Overlap, int Room)
    : FCount(Count), FMeasure(std::move(Measure)), FWidths(Count, -1), FOverlap(Overlap), FRoom(Room)
{
}

TTabLayout::TTabLayout(const QList<int> &Widths, int Overlap, int Room)
    : TTabLayout(int(Widths.size()), [Widths](int Index) { return Widths[Index]; }, Overlap, Room)
{
}

int TTabLayout::Width(int Index) const
{
    // A negative entry marks a width not measured yet, and the list starts out filled with -1.
    int &width = FWidths[Index];
    if (width < 0)
        width = FMeasure(Index);
    return width;
}

int TTabLayout::TabX(int LeftIndex, int Index) const
{
    int x = 0;
    for (int i = LeftIndex; i < Index; ++i)
        x += Width(i) - FOverlap;
    return x;
}

int TTabLayout::VisibleTabCount(int LeftIndex) const
{
    if (LeftIndex < 0 || LeftIndex >= Count())
        return 0;
    int count = 1;
    int right = Width(LeftIndex);
    for (int i = LeftIndex + 1; i < Count(); ++i) {
        right += Width(i) - FOverlap;
        if (right > FRoom)
            break;
        ++count;
    }
    return count;
}

int TTabLayout::LastVisible(int LeftIndex) const
{
    return LeftIndex + VisibleTabCount(LeftIndex) - 1;
}

int TTabLayout::FitLeftIndex(int LastIndex) const
{
    int left = LastIndex;
    int span = Width(LastIndex);
    // With widths 50, 50, 50, overlap 10 and room 100, starting from index 2 the span grows from
    // 50 to 90, so left becomes 1. Adding tab 0 would make it 130, so the loop stops.
    while (left > 0 && span + Width(left - 1) - FOverlap <= FRoom) {
        --left;
        span += Width(left) - FOverlap;
    }
    return left;
}

int TTabLayout::MaxLeftIndex() const
{
    return Count() == 0 ? 0 : FitLeftIndex(Count() - 1);
}

int TTabLayout::TabAt(int LeftIndex, int X) const
{
    const int last = LastVisible(LeftIndex);
    int x = 0;
    for (int i = LeftIndex; i <= last; ++i) {
        if (X >= x && X < x + Width(i))
            return i;
        x += Width(i) - FOverlap;
    }
    return -1;
}
