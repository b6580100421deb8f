/*
 * These tests check how the editor widget behaves: its default metrics, the width and colours of
 * the gutter, how it falls back on a font, how selections map to text positions, the undo history,
 * scrolling, and painting. Each test builds a fresh 640 by 480 editor and shows it, so the
 * viewport has a real size. Painting is checked by reading pixels from a grab of the viewport,
 * whose x 0 is the gutter's left edge and whose text starts at LeftFrame. Numbered builds line
 * lists ended with CRLF, and RightmostInk finds where the dark number ink ends. The last tests
 * compare the stored per-line highlighter states with a fresh load or a full recomputation.
 */
#include "FormatEdit.h"

#include <QApplication>
#include <QBuffer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

QString Numbered(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("line %1\r\n").arg(i);
    return text;
}

// Block selections come from the mouse and the clipboard; tests switch the state directly.
class TTestEdit : public TFormatEdit {
public:
    // Copying Selected into Block turns the current selection into a block selection.
    void MakeBlock() { Document().Sel().Block = Document().Sel().Selected; }
};

class FormatEditTest : public ::testing::Test {
protected:
    // Showing the widget gives the viewport its real size, which ShowChars, ShowItems and every
    // grab depend on.
    FormatEditTest()
    {
        edit.resize(640, 480);
        edit.show();
    }
    QImage Grab()
    {
        return edit.viewport()->grab().toImage();
    }
    TTestEdit edit;
};

TEST_F(FormatEditTest, StartsWithOneEmptyLineAndTheDefaults)
{
    // An empty editor holds one line, and its Text is a single CRLF. ShowChars subtracts the 20
    // pixels of the default LeftFrame from the viewport width before dividing by the width of 'W'.
    EXPECT_EQ(edit.Lines().Count(), 1);
    EXPECT_TRUE(edit.IsTextEmpty());
    EXPECT_EQ(edit.Text(), QStringLiteral("\r\n"));
    EXPECT_EQ(edit.CharCount(), 1024);
    EXPECT_EQ(edit.EditChars(), 80);
    EXPECT_EQ(edit.LeftFrame(), 20);
    EXPECT_EQ(edit.FormatType(), ftTxt);
    EXPECT_FALSE(edit.ReadOnly());
    EXPECT_TRUE(QFontInfo(edit.font()).fixedPitch());
    EXPECT_EQ(edit.font().pointSize(), 10);
    const QFontMetrics metrics(edit.font());
    EXPECT_EQ(edit.CharWidth(), metrics.horizontalAdvance(QLatin1Char('W')));
    EXPECT_EQ(edit.ItemHeight(), metrics.height() + 2);
    EXPECT_EQ(edit.ShowChars(), (edit.viewport()->width() - 20) / edit.CharWidth());
    EXPECT_EQ(edit.ShowItems(), edit.viewport()->height() / edit.ItemHeight());
}

// The rightmost column left of RIGHT where a line number's dark ink shows.
int RightmostInk(const QImage &Image, int Right, int Rows)
{
    // Stays at -1 when no pixel in the scanned area has a lightness below 128.
    int rightmost = -1;
    for (int y = 0; y < Rows; ++y)
        for (int x = 0; x < Right; ++x)
            if (Image.pixelColor(x, y).lightness() < 128)
                rightmost = std::max(rightmost, x);
    return rightmost;
}

TEST_F(FormatEditTest, GutterWidthFollowsLineNumbers)
{
    // With line numbers hidden, the gutter keeps its 20 pixels whatever the line count.
    edit.SetText(Numbered(1234));
    EXPECT_EQ(edit.LeftFrame(), 20);
    edit.SetShowLineNumbers(true);
    const int wide = edit.LeftFrame();
    // With 1234 lines, the gutter must hold at least the width of "1234" on top of the 20 pixels.
    EXPECT_GE(wide, 20 + QFontMetrics(edit.font()).horizontalAdvance(QStringLiteral("1234")));
    edit.SetText(Numbered(12));
    // Cutting the text to 12 lines shrinks the gutter by exactly the difference in width between
    // "1234" and "12". So only the digits of the line count change its width.
    EXPECT_EQ(wide - edit.LeftFrame(), QFontMetrics(edit.font()).horizontalAdvance(QStringLiteral("1234"))
                                           - QFontMetrics(edit.font()).horizontalAdvance(QStringLiteral("12")));
    edit.SetShowLineNumbers(false);
    EXPECT_EQ(edit.LeftFrame(), 20);
}

// The numbers once ended five pixels before the text, whatever the font's size.
TEST_F(FormatEditTest, LineNumbersKeepHalfACharacterFromTheText)
{
    edit.SetText(Numbered(1500));
    edit.SetShowLineNumbers(true);
    edit.SetSelPoint(TPoint{0, 1000}); // four-digit numbers in view
    for (const int size : {8, 10, 14, 24}) {
        SCOPED_TRACE(size);
        QFont font = edit.font();
        font.setPointSize(size);
        edit.setFont(font);
        // Only the rows of whole visible lines are scanned, and only left of where the text
        // starts.
        const int ink = RightmostInk(Grab(), edit.LeftFrame(), edit.ShowItems() * edit.ItemHeight());
        ASSERT_GT(ink, 20);
        // The gap between the last inked column and the last gutter column, LeftFrame - 1, must be
        // at least half a character. With CharWidth 8, for example, that is 4 pixels.
        EXPECT_GE(edit.LeftFrame() - 1 - ink, edit.CharWidth() / 2);
    }
}

// A dark desktop palette once gave the gutter a dark face under black numbers.
TEST_F(FormatEditTest, GutterColoursFollowTheEditorNotThePalette)
{
    // The palette is made dark for Button, Window and Base and light for WindowText. The gutter
    // must therefore take its colours from SetColor and SetFontColor, not from the palette.
    QPalette dark = edit.palette();
    for (const QPalette::ColorRole role : {QPalette::Button, QPalette::Window, QPalette::Base})
        dark.setColor(role, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    edit.setPalette(dark);
    edit.SetText(Numbered(5));
    edit.SetShowLineNumbers(true);
    const struct {
        TColor Back, Font;
    } styles[] = {{0xFFFFFF, 0x000000}, {0x202020, 0xE0E0E0}};
    for (const auto &style : styles) {
        SCOPED_TRACE(style.Back);
        edit.SetColor(style.Back);
        edit.SetFontColor(style.Font);
        const QImage image = Grab();
        const QColor back = ColorFromTColor(style.Back), ink = ColorFromTColor(style.Font);
        const QColor face = image.pixelColor(2, 2);
        // This point lies halfway down row 8, below the five lines of text, where the gutter must
        // keep the same face.
        const QColor below = image.pixelColor(2, 8 * edit.ItemHeight() + edit.ItemHeight() / 2);
        // The face lies close to the editor's background and far from its text.
        EXPECT_LT(std::abs(face.lightness() - back.lightness()), 40);
        EXPECT_GT(std::abs(face.lightness() - ink.lightness()), 150);
        EXPECT_EQ(below, face);
        bool numberInk = false;
        // The search for number ink runs from column 20 to LeftFrame in the first text row, so a
        // pixel close to the font colour proves a number was drawn there.
        for (int x = 20; x < edit.LeftFrame() && !numberInk; ++x)
            for (int y = 0; y < edit.ItemHeight() && !numberInk; ++y)
                numberInk = std::abs(image.pixelColor(x, y).lightness() - ink.lightness()) < 60;
        EXPECT_TRUE(numberInk);
    }
}

TEST_F(FormatEditTest, FontSizeChangeKeepsTheCaretInView)
{
    edit.SetText(QString(Numbered(300)).replace(QStringLiteral("line 0\r\n"), QString(200, u'x') + "\r\n"));
    // At 10 points, the caret is placed on the last visible row and then in the last visible
    // column.
    const TPoint corners[] = {{0, edit.ShowItems() - 1}, {edit.ShowChars() - 1, 0}};
    for (const TPoint caret : corners) {
        SCOPED_TRACE(caret.Y);
        QFont font = edit.font();
        // Going back to 10 points on each pass makes the caret start in view with nothing
        // scrolled, which the two asserts confirm.
        font.setPointSize(10);
        edit.setFont(font);
        edit.SetSelPoint(caret);
        ASSERT_EQ(edit.TopIndex(), 0);
        ASSERT_EQ(edit.LeftIndex(), 0);
        // At 20 points fewer rows and columns fit, so the editor has to scroll to keep the caret
        // in view, and the scroll bars must show the new indices.
        font.setPointSize(20);
        edit.setFont(font);
        EXPECT_GE(caret.Y, edit.TopIndex());
        EXPECT_LT(caret.Y, edit.TopIndex() + edit.ShowItems());
        EXPECT_GE(caret.X, edit.LeftIndex());
        EXPECT_LT(caret.X, edit.LeftIndex() + edit.ShowChars());
        EXPECT_EQ(edit.verticalScrollBar()->value(), edit.TopIndex());
        EXPECT_EQ(edit.horizontalScrollBar()->value(), edit.LeftIndex());
    }
}

TEST_F(FormatEditTest, FontFallsBackToFixedPitchInRange)
{
    QFont proportional(QStringLiteral("Liberation Sans"));
    proportional.setStyleHint(QFont::SansSerif);
    proportional.setPointSize(12);
    // If the system gives a fixed-pitch font for this name, the test stops here instead of proving
    // nothing.
    ASSERT_FALSE(QFontInfo(proportional).fixedPitch());
    edit.setFont(proportional);
    EXPECT_TRUE(QFontInfo(edit.font()).fixedPitch());
    EXPECT_EQ(edit.font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(edit.font().pointSize(), 10);

    // A size of 30 is out of range and gives 10, while 14 is kept and ItemHeight follows the new
    // font.
    QFont large = edit.font();
    large.setPointSize(30);
    edit.setFont(large);
    EXPECT_EQ(edit.font().pointSize(), 10);
    QFont fine = edit.font();
    fine.setPointSize(14);
    edit.setFont(fine);
    EXPECT_EQ(edit.font().pointSize(), 14);
    EXPECT_EQ(edit.ItemHeight(), QFontMetrics(edit.font()).height() + 2);
}

TEST_F(FormatEditTest, CharCountHasAFloor)
{
    // 500 is below the floor, so CharCount stays 1024. 2048 is taken, and WorkChars follows it.
    edit.SetCharCount(500);
    EXPECT_EQ(edit.CharCount(), 1024);
    edit.SetCharCount(2048);
    EXPECT_EQ(edit.CharCount(), 2048);
    EXPECT_EQ(edit.WorkChars(), 2048);
}

TEST_F(FormatEditTest, SelectionProperties)
{
    edit.SetText(QStringLiteral("abcd\r\nefgh\r\nij\r\n"));
    // The points are given right to left, so the selection is normalised to "ab" starting at 0,
    // and the caret goes to the second point, {0,0}.
    edit.SelectBlock(TPoint{2, 0}, TPoint{0, 0});
    EXPECT_TRUE(edit.Selected());
    EXPECT_EQ(edit.SelText(), QStringLiteral("ab"));
    EXPECT_EQ(edit.SelStart(), 0);
    EXPECT_EQ(edit.SelLength(), 2);
    EXPECT_EQ(edit.SelPoint(), (TPoint{0, 0}));

    edit.SelectBlock(TPoint{1, 1}, TPoint{50, 9});
    EXPECT_EQ(edit.BlockEnd(), (TPoint{50, 2}));
    EXPECT_EQ(edit.SelText(), QStringLiteral("fgh\r\nij"));

    edit.SelectAll();
    // The final break is not selected: 4 + 2 + 4 + 2 + 2 = 14 characters.
    EXPECT_EQ(edit.SelText(), QStringLiteral("abcd\r\nefgh\r\nij"));
    EXPECT_EQ(edit.SelLength(), 14);
}

TEST_F(FormatEditTest, SelStartAndSelLengthBringPositionsIntoRange)
{
    edit.SetText(QStringLiteral("abcd\r\nefgh\r\nij\r\n"));
    struct Case {
        int pos;
        TPoint caret;
    };
    const Case cases[] = {
        {0, {0, 0}}, {3, {3, 0}}, {4, {4, 0}}, {5, {4, 0}}, {6, {0, 1}},
        {16, {2, 2}}, {99, {2, 2}},
    };
    for (const Case &c : cases) {
        edit.SetSelStart(c.pos);
        EXPECT_EQ(edit.SelPoint(), c.caret) << c.pos;
        EXPECT_FALSE(edit.Selected());
    }
    edit.SetSelStart(6);
    edit.SetSelLength(1000000);
    EXPECT_FALSE(edit.Selected());
    edit.SetSelStart(0);
    edit.SetSelLength(1000000);
    EXPECT_TRUE(edit.Selected());
    EXPECT_EQ(edit.SelText(), QStringLiteral("abcd\r\nefgh\r\nij"));
    // Length 5 from 0 reaches the CR at 4, and the selection ends at the end of "abcd".
    edit.SetSelLength(5);
    EXPECT_EQ(edit.SelText(), QStringLiteral("abcd"));
}

TEST_F(FormatEditTest, BlockSelectionTextIsPaddedRows)
{
    edit.SetText(QStringLiteral("abcdef\r\nxy\r\n123456\r\n"));
    edit.SelectBlock(TPoint{1, 0}, TPoint{4, 2});
    edit.MakeBlock();
    // Each row covers columns 1 to 3. The short "xy" is padded to "y  ", and every row ends in
    // CRLF, including the last. A block has SelLength 0.
    EXPECT_EQ(edit.SelText(), QStringLiteral("bcd\r\ny  \r\n234\r\n"));
    EXPECT_EQ(edit.SelLength(), 0);
    EXPECT_EQ(edit.BlockStart(), (TPoint{1, 0}));
}

TEST_F(FormatEditTest, IsTextEmptyOnlyForOneEmptyLine)
{
    // "" and "\r\n" both leave a single empty line, while "\r\n\r\n" makes two lines.
    const std::pair<const char *, bool> table[] = {
        {"", true}, {"\r\n", true}, {" ", false}, {"\r\n\r\n", false}, {"a", false},
    };
    for (const auto &[text, empty] : table) {
        edit.SetText(QString::fromLatin1(text));
        EXPECT_EQ(edit.IsTextEmpty(), empty) << text;
    }
}

TEST_F(FormatEditTest, OutsideChangeEmptiesUndoButTextOfSameValueKeepsIt)
{
    edit.SetText(QStringLiteral("one\r\ntwo\r\n"));
    // A record is added by hand so that there is a history to keep or lose.
    edit.UndoList().AddChange(QStringLiteral("x"), TPoint{0, 0}, TPoint{0, 0}, ufInsert, false);
    ASSERT_TRUE(edit.CanUndo());
    // SetText with the current text keeps the history.
    edit.SetText(edit.Text());
    EXPECT_TRUE(edit.CanUndo());
    // Setting the text through the line list counts as an outside change and empties the history
    // even when the value is the same. The trailing break adds no third line.
    edit.Lines().SetText(edit.Lines().Text());
    EXPECT_FALSE(edit.CanUndo());
    EXPECT_EQ(edit.Lines().Count(), 2);
}

TEST_F(FormatEditTest, NewLeavesOneEmptyLine)
{
    edit.SetText(Numbered(50));
    edit.SetSelPoint(TPoint{3, 40});
    edit.UndoList().AddChange(QStringLiteral("x"), TPoint{0, 0}, TPoint{0, 0}, ufInsert, false);
    int changes = 0;
    // New must report its change exactly once.
    edit.OnChange = [&](TFormatEdit *, const TEditChange &) { ++changes; };
    edit.New();
    EXPECT_TRUE(edit.IsTextEmpty());
    EXPECT_FALSE(edit.CanUndo());
    EXPECT_EQ(edit.SelPoint(), (TPoint{0, 0}));
    EXPECT_EQ(edit.TopIndex(), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(FormatEditTest, UndoAndRedoReplayAGroupAndPlaceTheCaret)
{
    edit.SetText(QStringLiteral("hello\r\nworld\r\n"));
    edit.SetSelPoint(TPoint{5, 0});
    // Inserting through the document moves the caret to the end of the insert, 5 + 4 = 9.
    edit.Document().InsertText(QStringLiteral(" big"), TPoint{5, 0}, false);
    EXPECT_EQ(edit.SelPoint(), (TPoint{9, 0}));
    edit.Undo();
    EXPECT_EQ(edit.Text(), QStringLiteral("hello\r\nworld\r\n"));
    EXPECT_EQ(edit.SelPoint(), (TPoint{5, 0}));
    EXPECT_TRUE(edit.CanRedo());
    edit.Redo();
    EXPECT_EQ(edit.Text(), QStringLiteral("hello big\r\nworld\r\n"));
    EXPECT_TRUE(edit.CanUndo());
    EXPECT_EQ(edit.SelPoint(), (TPoint{9, 0}));
    // An outside change empties the history.
    edit.Lines().SetText(QStringLiteral("x"));
    EXPECT_FALSE(edit.CanUndo());
}

// Scrolling is minimal. A caret below the view lands on the last row, so with 25 rows TopIndex
// becomes 276. A caret above the view lands on the top row, and the columns work the same way.
TEST_F(FormatEditTest, MakeCaretVisibleScrollsToEachEdge)
{
    edit.SetText(Numbered(500));
    const int rows = edit.ShowItems();
    const int cols = edit.ShowChars();
    edit.SetSelPoint(TPoint{0, 300});
    EXPECT_EQ(edit.TopIndex(), 300 - rows + 1);
    edit.SetSelPoint(TPoint{0, 100});
    EXPECT_EQ(edit.TopIndex(), 100);
    edit.SetSelPoint(TPoint{200, 100});
    EXPECT_EQ(edit.LeftIndex(), 200 - cols + 1);
    edit.SetSelPoint(TPoint{150, 100});
    EXPECT_EQ(edit.LeftIndex(), 200 - cols + 1) << "a caret inside the view scrolls nothing";
    edit.SetSelPoint(TPoint{10, 100});
    EXPECT_EQ(edit.LeftIndex(), 10);
    edit.SetSelPoint(TPoint{0, 499});
    EXPECT_EQ(edit.TopIndex(), 500 - rows);
    EXPECT_EQ(edit.LeftIndex(), 0);
    // Out of reach: ignored.
    edit.SetSelPoint(TPoint{0, 500});
    edit.SetSelPoint(TPoint{5000, 3});
    EXPECT_EQ(edit.SelPoint(), (TPoint{0, 499}));
}

TEST_F(FormatEditTest, CaretIsOursAndOnlyWithFocus)
{
    edit.SetText(Numbered(20));
    edit.SetSelPoint(TPoint{3, 2});
    // The caret is hidden while the editor has no focus.
    EXPECT_FALSE(edit.CaretVisible());
    edit.activateWindow();
    edit.setFocus();
    QApplication::processEvents();
    // Some platforms grant no focus to a test window, and then the rest of the test cannot run.
    if (!edit.hasFocus())
        GTEST_SKIP() << "the platform gave no focus";
    EXPECT_TRUE(edit.CaretVisible());
    // The caret is 2 pixels wide. It sits at LeftFrame plus column times CharWidth, on the row of
    // its line.
    EXPECT_EQ(edit.CaretRect(), QRect(20 + 3 * edit.CharWidth(), 2 * edit.ItemHeight(), 2, edit.ItemHeight()));
    edit.clearFocus();
    EXPECT_FALSE(edit.CaretVisible());
}

TEST_F(FormatEditTest, CaretLeftOfTheViewLiesOutside)
{
    // One 300-character line, so the view can be scrolled past column 250.
    edit.SetText(QString(300, QLatin1Char('x')));
    edit.SetSelPoint(TPoint{250, 0});
    edit.horizontalScrollBar()->setValue(edit.horizontalScrollBar()->maximum());
    ASSERT_GT(edit.LeftIndex(), 250);
    // A caret left of the first shown column is put at x -5, outside the viewport.
    EXPECT_EQ(edit.CaretRect().left(), -5);
}

TEST_F(FormatEditTest, ScrollBarsAreExactAndTheEndShowsTheLastPage)
{
    edit.SetText(Numbered(40000));
    QScrollBar *bar = edit.verticalScrollBar();
    // The maximum is the line count less one page, so the end shows the last page and one scroll
    // bar step is one line, even at 40000 lines.
    EXPECT_EQ(bar->maximum(), 40000 - edit.ShowItems());
    bar->setValue(bar->maximum());
    EXPECT_EQ(edit.TopIndex() + edit.ShowItems(), 40000);
    bar->setValue(20000);
    EXPECT_EQ(edit.TopIndex(), 20000);
    // The horizontal range comes from CharCount, 1024.
    EXPECT_EQ(edit.horizontalScrollBar()->maximum(), 1024 - edit.ShowChars());
}

TEST_F(FormatEditTest, WheelMovesThreeLinesANotch)
{
    edit.SetText(Numbered(100));
    const auto turn = [&](int delta) {
        QWheelEvent wheel(QPointF(50, 50), edit.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(edit.viewport(), &wheel);
    };
    // One notch of 120 moves three lines, and -240 moves six more.
    turn(-120);
    EXPECT_EQ(edit.TopIndex(), 3);
    turn(-240);
    EXPECT_EQ(edit.TopIndex(), 9);
    turn(120);
    EXPECT_EQ(edit.TopIndex(), 6);
    // Half notches add up: the first -60 moves nothing, and the second completes a notch and moves
    // three lines.
    turn(-60);
    EXPECT_EQ(edit.TopIndex(), 6);
    turn(-60);
    EXPECT_EQ(edit.TopIndex(), 9);
}

TEST_F(FormatEditTest, PaintsSelectionMarginAndRowsBelowTheText)
{
    edit.SetText(QStringLiteral("abcdefgh\r\nijkl\r\n"));
    edit.SelectBlock(TPoint{2, 0}, TPoint{5, 0});
    const QImage image = Grab();
    const int cw = edit.CharWidth(), ih = edit.ItemHeight(), left = edit.LeftFrame();
    // Reports whether any pixel in one character cell of the grab has the given colour.
    const auto cellHas = [&](int col, int row, QColor color) {
        for (int x = left + col * cw; x < left + (col + 1) * cw; ++x)
            for (int y = row * ih; y < (row + 1) * ih; ++y)
                if (image.pixelColor(x, y) == color)
                    return true;
        return false;
    };
    const QColor navy(0, 0, 128), white(Qt::white);
    // The selection covers columns 2 to 4 and is painted navy. Columns 1 and 5 stay unselected.
    EXPECT_TRUE(cellHas(2, 0, navy));
    EXPECT_TRUE(cellHas(4, 0, navy));
    EXPECT_FALSE(cellHas(1, 0, navy));
    EXPECT_FALSE(cellHas(5, 0, navy));
    EXPECT_TRUE(cellHas(1, 0, white));
    // The margin line at column 80, down to rows below the text.
    const int margin = 80 * cw + left;
    // The gutter face is sampled at (3,2) and must differ from the white background.
    const QColor face = image.pixelColor(3, 2);
    EXPECT_NE(face, white);
    // With the default 80 columns, the margin may lie past the 640-pixel viewport, and then it
    // cannot be sampled.
    if (margin < image.width()) {
        EXPECT_EQ(image.pixelColor(margin, 0), face);
        // Row 5 lies below the two lines of text, so the margin line continues through the empty
        // rows.
        EXPECT_EQ(image.pixelColor(margin, 5 * ih + 1), face);
    }
    // Below the last line: background in the text area, the gutter's face in the gutter.
    EXPECT_EQ(image.pixelColor(left + 3, 4 * ih + 2), white);
    EXPECT_EQ(image.pixelColor(3, 4 * ih + 2), face);
}

TEST_F(FormatEditTest, MarkedLinesArePainted)
{
    edit.SetText(QStringLiteral("a\r\nb\r\nc\r\n"));
    edit.LineBits().SetValue(1, 0b11);
    const QImage image = Grab();
    const int ih = edit.ItemHeight();
    EXPECT_EQ(image.pixelColor(edit.LeftFrame() + 3 * edit.CharWidth(), ih + ih / 2), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(8, ih + ih / 2), QColor(Qt::red));
    EXPECT_NE(image.pixelColor(8, ih / 2), QColor(Qt::red));
}

TEST_F(FormatEditTest, LongLinesAreNeverCutAndStayReachable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("long.pas");
    // The middle line holds 100000 characters, far more than the default 1024.
    QByteArray bytes = "unit Long;\r\n";
    bytes += QByteArray(100000, 'x');
    bytes += "\r\nend.\r\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ASSERT_TRUE(edit.Lines().LoadFromFile(path));
    EXPECT_EQ(edit.Lines().Count(), 3);
    EXPECT_EQ(edit.Lines().LineLength(1), 100000);
    EXPECT_EQ(edit.CharCount(), 1024);
    // CharCount keeps its setting while WorkChars grows to the longest line, and the horizontal
    // scroll range and the caret's reach follow WorkChars.
    EXPECT_EQ(edit.WorkChars(), 100000);
    edit.SetSelPoint(TPoint{99999, 1});
    EXPECT_EQ(edit.SelPoint(), (TPoint{99999, 1}));
    EXPECT_EQ(edit.horizontalScrollBar()->maximum(), 100000 - edit.ShowChars());
    EXPECT_GT(edit.LeftIndex(), 90000);
    const QString saved = dir.filePath("saved.pas");
    ASSERT_TRUE(edit.Lines().SaveToFile(saved));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Saving writes back exactly the bytes that were loaded, including every CRLF.
    EXPECT_EQ(file.readAll(), bytes);
}

TEST_F(FormatEditTest, ChangeEventFiresForOutsideChanges)
{
    int changes = 0;
    edit.OnChange = [&](TFormatEdit *, const TEditChange &) { ++changes; };
    edit.Lines().SetText(QStringLiteral("a\r\nb"));
    EXPECT_EQ(changes, 1);
    // Clear still leaves one line. The count is only bounded from below, since Clear may report
    // more than one change.
    edit.Lines().Clear();
    EXPECT_EQ(edit.Lines().Count(), 1);
    EXPECT_GE(changes, 2);
}

// A highlighter change once left the states of the old one on every line.
TEST_F(FormatEditTest, AChangeOfFormatTypeGivesTheLineStatesOfAFreshLoad)
{
    // The text mixes Pascal braces and comments, HTML comments and an open attribute, C-style
    // comments, quotes and PHP, so that each format type leaves different states.
    const QString text = QStringLiteral("x := 1;\r\n{ open\r\n<!-- still -->\r\n}\r\n<p class=\"a\r\n"
                                        "(* b *) /* c\r\n*/ 'q\r\n<?php $a = \"x\r\ny\"; ?>\r\n");
    const TFormatType types[] = {ftTxt, ftHtml, ftPas, ftUni, ftWeb};
    // Every pair of the five types is tried. The editor that switched type after loading must end
    // with the same per-line values as a fresh editor set to the new type before loading.
    for (const TFormatType from : types) {
        for (const TFormatType to : types) {
            SCOPED_TRACE(testing::Message() << int(from) << " to " << int(to));
            // Each pair builds new editors so that no state carries over from an earlier pair.
            TFormatEdit changed;
            changed.SetFormatType(from);
            changed.SetText(text);
            changed.SetFormatType(to);
            TFormatEdit fresh;
            fresh.SetFormatType(to);
            fresh.SetText(text);
            for (int i = 0; i < fresh.Lines().Count(); ++i)
                ASSERT_EQ(changed.LineBits().GetValue(i), fresh.LineBits().GetValue(i)) << "line " << i;
        }
    }
}

TEST_F(FormatEditTest, ReplayLeavesTheLineStatesOfAFullPass)
{
    edit.SetFormatType(ftPas);
    QString text;
    for (int i = 0; i < 300; ++i)
        text += i % 50 == 7 ? QStringLiteral("(* open\r\n") : i % 50 == 9 ? QStringLiteral("close *)\r\n")
                                                               : QStringLiteral("x := %1;\r\n").arg(i);
    edit.SetText(text);
    // A brace that comments out the rest, typed through the document.
    edit.Document().InsertText(QStringLiteral("{"), TPoint{0, 20}, false);
    const auto fullPass = [&] {
        // Allocates a list with one entry per line, then recomputes the states over every line
        // from 0 to the last into it.
        TIntegerList marks;
        marks.AllocBy(edit.Lines().Count());
        edit.Highlighter().RecomputeLineStates(edit.Lines(), marks, 0, edit.Lines().Count() - 1, true);
        return marks;
    };
    const auto expectFullPassStates = [&](const char *step) {
        const TIntegerList expected = fullPass();
        for (int i = 0; i < edit.Lines().Count(); ++i)
            ASSERT_EQ(edit.LineBits().GetValue(i), expected.GetValue(i)) << step << " line " << i;
    };
    // After each Undo and Redo, the stored line states must match a full recomputation, so
    // replaying the insert leaves nothing stale.
    edit.Undo();
    expectFullPassStates("undo");
    edit.Redo();
    expectFullPassStates("redo");
    edit.Undo();
    expectFullPassStates("undo again");
}

} // namespace
