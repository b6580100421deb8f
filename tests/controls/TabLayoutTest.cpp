/*
 * Checks TTabLayout, which lays tabs of given widths side by side, each overlapping the previous
 * one by a fixed amount, within limited room, starting from a chosen left tab.
 */
#include "TabLayout.h"

#include <gtest/gtest.h>

namespace {

// Four tabs 50, 60, 40 and 70 wide, 6 pixels overlap, 120 pixels of room.
TTabLayout FourTabs()
{
    return TTabLayout({50, 60, 40, 70}, 6, 120);
}

TEST(TabLayout, VisibleCountsWhileTheRightEndFits)
{
    const TTabLayout layout = FourTabs();
    // From left 0, tab 0 spans 0..50 and tab 1 spans 44..104; tab 2 would end at 138, past 120, so
    // two tabs show.
    struct Case { int Left, Count; } cases[] = {{0, 2}, {1, 2}, {2, 2}, {3, 1}, {4, 0}, {-1, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(layout.VisibleTabCount(c.Left), c.Count) << "left " << c.Left;
}

TEST(TabLayout, FitAndMaxLeftIndex)
{
    const TTabLayout layout = FourTabs();
    EXPECT_EQ(layout.FitLeftIndex(1), 0);
    EXPECT_EQ(layout.FitLeftIndex(2), 1);
    EXPECT_EQ(layout.FitLeftIndex(3), 2);
    EXPECT_EQ(layout.MaxLeftIndex(), 2);
}

TEST(TabLayout, OneTabWiderThanTheRoomStillShows)
{
    const TTabLayout layout({200, 30}, 6, 120);
    EXPECT_EQ(layout.VisibleTabCount(0), 1);
    EXPECT_EQ(layout.FitLeftIndex(0), 0);
    EXPECT_EQ(layout.MaxLeftIndex(), 1);
    EXPECT_EQ(TTabLayout({}, 6, 120).MaxLeftIndex(), 0);
}

TEST(TabLayout, HitTestPrefersTheLeftTabWhereTwoOverlap)
{
    const TTabLayout layout = FourTabs();
    // The overlap 44..49 belongs to tab 0. At 104 no visible tab remains, though TabX still places
    // the hidden tab 2 at 98.
    struct Case { int Left, X, Tab; } cases[] = {
        {0, 0, 0}, {0, 43, 0}, {0, 47, 0}, {0, 49, 0}, {0, 50, 1}, {0, 103, 1},
        {0, 104, -1}, {0, -1, -1}, {2, 0, 2}, {2, 35, 2}, {2, 40, 3}};
    for (const Case &c : cases)
        EXPECT_EQ(layout.TabAt(c.Left, c.X), c.Tab) << "left " << c.Left << " x " << c.X;
    EXPECT_EQ(layout.TabX(0, 2), 98);
}

} // namespace
