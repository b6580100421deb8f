#include "TabLayout.h"

#include <utility>

TTabLayout::TTabLayout(QList<int> Widths, int Overlap, int Room)
    : FWidths(std::move(Widths)), FOverlap(Overlap), FRoom(Room)
{
}

int TTabLayout::TabX(int LeftIndex, int Index) const
{
    int x = 0;
    for (int i = LeftIndex; i < Index; ++i)
        x += FWidths[i] - FOverlap;
    return x;
}

int TTabLayout::VisibleTabCount(int LeftIndex) const
{
    if (LeftIndex < 0 || LeftIndex >= Count())
        return 0;
    int count = 1;
    int right = FWidths[LeftIndex];
    for (int i = LeftIndex + 1; i < Count(); ++i) {
        right += FWidths[i] - FOverlap;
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
    int span = FWidths[LastIndex];
    while (left > 0 && span + FWidths[left - 1] - FOverlap <= FRoom) {
        --left;
        span += FWidths[left] - FOverlap;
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
        if (X >= x && X < x + FWidths[i])
            return i;
        x += FWidths[i] - FOverlap;
    }
    return -1;
}
