/*
 * Drives a TPopupControl and its TPopupList through direct events and, in one test, through the
 * window system. The tests check how the list sizes itself, follows the pointer, keys and wheel,
 * and closes. TPageList wires the control's callbacks to append "show", "hide" and "change N" to
 * Log, so each test checks both the resulting state and the order in which OnShow, OnHide and
 * OnChange fire. In every choice these tests make, hide is logged before change; closing without a
 * choice logs only hide.
 */
#include "PopupControl.h"

#include "ControlEvents.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Builds Count names Unit0.pas, Unit1.pas and so on; a Count of 0 gives an empty list.
QStringList Units(int Count)
{
    QStringList items;
    for (int i = 0; i < Count; ++i)
        items << QStringLiteral("Unit%1.pas").arg(i);
    return items;
}

// The page list as the main window opens it: entries 19 pixels high, at
// most 450 pixels, at least 100 wide and widened to the widest entry.
struct TPageList {
    TPopupControl Control;
    // Filled by the callbacks set in the constructor, one string per event, in the order the
    // events fire.
    QStringList Log;

    explicit TPageList(int Count)
    {
        Control.SetItems(Units(Count));
        Control.SetItemHeight(19);
        // ItemIndex is read when the callback runs, so the log shows the index the control holds
        // at that moment.
        Control.OnChange = [this](TPopupControl *c) { Log << QStringLiteral("change %1").arg(c->ItemIndex()); };
        Control.OnShow = [this](TPopupControl *) { Log << QStringLiteral("show"); };
        Control.OnHide = [this](TPopupControl *) { Log << QStringLiteral("hide"); };
    }
    void Open() { Control.Show(50, 40, 0, true, nullptr, 450, 100); }
    TPopupList *List() const { return Control.PopupList(); }
    QWidget *Rows() const { return List()->viewport(); }
    // Vertical centre of a visible row, counted from the top of the viewport: row 2 gives y = 2 *
    // 19 + 9 = 47.
    QPoint Row(int Visible) const { return QPoint(10, Visible * 19 + 9); }
};

// Sends only a key press, with no release, straight to the widget without going through focus
// handling.
void Key(QWidget *Widget, int Key)
{
    QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier);
    QApplication::sendEvent(Widget, &press);
}

TEST(PopupList, FortyEntriesShowAsManyAsFitAndScroll)
{
    TPageList p(40);
    p.Open();
    // 2 + 23 * 19 = 439 stays within 450, while 24 rows would need 458, so 23 of the 40 entries
    // show and the scroll bar appears.
    EXPECT_EQ(p.List()->height(), 2 + 23 * 19);
    EXPECT_EQ(p.List()->ShowItems(), 23);
    EXPECT_TRUE(p.List()->verticalScrollBar()->isVisible());
    EXPECT_EQ(p.Rows()->width(), 100);
    EXPECT_EQ(p.List()->pos(), QPoint(50, 40));
}

TEST(PopupList, AtLeastOneEntryHigh)
{
    // With no entries or one, the list is still one row high. Nothing is highlighted, so the pixel
    // near the row's right edge shows the list's own colour.
    for (int count : {0, 1}) {
        TPageList p(count);
        p.Open();
        EXPECT_EQ(p.List()->height(), 2 + 19) << count;
        EXPECT_FALSE(p.List()->verticalScrollBar()->isVisible()) << count;
        const QImage image = Picture(p.Rows());
        EXPECT_EQ(PixelAt(image, 95, 9), p.List()->Color()) << count;
    }
}

TEST(PopupList, WideEntryWidensTheList)
{
    TPageList p(3);
    const QString wide = QStringLiteral("AVeryLongUnitNameThatIsWiderThanTheList.pas");
    // Replaces the three fixture entries; the row width becomes the wide name's advance plus 8
    // pixels.
    p.Control.SetItems({"a", wide});
    p.Open();
    EXPECT_EQ(p.Rows()->width(), QFontMetrics(p.Control.Font()).horizontalAdvance(wide) + 8);
}

TEST(PopupList, PointerHighlightsWithoutChoosing)
{
    TPageList p(5);
    p.Open();
    // Hovering sets ItemIndex to the row under the pointer but fires no OnChange, so the log holds
    // only show.
    for (int row : {0, 3, 1}) {
        Move(p.Rows(), p.Row(row), Qt::NoButton);
        EXPECT_EQ(p.Control.ItemIndex(), row);
    }
    const QImage image = Picture(p.Rows());
    // Only the last hovered row, 1, is painted in the highlight colour; row 0 keeps the
    // background.
    EXPECT_EQ(PixelAt(image, 90, 19 + 9), QColor(0, 0, 0x80));
    EXPECT_EQ(PixelAt(image, 90, 9), p.List()->Color());
    EXPECT_TRUE(p.Control.Showing());
    EXPECT_EQ(p.Log, QStringList{"show"});
}

TEST(PopupList, ClickOnAnEntryChoosesIt)
{
    TPageList p(5);
    p.Open();
    Move(p.Rows(), p.Row(2), Qt::NoButton);
    Press(p.Rows(), p.Row(2));
    EXPECT_FALSE(p.List()->isVisible());
    EXPECT_FALSE(p.Control.Showing());
    EXPECT_EQ(p.Log, QStringList({"show", "hide", "change 2"}));
}

TEST(PopupList, ClickOutsideClosesWithoutAChoice)
{
    TPageList p(5);
    p.Open();
    Move(p.Rows(), p.Row(2), Qt::NoButton);
    // A press well left of the list closes it and drops the highlighted row 2 without OnChange.
    Press(p.List(), QPoint(-30, 200));
    EXPECT_FALSE(p.List()->isVisible());
    EXPECT_FALSE(p.Control.Showing());
    EXPECT_EQ(p.Log, QStringList({"show", "hide"}));
}

TEST(PopupList, ThroughTheWindowSystemAClickOutsideClosesAndOneInsideChooses)
{
    QWidget other;
    other.setGeometry(400, 300, 200, 100);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    TPageList p(5);
    p.Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.List()));
    // Row 1 is highlighted, yet a click in another window still closes the list with no change.
    QTest::mouseMove(p.List()->windowHandle(), p.Rows()->mapTo(p.List(), p.Row(1)));
    QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_FALSE(p.List()->isVisible());
    EXPECT_EQ(p.Log, QStringList({"show", "hide"}));

    p.Log.clear();
    p.Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.List()));
    // Row coordinates are mapped into the list widget because window-system events go to the
    // list's window.
    const QPoint row3 = p.Rows()->mapTo(p.List(), p.Row(3));
    QTest::mouseMove(p.List()->windowHandle(), row3);
    QTest::mouseClick(p.List()->windowHandle(), Qt::LeftButton, {}, row3);
    EXPECT_EQ(p.Log, QStringList({"show", "hide", "change 3"}));
}

TEST(PopupList, KeyboardMovesAndChooses)
{
    TPageList p(40);
    p.Open();
    // Three Down presses give index 2, so the first press moves from no highlight to entry 0.
    for (int i = 0; i < 3; ++i)
        Key(p.List(), Qt::Key_Down);
    EXPECT_EQ(p.Control.ItemIndex(), 2);
    // End highlights entry 39 and scrolls so it is the last visible row: top 40 - 23 = 17.
    Key(p.List(), Qt::Key_End);
    EXPECT_EQ(p.List()->TopIndex(), 40 - 23) << "the highlighted entry is scrolled into view";
    Key(p.List(), Qt::Key_Up);
    Key(p.List(), Qt::Key_Return);
    EXPECT_EQ(p.Log, QStringList({"show", "hide", "change 38"}));

    p.Log.clear();
    p.Open();
    Key(p.List(), Qt::Key_Down);
    // Escape closes without a choice even though entry 0 is highlighted.
    Key(p.List(), Qt::Key_Escape);
    EXPECT_FALSE(p.List()->isVisible());
    EXPECT_EQ(p.Log, QStringList({"show", "hide"}));
}

TEST(PopupList, ReturnWithoutAHighlightChoosesNothing)
{
    TPageList p(3);
    p.Open();
    Key(p.List(), Qt::Key_Return);
    EXPECT_FALSE(p.List()->isVisible());
    EXPECT_EQ(p.Log, QStringList({"show", "hide"}));
}

TEST(PopupList, WheelScrollsOneLineWithinTheEntries)
{
    TPageList p(40);
    p.Open();
    auto wheel = [&](int Delta) {
        QWheelEvent event(QPointF(10, 10), p.Rows()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, Delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(p.Rows(), &event);
    };
    // Each -120 step scrolls down one line: two give top index 2, and one +120 brings it back to
    // 1.
    wheel(-120);
    wheel(-120);
    EXPECT_EQ(p.List()->TopIndex(), 2);
    wheel(120);
    EXPECT_EQ(p.List()->TopIndex(), 1);
    // Thirty more steps would pass the end. The top stops at 17, the last position that still
    // fills 23 rows, and the scroll bar value follows.
    for (int i = 0; i < 30; ++i)
        wheel(-120);
    EXPECT_EQ(p.List()->TopIndex(), 40 - 23);
    EXPECT_EQ(p.List()->verticalScrollBar()->value(), 40 - 23);
    // Once scrolled, visible row 0 is entry 17, so hovering it highlights entry TopIndex + 0.
    Move(p.Rows(), p.Row(0), Qt::NoButton);
    EXPECT_EQ(p.Control.ItemIndex(), 17);
}

TEST(PopupList, ItemIndexScrollsAnEntryOutOfViewToTheTop)
{
    TPageList p(40);
    p.Open();
    // Entry 30 lies below the view and would go to the top. The top cannot pass 17, so entry 30
    // ends up lower in the view.
    p.Control.SetItemIndex(30);
    EXPECT_EQ(p.List()->TopIndex(), 17);
    p.Control.SetItemIndex(5);
    EXPECT_EQ(p.List()->TopIndex(), 5);
    // 40 is past the last entry, so the call is ignored and 5 stays; new items then clear the
    // index to -1.
    p.Control.SetItemIndex(40);
    EXPECT_EQ(p.Control.ItemIndex(), 5);
    p.Control.SetItems(Units(3));
    EXPECT_EQ(p.Control.ItemIndex(), -1);
}

TEST(PopupList, ShowingAgainClosesFirstAndFontSetsTheEntryHeight)
{
    TPageList p(3);
    p.Open();
    // Opening while open logs a hide before the second show.
    p.Open();
    EXPECT_EQ(p.Log, QStringList({"show", "hide", "show"}));
    QFont font = p.Control.Font();
    font.setPixelSize(12);
    p.Control.SetFont(font);
    // The row height follows the font: its line height plus 4 pixels.
    EXPECT_EQ(p.Control.ItemHeight(), QFontMetrics(font).height() + 4);
}

TEST(PopupList, StaysInsideTheClipWindow)
{
    QWidget clip;
    clip.setGeometry(100, 100, 300, 200);
    TPageList p(3);
    // The list is asked to open at x 350, where it would pass the clip window's right edge, and at
    // y 80, above the clip window.
    p.Control.Show(350, 80, 0, true, &clip, 450, 100);
    const QRect area(clip.mapToGlobal(QPoint(0, 0)), clip.size());
    // The list is pushed left so its outer right edge meets the clip area's: 100 pixels of rows
    // plus 2. For an area at global x 100 and 300 wide, that gives 400 - 100 - 2 = 298.
    EXPECT_EQ(p.List()->x(), area.right() + 1 - 100 - 2);
    // y is raised to the clip area's top.
    EXPECT_EQ(p.List()->y(), area.top());
}

} // namespace
