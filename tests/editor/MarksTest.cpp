// Line marks and the editor's own search.
#include "InputFixture.h"

#include <QClipboard>
#include <QMimeData>

namespace {

// Adds nothing to InputTest; each test starts from the fixture's editor and loads its own text.
class MarksTest : public InputTest {};

TEST_F(MarksTest, BitsZeroToThreeOnly)
{
    edit.SetText(Doc({"a", "b"}));
    int fired = 0;
    edit.OnMark = [&](TFormatEdit *) { ++fired; };
    EXPECT_FALSE(edit.Marks(5, 0));
    edit.SetMarks(1, 4, true);
    edit.SetMarks(5, 0, true);
    EXPECT_FALSE(edit.Marks(1, 4));
    EXPECT_EQ(fired, 0);
    edit.SetMarks(1, 1, true);
    edit.SetMarks(1, 1, true); // no change, no event
    edit.SetMarks(1, 3, true);
    // Two events: the first SetMarks(1, 1) and SetMarks(1, 3); setting bit 1 again changed
    // nothing.
    EXPECT_EQ(fired, 2);
    EXPECT_TRUE(edit.Marks(1, 1));
    EXPECT_TRUE(edit.Marks(1, 3));
    // Bits 1 and 3 together give 2 + 8 = 10, which is 0b1010.
    EXPECT_EQ(edit.LineBits().GetValue(1), 0b1010);
}

TEST_F(MarksTest, MarkedLineIsPaintedInItsColour)
{
    edit.SetText(Doc({"", "", ""}));
    edit.SetMarks(1, 1, true);
    QApplication::processEvents();
    const QImage image = edit.viewport()->grab().toImage();
    // Thirty pixels into the text area; y = ItemHeight() + 2 lies in row 1, which holds the marked
    // line, and y = 2 lies in row 0.
    const int x = edit.LeftFrame() + 30;
    EXPECT_EQ(image.pixelColor(x, edit.ItemHeight() + 2), QColor(Qt::yellow));
    EXPECT_NE(image.pixelColor(x, 2), QColor(Qt::yellow));
}

TEST_F(MarksTest, GutterPressesToggleWhenAllowed)
{
    edit.SetText(Doc({"a", "b"}));
    int fired = 0;
    edit.OnMark = [&](TFormatEdit *) { ++fired; };
    const QPoint gutter(5, edit.ItemHeight() + 3);
    Mouse(QEvent::MouseButtonPress, gutter);
    Mouse(QEvent::MouseButtonRelease, gutter);
    EXPECT_FALSE(edit.Marks(1, 0));
    edit.SetCanMark(true);
    // The first press sets the bit and the second clears it; each one fires OnMark, so the count
    // of 2 also shows that the press before SetCanMark fired none.
    for (int i = 0; i < 2; ++i) {
        Mouse(QEvent::MouseButtonPress, gutter);
        Mouse(QEvent::MouseButtonRelease, gutter);
        EXPECT_EQ(edit.Marks(1, 0), i == 0);
    }
    EXPECT_EQ(fired, 2);
}

TEST_F(MarksTest, MarksMoveWithTheirLines)
{
    QStringList lines;
    for (int i = 0; i < 15; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    edit.SetText(Doc(lines));
    edit.SetMarks(10, 0, true);
    edit.SetMarks(11, 1, true);
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
    auto *mime = new QMimeData;
    mime->setText(QStringLiteral("x\ny\nz\n"));
    QGuiApplication::clipboard()->setMimeData(mime);
    edit.Place({0, 2});
    edit.PasteFromClipBoard();
    EXPECT_TRUE(edit.Marks(13, 0));
    EXPECT_TRUE(edit.Marks(14, 1));
    EXPECT_EQ(edit.TextLine(13), QStringLiteral("line 10"));
    edit.Place({2, 3});
    Key(Qt::Key_Return);
    EXPECT_TRUE(edit.Marks(14, 0));
    EXPECT_TRUE(edit.Marks(15, 1));
    edit.Undo();
    edit.Undo();
    EXPECT_TRUE(edit.Marks(10, 0));
    EXPECT_TRUE(edit.Marks(11, 1));
}

// Start and Length give the searched range in text positions, counting CR LF as two; Expected is
// the match position, or -1.
struct TFindCase {
    const char *Name;
    const char *Search;
    int Start, Length;
    int Expected;
};

TEST_F(MarksTest, FindTextCases)
{
    // Positions: "Begin x := Max(a);" 0..17, CR LF, "  end. \u00C4rger" from 20.
    edit.SetText(Doc({"Begin x := Max(a);", QString::fromUtf8("  end. \u00C4rger")}));
    const int text = edit.Lines().TextLength();
    // Example: "e" searched from 2 skips the "e" at 1 and finds the one at 22. ASCII letters match
    // in either case, but "ä" does not match "Ä". A range longer than the text, or one ending
    // before the match is complete, finds nothing.
    const TFindCase cases[] = {
        {"lower finds upper", "begin", 0, text, 0},
        {"from the middle of a word", "e", 2, text - 2, 22},
        {"position in the whole text", "r", 23, text - 23, 28},
        {"from the word's start", "max", 11, text - 11, 11},
        {"umlaut in the same case", "\u00C4rger", 0, text, 27},
        {"umlaut in another case", "\u00E4rger", 0, text, -1},
        {"no match across a line break", ");  end", 0, text, -1},
        {"range ends before the match", "end", 0, 22, -1},
        {"range past the text", "end", 0, text + 1, -1},
        {"empty search", "", 0, text, -1},
        {"match at the range end", "x", 6, 1, 6},
    };
    for (const TFindCase &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(edit.FindText(QString::fromUtf8(c.Search), c.Start, c.Length), c.Expected);
    }
    // FindText only reports a position; the caret and the selection stay as they were.
    EXPECT_EQ(edit.SelPoint(), (TPoint{0, 0}));
    EXPECT_FALSE(edit.Selected());
}

} // namespace
