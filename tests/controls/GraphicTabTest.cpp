/*
 * Checks the tab strip. TStrip builds a strip with fixed colours and a measure callback of 27,
 * which makes every tab 60 pixels wide with a 6-pixel overlap between neighbours. It also logs
 * change, close and mouse-down callbacks so each test can check which callbacks fired. The tests
 * cover the index rules, hit testing, scrolling with the arrow and close buttons, caption edits,
 * drag reordering and drag-out, hints and accelerators. Paint results are checked pixel by pixel,
 * both for the shapes and for the rectangle handed to the owner's draw callback.
 */
#include "GraphicTab.h"

#include "ControlEvents.h"

#include <QHelpEvent>
#include <QPainter>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Four distinct colours, so each pixel identifies the strip background, an active tab, an inactive
// tab or the pen.
const QColor StripColor(255, 255, 0);
const QColor ActiveColor(255, 200, 200);
const QColor InactiveColor(200, 255, 200);
const QColor PenColor(0, 0, 255);

// A 21-pixel strip whose tabs are all 60 pixels wide (21 + 27 + 12), so
// that tab i starts at 54 * i. Content drawing is off unless a test wants
// it, so pixels show only the shapes.
struct TStrip {
    std::unique_ptr<TGraphicTab> Tab = std::make_unique<TGraphicTab>();
    QStringList Log;

    TStrip(int Width, int Count)
    {
        Tab->resize(Width, 21);
        Tab->SetColor(StripColor);
        Tab->SetActiveTabColor(ActiveColor);
        Tab->SetDeactiveTabColor(InactiveColor);
        Tab->SetPenTabColor(PenColor);
        // 27 is the measured content width that gives the 60-pixel tabs.
        Tab->OnMeasureTab = [](TGraphicTab *, int, int &Width) { Width = 27; };
        // An empty draw callback keeps captions out of the pixels.
        Tab->OnDrawTab = [](TGraphicTab *, QPainter &, const QRect &, int) {};
        Tab->OnChangeTab = [this](TGraphicTab *s) { Log << QStringLiteral("change %1").arg(s->TabIndex()); };
        Tab->OnCloseTab = [this](TGraphicTab *) { Log << QStringLiteral("close"); };
        Tab->OnMouseDown = [this](TGraphicTab *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
            Log << QStringLiteral("down");
        };
        QStringList captions;
        for (int i = 0; i < Count; ++i)
            captions << QStringLiteral("Tab%1").arg(i);
        Tab->SetTabStrings(captions);
    }
    // Visible counts from the leftmost tab in view. Its tab spans 54 * Visible to 54 * Visible +
    // 60, so the point lies in the middle; for example, 1 gives (84, 10).
    QPoint TabPoint(int Visible) const { return QPoint(54 * Visible + 30, 10); }
};

TEST(GraphicTab, DefaultsAndAssigningCaptions)
{
    TGraphicTab tab;
    // Defaults: a 120 x 21 strip, index -1 with no captions, and the close button on.
    EXPECT_EQ(tab.size(), QSize(120, 21));
    EXPECT_EQ(tab.TabIndex(), -1);
    EXPECT_TRUE(tab.TabClose());
    tab.SetTabStrings({"a", "b", "c"});
    EXPECT_EQ(tab.TabIndex(), 0);
    tab.SetTabIndex(2);
    // Index 2 stays because four captions exist; one caption clamps the index to 0, and no
    // captions give -1.
    tab.SetTabStrings({"x", "y", "z", "w"});
    EXPECT_EQ(tab.TabIndex(), 2) << "an index within the new captions stays";
    tab.SetTabStrings({"x"});
    EXPECT_EQ(tab.TabIndex(), 0);
    tab.SetTabStrings({});
    EXPECT_EQ(tab.TabIndex(), -1);
}

TEST(GraphicTab, TabIndexIgnoresInvalidValuesAndAsksFirst)
{
    TStrip s(400, 3);
    // 0 is already the current index, while -1, 3 and 99 are out of range, so none of them reports
    // a change.
    for (int value : {0, -1, 3, 99})
        s.Tab->SetTabIndex(value);
    EXPECT_TRUE(s.Log.isEmpty());
    s.Tab->SetTabIndex(2);
    EXPECT_EQ(s.Log, QStringList{"change 2"});
    s.Log.clear();
    // The veto blocks both SetTabIndex and a press, leaving the index at 2; the press is still
    // reported as a mouse-down.
    s.Tab->OnChangingTab = [](TGraphicTab *, int, bool &CanChange) { CanChange = false; };
    s.Tab->SetTabIndex(1);
    Press(s.Tab.get(), s.TabPoint(1));
    EXPECT_EQ(s.Tab->TabIndex(), 2);
    EXPECT_EQ(s.Log, QStringList{"down"});
}

TEST(GraphicTab, PressActivatesTheTabUnderTheMouseBeforeTheOwnerSeesIt)
{
    TStrip s(400, 4);
    int seenIndex = -2;
    // The handler reads index 2, so the tab under a right-button press is activated before
    // OnMouseDown runs.
    s.Tab->OnMouseDown = [&](TGraphicTab *t, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { seenIndex = t->TabIndex(); };
    Press(s.Tab.get(), s.TabPoint(2), Qt::RightButton);
    EXPECT_EQ(seenIndex, 2);
    // Where tabs 0 and 1 overlap the left one wins.
    EXPECT_EQ(s.Tab->MouseToTab(QPoint(57, 10)), 0);
    // x = 57 lies in both tab 0 (0..60) and tab 1 (54..114); x = 60 hits only tab 1; 390 lies past
    // the last tab, which ends at 222.
    EXPECT_EQ(s.Tab->MouseToTab(QPoint(60, 10)), 1);
    EXPECT_EQ(s.Tab->MouseToTab(QPoint(390, 10)), -1);
}

TEST(GraphicTab, ArrowsScrollWithinTheTabsAndNeverReachTheOwner)
{
    // 200 pixels less 48 for the buttons: two 60-pixel tabs fit.
    TStrip s(200, 6);
    // Six tabs with two in view give a leftmost index of at most 6 - 2 = 4.
    EXPECT_EQ(s.Tab->MaxLeftIndex(), 4);
    // Ten presses stop at 4, and then tabs 4 and 5 are in view.
    for (int i = 0; i < 10; ++i)
        Press(s.Tab.get(), s.Tab->RightArrowRect().center());
    EXPECT_EQ(s.Tab->TabLeft(), 4);
    EXPECT_TRUE(s.Tab->IsTabVisble(5));
    EXPECT_FALSE(s.Tab->IsTabVisble(3));
    for (int i = 0; i < 10; ++i)
        Press(s.Tab.get(), s.Tab->LeftArrowRect().center());
    EXPECT_EQ(s.Tab->TabLeft(), 0);
    // Scrolling neither activates a tab nor reports to the owner.
    EXPECT_EQ(s.Tab->TabIndex(), 0);
    EXPECT_TRUE(s.Log.isEmpty());
}

TEST(GraphicTab, CloseButtonFiresOnlyTheCloseEvent)
{
    TStrip s(200, 3);
    // The close button takes the 16 pixels at the right edge: 200 - 16 = 184, starting at y = 2.
    EXPECT_EQ(s.Tab->CloseButtonRect(), QRect(184, 2, 16, 16));
    Press(s.Tab.get(), s.Tab->CloseButtonRect().center());
    EXPECT_EQ(s.Log, QStringList{"close"});
    s.Tab->SetTabClose(false);
    EXPECT_TRUE(s.Tab->CloseButtonRect().isNull());
    // Without the close button the right arrow moves to 184, and a press at 190 hits the arrow, so
    // nothing is logged.
    EXPECT_EQ(s.Tab->RightArrowRect().left(), 184);
    s.Log.clear();
    Press(s.Tab.get(), QPoint(190, 10));
    EXPECT_TRUE(s.Log.isEmpty());
}

TEST(GraphicTab, MakeTabVisibleScrollsJustEnough)
{
    TStrip s(200, 6);
    // Showing tab 5 needs a leftmost tab of 4, tab 1 scrolls the view back to 1, and 9 is out of
    // range and ignored.
    s.Tab->MakeTabVisible(5);
    EXPECT_EQ(s.Tab->TabLeft(), 4);
    s.Tab->MakeTabVisible(1);
    EXPECT_EQ(s.Tab->TabLeft(), 1);
    s.Tab->MakeTabVisible(9);
    EXPECT_EQ(s.Tab->TabLeft(), 1);
    // With the view at 1 only tabs 1 and 2 are in view, yet activating tab 5 does not scroll.
    s.Tab->SetTabIndex(5);
    EXPECT_EQ(s.Tab->TabLeft(), 1) << "activating does not scroll";
}

TEST(GraphicTab, EditingCaptionsKeepsTheIndexWithoutEvents)
{
    TStrip s(200, 6);
    s.Tab->SetTabIndex(5);
    s.Log.clear();
    // Deleting the active last tab moves the index to 4 and scrolls it into view. Deleting the
    // remaining five gives -1 with the view at 0, and AddTab on an empty strip makes index 0; none
    // of this reports a change.
    s.Tab->DeleteTab(5);
    EXPECT_EQ(s.Tab->TabIndex(), 4);
    EXPECT_TRUE(s.Tab->IsTabVisble(4)) << "the active tab is scrolled into view";
    for (int i = 0; i < 5; ++i)
        s.Tab->DeleteTab(0);
    EXPECT_EQ(s.Tab->TabIndex(), -1);
    EXPECT_EQ(s.Tab->TabLeft(), 0);
    s.Tab->AddTab("new");
    EXPECT_EQ(s.Tab->TabIndex(), 0);
    EXPECT_TRUE(s.Log.isEmpty());
}

TEST(GraphicTab, ResizeScrollsTheActiveTabIntoView)
{
    TStrip s(400, 6);
    // Showing the strip makes Qt deliver resize events at once instead of deferring them until it
    // is shown.
    s.Tab->show();
    s.Tab->SetTabIndex(5);
    s.Tab->resize(200, 21);
    // At 200 pixels, leftmost tab 4 brings tab 5 into view; at 600 all six tabs fit, so the view
    // returns to 0.
    EXPECT_EQ(s.Tab->TabLeft(), 4);
    s.Tab->resize(600, 21);
    EXPECT_EQ(s.Tab->TabLeft(), 0);
}

TEST(GraphicTab, DraggingTheActiveTabMovesItAndTellsTheOwner)
{
    TStrip s(400, 4);
    QString moved;
    s.Tab->OnMoveTab = [&](TGraphicTab *, int From, int To) { moved = QStringLiteral("%1>%2").arg(From).arg(To); };
    // Press tab 1 at 84, move 4 pixels, then drop over tab 3 at 192: Tab1 moves to index 3, the
    // owner hears 1>3, and the last change reported is to index 3.
    Press(s.Tab.get(), s.TabPoint(1));
    Move(s.Tab.get(), s.TabPoint(1) + QPoint(4, 0));
    Move(s.Tab.get(), s.TabPoint(3));
    Release(s.Tab.get(), s.TabPoint(3));
    EXPECT_EQ(s.Tab->TabStrings(), QStringList({"Tab0", "Tab2", "Tab3", "Tab1"}));
    EXPECT_EQ(s.Tab->TabIndex(), 3);
    EXPECT_EQ(moved, "1>3");
    EXPECT_EQ(s.Log.last(), "change 3");
}

TEST(GraphicTab, DropsThatChangeNothing)
{
    // Tab 1 spans 54..114 and tab 2 starts at 108 under it.
    struct Case { const char *Name; QPoint From, To; } cases[] = {
        {"on itself", QPoint(62, 10), QPoint(94, 10)},
        {"beside all tabs", QPoint(62, 10), QPoint(330, 10)},
        {"below the threshold", QPoint(112, 10), QPoint(116, 10)}};
    // Each case uses a fresh strip. 62 to 94 stays inside tab 1, and 330 lies past the last tab.
    // 112 presses tab 1 because the left tab wins the overlap, and the 4-pixel move to 116 (tab 2
    // only) stays below the drag threshold.
    for (const Case &c : cases) {
        TStrip s(400, 4);
        bool moved = false;
        s.Tab->OnMoveTab = [&](TGraphicTab *, int, int) { moved = true; };
        Press(s.Tab.get(), c.From);
        Move(s.Tab.get(), c.To);
        Release(s.Tab.get(), c.To);
        EXPECT_FALSE(moved) << c.Name;
        EXPECT_EQ(s.Tab->TabStrings(), QStringList({"Tab0", "Tab1", "Tab2", "Tab3"})) << c.Name;
    }
}

TEST(GraphicTab, DraggingOutOfTheStripAsksTheOwner)
{
    TStrip s(400, 4);
    int draggedOut = -1;
    bool started = false;
    s.Tab->OnDragOutTab = [&](TGraphicTab *, int Index) { draggedOut = Index; return started; };
    Press(s.Tab.get(), s.TabPoint(2));
    // y = -30 is above the strip while tab 2 is pressed, so the owner is asked about tab 2. The
    // callback returns false, the press continues, and dropping on tab 0 puts Tab2 first.
    Move(s.Tab.get(), QPoint(140, -30));
    EXPECT_EQ(draggedOut, 2);
    // The owner started nothing: the press still reorders.
    Move(s.Tab.get(), s.TabPoint(0));
    Release(s.Tab.get(), s.TabPoint(0));
    EXPECT_EQ(s.Tab->TabCaption(0), "Tab2");

    started = true;
    draggedOut = -1;
    // After the first reorder the captions are Tab2, Tab0, Tab1, Tab3, so visible tab 1 is Tab0. y
    // = 50 is below the strip, the owner now returns true, and Tab0 must stay at index 1.
    Press(s.Tab.get(), s.TabPoint(1));
    Move(s.Tab.get(), QPoint(60, 50));
    EXPECT_EQ(draggedOut, 1);
    Move(s.Tab.get(), s.TabPoint(3));
    Release(s.Tab.get(), s.TabPoint(3));
    EXPECT_EQ(s.Tab->TabCaption(1), "Tab0") << "a started drag-out ends the strip's own press";
}

TEST(GraphicTab, HintComesFromTheOwnerPerTab)
{
    TStrip s(400, 3);
    s.Tab->show();
    QList<int> asked;
    s.Tab->OnTabHint = [&](TGraphicTab *, int Index) { asked << Index; return QStringLiteral("/src/Tab%1.pas").arg(Index); };
    // A tooltip over tab 2 asks the owner for hint 2; one at x = 390 hits no tab and must not ask.
    QHelpEvent help(QEvent::ToolTip, s.TabPoint(2), s.Tab->mapToGlobal(s.TabPoint(2)));
    QApplication::sendEvent(s.Tab.get(), &help);
    QHelpEvent none(QEvent::ToolTip, QPoint(390, 10), s.Tab->mapToGlobal(QPoint(390, 10)));
    QApplication::sendEvent(s.Tab.get(), &none);
    EXPECT_EQ(asked, QList<int>{2});
}

TEST(GraphicTab, HitTestAndPaintMeasureOnlyTheTabsInView)
{
    // A thousand tabs with the view scrolled to tab 700: hit testing and one paint must measure
    // only the tabs near the view.
    TStrip s(400, 1000);
    int measured = 0;
    s.Tab->OnMeasureTab = [&](TGraphicTab *, int, int &Width) { ++measured; Width = 27; };
    s.Tab->SetTabIndex(700);
    s.Tab->MakeTabVisible(700);
    measured = 0;
    // x = 60 hits the second tab in view, as it does at the strip's start.
    EXPECT_EQ(s.Tab->MouseToTab(QPoint(60, 10)), s.Tab->TabLeft() + 1);
    Picture(s.Tab.get());
    EXPECT_LT(measured, 100) << "a thousand tabs, six in view";
}

TEST(GraphicTab, AcceleratorsOnlyWhenTheStripTakesTheFocus)
{
    for (Qt::FocusPolicy policy : {Qt::NoFocus, Qt::StrongFocus}) {
        QWidget window;
        auto *tab = new TGraphicTab(&window);
        tab->setFocusPolicy(policy);
        // Alt+A and Alt+B are accelerators, while "&&" is a literal ampersand, so Alt+Y selects
        // nothing.
        tab->SetTabStrings({"&Alpha", "&Beta", "Me&&You"});
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_B, Qt::AltModifier);
        QTest::keyClick(&window, Qt::Key_Y, Qt::AltModifier);
        // Without focus the accelerators do nothing and the index stays 0; with StrongFocus Alt+B
        // selects tab 1.
        EXPECT_EQ(tab->TabIndex(), policy == Qt::NoFocus ? 0 : 1) << policy;
    }
}

// --- Painting ------------------------------------------------------------------------------

TEST(GraphicTab, WithoutCaptionsOnlyTheBaselineRunsFullWidth)
{
    // With no tabs, the bottom row (y = 20) is the pen-coloured baseline across the full width,
    // and the rest shows the strip colour.
    TStrip s(200, 0);
    const QImage image = Picture(s.Tab.get());
    for (int x : {0, 60, 150, 199})
        EXPECT_EQ(PixelAt(image, x, 20), PenColor) << x;
    EXPECT_EQ(PixelAt(image, 60, 10), StripColor);
}

TEST(GraphicTab, ActiveTabOpensIntoThePage)
{
    TStrip s(400, 4);
    s.Tab->SetTabIndex(1);
    const QImage image = Picture(s.Tab.get());
    // Tab 1 (54..114) fills with the active colour, tab 3 (162..222) at x = 200 with the inactive
    // colour, and x = 300 lies past the tabs.
    EXPECT_EQ(PixelAt(image, 100, 10), ActiveColor);
    EXPECT_EQ(PixelAt(image, 200, 10), InactiveColor);
    EXPECT_EQ(PixelAt(image, 10, 20), PenColor);
    // Under the active tab the baseline gives way to the active colour from 56 to 113; x = 114 is
    // pen again.
    for (int x : {56, 80, 113})
        EXPECT_EQ(PixelAt(image, x, 20), ActiveColor) << x;
    EXPECT_EQ(PixelAt(image, 114, 20), PenColor);
    EXPECT_EQ(PixelAt(image, 300, 10), StripColor);
}

TEST(GraphicTab, TabsBelowThePageUseTheTopRowAsBaseline)
{
    TStrip s(400, 4);
    s.Tab->SetTabPos(tpBottom);
    s.Tab->SetTabIndex(2);
    const QImage image = Picture(s.Tab.get());
    // With tabs below the page the baseline moves to y = 0, and the active tab 2 (108..168) opens
    // upward at x = 140.
    EXPECT_EQ(PixelAt(image, 10, 0), PenColor);
    EXPECT_EQ(PixelAt(image, 140, 0), ActiveColor);
    EXPECT_EQ(PixelAt(image, 140, 10), ActiveColor);
    EXPECT_EQ(PixelAt(image, 300, 0), PenColor);
}

TEST(GraphicTab, OwnerDrawsIntoTheTextRectangle)
{
    for (TGraphicTabStyle style : {tsLeft, tsRight}) {
        TStrip s(400, 2);
        s.Tab->SetTabStyle(style);
        s.Tab->SetTabIndex(1);
        QList<QRect> rects;
        s.Tab->OnDrawTab = [&](TGraphicTab *, QPainter &, const QRect &r, int) { rects << r; };
        Picture(s.Tab.get());
        // One rectangle per tab; the last one belongs to the active tab 1.
        ASSERT_EQ(rects.size(), 2);
        // Tab 0 inactive: 0..60 by 1..20. Tab 1 active: 54..114 by 0..20.
        const QRect expected = style == tsLeft ? QRect(QPoint(54 + 22, 2), QPoint(112, 18))
                                               : QRect(QPoint(56, 2), QPoint(114 - 22, 18));
        // For tsLeft the rectangle starts 22 pixels into the tab and ends 2 short of its right
        // edge; tsRight mirrors this, 56..92.
        EXPECT_EQ(rects.last(), expected) << style;
    }
}

// The caption is centred in the text rectangle between the slants; centred
// on the whole tab it would lose its first letters behind the slant.
TEST(GraphicTab, DefaultCaptionIsNotCutOff)
{
    TGraphicTab tab;
    tab.resize(300, 21);
    // With every colour white, the only dark pixels are the default caption text.
    tab.SetColor(Qt::white);
    tab.SetActiveTabColor(Qt::white);
    tab.SetDeactiveTabColor(Qt::white);
    tab.SetPenTabColor(Qt::white);
    tab.SetTabStrings({"WWWW"});
    const QImage image = Picture(&tab);
    // The text rectangle for the first tab, computed from its 20-pixel-high rectangle in the
    // 21-pixel strip.
    const QRect text = TabTextRect(QRect(0, 0, tab.TabWidth(0), 20), 21, tsLeft);
    int first = -1, last = -1;
    // Scans rows 3..17 for pixels with lightness below 128 and records the first and last dark
    // column.
    for (int x = 0; x < 250; ++x)
        for (int y = 3; y < 18; ++y)
            if (PixelAt(image, x, y).lightness() < 128) {
                if (first < 0)
                    first = x;
                last = x;
            }
    ASSERT_GE(first, 0);
    EXPECT_GT(first, text.left());
    EXPECT_LT(last, text.right());
    // The dark span plus 3 must reach the text's advance minus 3, so the caption was not clipped;
    // the slack allows for glyph side bearings.
    EXPECT_GE(last - first + 3, tab.fontMetrics().horizontalAdvance("WWWW") - 3);
}

} // namespace
