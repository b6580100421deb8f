/*
 * Tests the splitter control: its defaults and how orientation sets its thickness and cursor, that
 * a left-button drag reports a clamped distance through OnSplit without moving the splitter, and
 * that raising the minimum pushes it away from a parent edge. TSplitHost lets the aligned layout
 * place the splitter beside a 100-pixel column, then collects every OnSplit call as a point so
 * that each drag can be checked and cleared.
 */
#include "XDockSplitter.h"

#include "AlignLayout.h"
#include "ControlEvents.h"

#include <gtest/gtest.h>

namespace {

// A 400 x 300 window with a 100-pixel column at the left and the splitter
// beside it, at x 100 to 102.
struct TSplitHost {
    QWidget Window;
    TAlignLayout *Layout = new TAlignLayout(&Window);
    QWidget *Column = new QWidget(&Window);
    TXDockSplitter *Splitter;
    QList<QPoint> Splits;

    TSplitHost()
    {
        Window.resize(400, 300);
        Column->resize(100, 10);
        Layout->AddWidget(Column, alLeft);
        Splitter = new TXDockSplitter(&Window);
        // Each reported split is queued here, and the drag loop takes exactly one after each
        // release.
        Splitter->OnSplit = [this](TXDockSplitter *, int X, int Y) { Splits << QPoint(X, Y); };
        Window.show();
        Layout->activate();
    }
};

TEST(XDockSplitter, DefaultsAndOrientation)
{
    TXDockSplitter splitter;
    EXPECT_EQ(splitter.Minimum(), 30);
    EXPECT_EQ(splitter.Orientation(), sbHorizontal);
    EXPECT_EQ(splitter.width(), 3);
    EXPECT_EQ(splitter.cursor().shape(), Qt::SplitHCursor);
    splitter.SetOrientation(sbVertical);
    EXPECT_EQ(splitter.height(), 3);
    EXPECT_EQ(splitter.cursor().shape(), Qt::SplitVCursor);
}

TEST(XDockSplitter, DragReportsTheDistanceKeptMinimumInsideTheParent)
{
    TSplitHost host;
    ASSERT_EQ(host.Splitter->geometry(), QRect(100, 0, 3, 300));
    struct Case {
        int ToX; // where the mouse goes, in the parent's coordinates
        int Split;
    } cases[] = {{141, 40}, {71, -30}, {-200, -71}, {500, 268}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ToX);
        Press(host.Splitter, {1, 50});
        Move(host.Splitter, {c.ToX - 100, 60});
        EXPECT_TRUE(host.Splitter->Tracking());
        EXPECT_EQ(host.Splitter->TrackBar(), QRect(100 + c.Split, 0, 3, 300)) << "the bar moves only sideways";
        Release(host.Splitter, {c.ToX - 100, 60});
        EXPECT_FALSE(host.Splitter->Tracking());
        ASSERT_EQ(host.Splits.size(), 1);
        EXPECT_EQ(host.Splits.takeFirst().x(), c.Split);
        EXPECT_EQ(host.Splitter->geometry(), QRect(100, 0, 3, 300)) << "the splitter moves nothing itself";
    }
    // A right-button press starts no tracking, and its release reports no split.
    Press(host.Splitter, {1, 50}, Qt::RightButton);
    EXPECT_FALSE(host.Splitter->Tracking());
    Release(host.Splitter, {1, 50}, Qt::RightButton);
    EXPECT_TRUE(host.Splits.isEmpty());
}

TEST(XDockSplitter, RaisingTheMinimumMovesTheSplitterOffAnEdge)
{
    QWidget parent;
    parent.resize(400, 300);
    TXDockSplitter splitter(&parent);
    // Starting 10 pixels from the left, a minimum of 40 pushes x to 40; at x 380 a minimum of 50
    // pulls it back to 400 - 50 - 3 = 347, so 50 pixels stay beyond its far side.
    splitter.setGeometry(10, 0, 3, 300);
    splitter.SetMinimum(40);
    EXPECT_EQ(splitter.x(), 40);
    splitter.move(380, 0);
    splitter.SetMinimum(50);
    EXPECT_EQ(splitter.x(), 400 - 50 - 3);
    splitter.SetOrientation(sbVertical);
    splitter.setGeometry(0, 5, 400, 3);
    splitter.SetMinimum(20);
    EXPECT_EQ(splitter.y(), 20);
    // Setting the same minimum again leaves the position at 20.
    splitter.SetMinimum(20);
    EXPECT_EQ(splitter.y(), 20);
}

} // namespace
