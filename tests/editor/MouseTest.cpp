// Selecting, word selection, dragging the selection and automatic scrolling
// with the mouse.
#include "InputFixture.h"

namespace {

// Each test starts from the same four lines.
class MouseTest : public InputTest {
protected:
    void SetUp() override { edit.SetText(Doc({"alpha beta", "gamma := delta(x)", "  one two", "end"})); }
};

TEST_F(MouseTest, PressSnapsToTheNearestGap)
{
    // x = LeftFrame() + 2.5 cell widths + 1 lies just right of the middle of column 2, so the
    // caret snaps to gap 3; at 2 widths + 1 it lies in the left half and the caret snaps to gap 2.
    // y falls in row 1.
    const int w = edit.CharWidth();
    const int y = edit.ItemHeight() + 2;
    Mouse(QEvent::MouseButtonPress, QPoint(edit.LeftFrame() + 2 * w + w / 2 + 1, y));
    Mouse(QEvent::MouseButtonRelease, QPoint(edit.LeftFrame() + 2 * w + w / 2 + 1, y));
    EXPECT_EQ(edit.SelPoint(), (TPoint{3, 1}));
    Mouse(QEvent::MouseButtonPress, QPoint(edit.LeftFrame() + 2 * w + 1, y));
    Mouse(QEvent::MouseButtonRelease, QPoint(edit.LeftFrame() + 2 * w + 1, y));
    EXPECT_EQ(edit.SelPoint(), (TPoint{2, 1}));
}

TEST_F(MouseTest, DragSelectsStreamClampedOrBlockWithAlt)
{
    Drag({3, 0}, {30, 1});
    EXPECT_TRUE(edit.Selected());
    EXPECT_FALSE(edit.SelBlock());
    EXPECT_EQ(edit.SelText(), QStringLiteral("ha beta\r\ngamma := delta(x)"));
    // The Alt block spans columns 2 to 14; each row is padded with spaces to 12 characters: "one
    // two" plus 5 spaces, and "d" from "end" plus 11 spaces.
    Drag({2, 2}, {14, 3}, Qt::AltModifier);
    EXPECT_TRUE(edit.SelBlock());
    EXPECT_EQ(edit.BlockEnd(), (TPoint{14, 3})); // in virtual space
    EXPECT_EQ(edit.SelText(), QStringLiteral("one two     \r\nd           \r\n"));
}

// Shift+press extends a selection from its anchor, or selects from the
// caret when nothing is selected (from the line's end when the caret stands
// beyond it).
TEST_F(MouseTest, ShiftPressExtendsTheSelectionOrSelectsFromTheCaret)
{
    // The first case extends from the drag's anchor {0, 0}. The caret case starts at {2, 0}. A
    // caret at column 20 of a 10-character line starts the selection at column 10, so only
    // "\r\ngam" is selected.
    const struct {
        const char *What;
        TPoint From, To;
        bool Drag;
        const char *Selected;
    } cases[] = {
        {"a selection", {0, 0}, {5, 0}, true, "alpha beta\r\ngam"},
        {"a caret", {2, 0}, {2, 0}, false, "pha beta\r\ngam"},
        {"a caret beyond the line", {20, 0}, {20, 0}, false, "\r\ngam"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        if (c.Drag) {
            Drag(c.From, c.To);
        } else {
            Mouse(QEvent::MouseButtonPress, Pixel(c.From));
            Mouse(QEvent::MouseButtonRelease, Pixel(c.From));
            // The plain click must have cleared the previous case's selection, or the shift press
            // would extend that one.
            ASSERT_FALSE(edit.Selected());
        }
        Mouse(QEvent::MouseButtonPress, Pixel({3, 1}), Qt::ShiftModifier);
        Mouse(QEvent::MouseButtonRelease, Pixel({3, 1}), Qt::ShiftModifier);
        EXPECT_EQ(edit.SelText(), QString::fromLatin1(c.Selected));
        EXPECT_EQ(edit.SelPoint(), (TPoint{3, 1}));
    }
}

TEST_F(MouseTest, DoubleClickSelectsTheWord)
{
    const struct {
        TPoint At;
        const char *Word;
    } cases[] = {{{11, 1}, "delta"}, {{1, 2}, "two"}, {{2, 0}, "alpha"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Word);
        // Qt sends the second press of a double-click as MouseButtonDblClick, so the sequence is
        // press, release, double-click, release.
        Mouse(QEvent::MouseButtonPress, Pixel(c.At));
        Mouse(QEvent::MouseButtonRelease, Pixel(c.At));
        Mouse(QEvent::MouseButtonDblClick, Pixel(c.At));
        Mouse(QEvent::MouseButtonRelease, Pixel(c.At));
        EXPECT_EQ(edit.SelText(), QString::fromLatin1(c.Word));
    }
}

// A press before, inside and after the selection "pha" (columns 2..4 of
// line 0), on either half of a cell, released where it was, after a move
// shorter than the drag distance, or after a drag to (3, 1).
TEST_F(MouseTest, PressAroundTheSelection)
{
    const struct {
        int Column;
        bool RightHalf;
        TPoint At;         // where the press places the caret
        bool Inside;       // the cell is part of the selection
        const char *Drawn; // outside: the text selected by a drag from At to (3, 1)
    } cases[] = {
        {1, false, {1, 0}, false, "lpha beta\r\ngam"},
        {1, true, {2, 0}, false, "pha beta\r\ngam"},
        {2, false, {2, 0}, true, ""},
        {2, true, {3, 0}, true, ""},
        {4, false, {4, 0}, true, ""},
        {4, true, {5, 0}, true, ""},
        {5, false, {5, 0}, false, " beta\r\ngam"},
        {5, true, {6, 0}, false, "beta\r\ngam"},
        {14, true, {15, 0}, false, "\r\ngam"}, // virtual space
    };
    enum TMove { Still, Short, Far };
    const QStringList before{"alpha beta", "gamma := delta(x)", "  one two", "end"};
    const QPoint target = Pixel({3, 1});
    const QPoint nudge(0, 2);
    // The nudge of 2 pixels must stay under the drag distance, or the Short runs would start a
    // drag.
    ASSERT_LT(nudge.manhattanLength(), QApplication::startDragDistance());
    // Each case is tried with no move, with a move shorter than the drag distance and with a drag
    // to (3, 1).
    for (const auto &c : cases) {
        for (const TMove move : {Still, Short, Far}) {
            SCOPED_TRACE(testing::Message() << "column " << c.Column << (c.RightHalf ? " right" : " left")
                                            << " move " << int(move));
            // Every run restores the text and selects "pha" with the caret at its end, since a far
            // drag may have moved the text.
            edit.SetText(Doc(before));
            edit.Place({5, 0});
            edit.Select({2, 0}, {5, 0});
            // Pressing CharWidth() - 3 pixels into a cell falls in its right half and snaps to the
            // next gap; for example, column 5 right gives caret 6.
            const QPoint press = Pixel({c.Column, 0}) + QPoint(c.RightHalf ? edit.CharWidth() - 3 : 0, 0);
            const QPoint release = move == Far ? target : move == Short ? press + nudge : press;
            // Every press must lie farther than the drag distance from the target, so the Far runs
            // really drag.
            ASSERT_GT((target - press).manhattanLength(), QApplication::startDragDistance());
            Mouse(QEvent::MouseButtonPress, press);
            if (move != Still)
                Mouse(QEvent::MouseMove, release);
            Mouse(QEvent::MouseButtonRelease, release);
            if (move != Far) {
                EXPECT_EQ(LinesOf(edit), before);
                EXPECT_FALSE(edit.Selected());
                EXPECT_EQ(edit.SelPoint(), c.At);
                // The next key types at the click, it does not replace a selection.
                Type(QStringLiteral("x"));
                // The caret may be in virtual space: at {15, 0} on the 10-character "alpha beta",
                // typing pads the line with spaces, so "x" lands at index 15.
                EXPECT_EQ(edit.TextLine(0).indexOf(u'x'), c.At.X);
            } else if (c.Inside) {
                EXPECT_EQ(LinesOf(edit), (QStringList{"al beta", "gamphama := delta(x)", "  one two", "end"}));
                EXPECT_EQ(edit.SelText(), QStringLiteral("pha"));
            } else {
                EXPECT_EQ(LinesOf(edit), before);
                EXPECT_EQ(edit.SelText(), QString::fromLatin1(c.Drawn));
            }
        }
    }
}

// A third press at the same point after a double-click selects the whole line with its CR LF. The
// last line has no line break, and a press past its end, at {6, 3}, still selects "end".
TEST_F(MouseTest, TripleClickSelectsTheWholeLine)
{
    const struct {
        TPoint At;
        const char *Line;
    } cases[] = {{{11, 1}, "gamma := delta(x)\r\n"}, {{0, 2}, "  one two\r\n"}, {{6, 3}, "end"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Line);
        Mouse(QEvent::MouseButtonPress, Pixel(c.At));
        Mouse(QEvent::MouseButtonRelease, Pixel(c.At));
        Mouse(QEvent::MouseButtonDblClick, Pixel(c.At));
        Mouse(QEvent::MouseButtonRelease, Pixel(c.At));
        Mouse(QEvent::MouseButtonPress, Pixel(c.At));
        Mouse(QEvent::MouseButtonRelease, Pixel(c.At));
        EXPECT_EQ(edit.SelText(), QString::fromLatin1(c.Line));
    }
    // A press elsewhere after a double-click is a plain click.
    Mouse(QEvent::MouseButtonPress, Pixel({1, 0}));
    Mouse(QEvent::MouseButtonRelease, Pixel({1, 0}));
    Mouse(QEvent::MouseButtonDblClick, Pixel({1, 0}));
    Mouse(QEvent::MouseButtonRelease, Pixel({1, 0}));
    // The press at {2, 2} is at another point, so it is not taken as a third click.
    Mouse(QEvent::MouseButtonPress, Pixel({2, 2}));
    Mouse(QEvent::MouseButtonRelease, Pixel({2, 2}));
    EXPECT_FALSE(edit.Selected());
    EXPECT_EQ(edit.SelPoint(), (TPoint{2, 2}));
}

TEST_F(MouseTest, DragMovesAsOneUndoGroupAndCtrlCopies)
{
    // This first drag only selects "alpha"; the second one presses inside that selection.
    Drag({0, 0}, {5, 0}); // "alpha"
    Drag({2, 0}, {3, 3});
    EXPECT_EQ(LinesOf(edit), (QStringList{" beta", "gamma := delta(x)", "  one two", "endalpha"}));
    EXPECT_EQ(edit.SelText(), QStringLiteral("alpha"));
    edit.Undo();
    EXPECT_EQ(LinesOf(edit), (QStringList{"alpha beta", "gamma := delta(x)", "  one two", "end"}));

    edit.Select({0, 0}, {5, 0});
    Drag({1, 0}, {3, 3}, Qt::ControlModifier);
    EXPECT_EQ(LinesOf(edit), (QStringList{"alpha beta", "gamma := delta(x)", "  one two", "endalpha"}));
    EXPECT_EQ(edit.SelPoint(), (TPoint{8, 3}));
}

// Each move held below the view scrolls by one line, so TopIndex goes 1, 2, 3.
TEST_F(MouseTest, HoldingBelowTheViewScrollsDown)
{
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines.append(QString::number(i));
    edit.SetText(Doc(lines));
    Mouse(QEvent::MouseButtonPress, Pixel({0, 0}));
    const QPoint below(edit.LeftFrame() + 5, edit.viewport()->height() + 40);
    for (int pass = 1; pass <= 3; ++pass) {
        Mouse(QEvent::MouseMove, below);
        EXPECT_EQ(edit.TopIndex(), pass);
    }
    Mouse(QEvent::MouseButtonRelease, below);
    EXPECT_TRUE(edit.Selected());
    // After the release, the selection ends on the last whole row shown.
    EXPECT_EQ(edit.BlockEnd().Y, edit.TopIndex() + edit.ShowItems() - 1);
}

// The arrow shows over the selection, where a press would start a drag, and at pixel (3, 3) in the
// viewport's corner; the I-beam shows over text outside the selection.
TEST_F(MouseTest, CursorShowsWhereADragWouldStart)
{
    edit.Select({0, 0}, {5, 0});
    Mouse(QEvent::MouseMove, Pixel({2, 0}), Qt::NoModifier, Qt::NoButton);
    EXPECT_EQ(edit.viewport()->cursor().shape(), Qt::ArrowCursor);
    Mouse(QEvent::MouseMove, Pixel({2, 1}), Qt::NoModifier, Qt::NoButton);
    EXPECT_EQ(edit.viewport()->cursor().shape(), Qt::IBeamCursor);
    Mouse(QEvent::MouseMove, QPoint(3, 3), Qt::NoModifier, Qt::NoButton);
    EXPECT_EQ(edit.viewport()->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
