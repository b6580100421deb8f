/*
 * Exercises TAlignLayout in a 400 by 300 window: edge widgets stack from the outside in and the
 * client takes the rest, hidden widgets take no room, a widget cut to the room left gets its own
 * size back when the room returns, and the alignment and order of placed widgets can be changed.
 */
#include "AlignLayout.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct THost {
    QWidget Window;
    // Made with the window as parent, so the window owns the layout and the added widgets.
    TAlignLayout *Layout = new TAlignLayout(&Window);

    THost() { Window.resize(400, 300); }
    QWidget *Add(TAlign align, QSize size)
    {
        auto *widget = new QWidget(&Window);
        widget->resize(size);
        Layout->AddWidget(widget, align);
        return widget;
    }
    // Forces the layout to run now instead of waiting for the event loop.
    void Settle() { Layout->activate(); }
};

TEST(AlignLayout, EdgesStackFromTheOutsideInAndTheClientTakesTheRest)
{
    THost host;
    QWidget *top = host.Add(alTop, {10, 30});
    QWidget *bottom = host.Add(alBottom, {10, 40});
    QWidget *left = host.Add(alLeft, {50, 10});
    QWidget *innerLeft = host.Add(alLeft, {3, 10});
    QWidget *right = host.Add(alRight, {60, 10});
    QWidget *client = host.Add(alClient, {1, 1});
    host.Window.show();
    host.Settle();
    // Top takes 30 and bottom the last 40 (300 - 40 = 260); the sides fill the 230 between;
    // innerLeft starts at 50, right at 400 - 60 = 340, and the client gets 53 to 340, 287 wide.
    EXPECT_EQ(top->geometry(), QRect(0, 0, 400, 30));
    EXPECT_EQ(bottom->geometry(), QRect(0, 260, 400, 40));
    EXPECT_EQ(left->geometry(), QRect(0, 30, 50, 230)) << "left and right fill the height between";
    EXPECT_EQ(innerLeft->geometry(), QRect(50, 30, 3, 230));
    EXPECT_EQ(right->geometry(), QRect(340, 30, 60, 230));
    EXPECT_EQ(client->geometry(), QRect(53, 30, 287, 230));

    left->hide();
    host.Settle();
    // With left hidden, innerLeft moves to 0 and the client widens to 340 - 3 = 337.
    EXPECT_EQ(innerLeft->geometry(), QRect(0, 30, 3, 230)) << "a hidden widget takes no room";
    EXPECT_EQ(client->geometry(), QRect(3, 30, 337, 230));

    right->resize(100, right->height());
    host.Settle();
    EXPECT_EQ(right->geometry(), QRect(300, 30, 100, 230)) << "a resize from outside lays out again";

    bottom->resize(bottom->width(), 1000);
    host.Settle();
    // The 1000 high bottom widget is cut to the 300 - 30 = 270 left below the top one.
    EXPECT_EQ(bottom->geometry(), QRect(0, 30, 400, 270)) << "an edge widget is cut to the room left";
    // A window laid out small for a moment once cost a panel its stored size.
    host.Window.resize(400, 1200);
    host.Settle();
    // At 1200 high the stored 1000 fits again and starts at 1200 - 1000 = 200.
    EXPECT_EQ(bottom->geometry(), QRect(0, 200, 400, 1000)) << "the cut ends when the room comes back";
    host.Window.resize(400, 300);
    host.Settle();
    bottom->resize(bottom->width(), 50);
    host.Window.resize(400, 1200);
    host.Settle();
    // The 50 set while the widget was cut becomes its size: 1200 - 50 = 1150.
    EXPECT_EQ(bottom->geometry(), QRect(0, 1150, 400, 50)) << "a resize from outside while cut is the new size";
}

// Takes fewer rows the wider it gets, as a tool bar wrapping its buttons.
class TWrappingBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // At a width of 300 or more it is 20 high, below that 200.
    void resizeEvent(QResizeEvent *) override { setFixedHeight(width() >= 300 ? 20 : 200); }
};

TEST(AlignLayout, AWidgetCutByATallNeighbourGetsItsSizeBack)
{
    THost host;
    auto *bar = new TWrappingBar(&host.Window);
    bar->resize(50, 200);
    host.Layout->AddWidget(bar, alTop);
    QWidget *bottom = host.Add(alBottom, {10, 150});
    QWidget *client = host.Add(alClient, {1, 1});
    host.Window.resize(200, 300);
    host.Window.show();
    host.Settle();
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 200, 200));
    // At width 200 the bar is 200 high, so the 150 high bottom widget is cut to 100.
    EXPECT_EQ(bottom->geometry(), QRect(0, 200, 200, 100));
    host.Window.resize(400, 300);
    host.Settle();
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 400, 20));
    // At width 400 the bar shrinks to 20, the bottom widget gets its 150 back at 300 - 150, and
    // the client fills 20 to 150.
    EXPECT_EQ(bottom->geometry(), QRect(0, 150, 400, 150)) << "the bar's old height no longer cuts it";
    EXPECT_EQ(client->geometry(), QRect(0, 20, 400, 130));
}

TEST(AlignLayout, AlignmentAndOrderChangeInPlace)
{
    THost host;
    auto *splitter = new QWidget(&host.Window);
    splitter->resize(3, 10);
    // Adds the widget to its parent's align layout with the given alignment.
    AlignInParent(splitter, alLeft);
    EXPECT_EQ(ParentAlignLayout(splitter), host.Layout);
    EXPECT_EQ(host.Layout->Align(splitter), alLeft);
    QWidget *panel = host.Add(alLeft, {50, 10});
    QWidget *client = host.Add(alClient, {1, 1});
    host.Window.show();

    host.Layout->SetAlign(panel, alRight);
    host.Layout->SetAlign(splitter, alRight);
    host.Settle();
    // Both now align right; the splitter was added first, so it sits at 400 - 3 = 397 and the
    // panel inside it.
    EXPECT_EQ(splitter->geometry(), QRect(397, 0, 3, 300)) << "the splitter came first, so it is outermost";
    // Moves the splitter after the panel, so the panel is outermost at 350 and the splitter at
    // 347, leaving the client 347 wide.
    host.Layout->PlaceAfter(splitter, panel);
    host.Settle();
    EXPECT_EQ(panel->geometry(), QRect(350, 0, 50, 300));
    EXPECT_EQ(splitter->geometry(), QRect(347, 0, 3, 300));
    EXPECT_EQ(client->geometry(), QRect(0, 0, 347, 300));

    QWidget stranger;
    EXPECT_EQ(host.Layout->Align(&stranger), alNone);
    EXPECT_EQ(ParentAlignLayout(&stranger), nullptr);
    // A widget whose parent has no align layout is not added anywhere, so the count stays 3.
    AlignInParent(&stranger, alTop);
    EXPECT_EQ(host.Layout->count(), 3);
}

} // namespace
