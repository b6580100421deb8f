/*
 * Drives TEditDocument, which joins a line list, one value per line (LineBits), an undo list, a
 * caret and a selection. Each edit must keep LineBits the same length as the lines, record itself
 * for Undo and Redo, and put back the caret and selection it started from. The tests also cover
 * the text length limit, and ReplaceRanges, which applies several replacements as one undo group
 * and must agree with single replacements applied from the last one up.
 */
#include "EditDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

TEST(EditDocument, StartsWithOneEmptyLineAndItsBits)
{
    TEditDocument doc;
    EXPECT_EQ(doc.Lines().Count(), 1);
    EXPECT_EQ(doc.LineBits().Count(), 1);
    EXPECT_FALSE(doc.UndoList().CanUndo());
}

TEST(EditDocument, RangeTextOfStreamsAndBlocks)
{
    TEditDocument doc;
    doc.Lines().SetText("abcdef\r\nxy\r\nlonger line");
    struct Case { TPoint a, b; bool block; QString text; };
    // Points are {column, line}. A column past the line's end counts as the end, so {9, 0} to {0,
    // 1} gives only the break. Block rows pad short lines with spaces and each row ends in CRLF,
    // so "xy" cut at columns 1 to 4 gives "y  ". Rows below the last line give nothing.
    const Case cases[] = {
        {{1, 0}, {4, 0}, false, "bcd"},
        {{4, 0}, {1, 1}, false, "ef\r\nx"},
        {{9, 0}, {0, 1}, false, "\r\n"},
        {{1, 0}, {4, 2}, true, "bcd\r\ny  \r\nong\r\n"},
        {{5, 1}, {7, 1}, true, "  \r\n"},
        {{1, 5}, {4, 6}, true, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(doc.RangeText(c.a, c.b, c.block), c.text) << c.text.toStdString();
}

TEST(EditDocument, EditsRecordUndoAndRestoreTheCaret)
{
    TEditDocument doc;
    doc.Lines().SetText("one\r\ntwo");
    doc.SetCaret({3, 0});
    // The caret ends after the inserted text, at column 3 of the new line.
    doc.InsertText("\r\nnew", {3, 0}, false);
    EXPECT_EQ(doc.Caret(), (TPoint{3, 1}));
    EXPECT_EQ(doc.LineBits().Count(), 3);
    doc.Select({0, 0}, {1, 2}, false);
    doc.DeleteText({0, 0}, {1, 2}, false);
    EXPECT_EQ(doc.Lines().Text(), "wo\r\n");
    EXPECT_FALSE(doc.Selected());
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.Lines().Text(), "one\r\nnew\r\ntwo\r\n");
    // The selection the deletion started from comes back.
    EXPECT_TRUE(doc.Selected());
    EXPECT_EQ(doc.SelText(), "one\r\nnew\r\nt");
    // Undo restores the selection the deletion replaced, with the caret at its end.
    EXPECT_EQ(doc.Caret(), (TPoint{1, 2}));
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.Lines().Text(), "one\r\ntwo\r\n");
    EXPECT_EQ(doc.Caret(), (TPoint{3, 0}));
    EXPECT_EQ(doc.LineBits().Count(), 2);
    EXPECT_FALSE(doc.Undo());
    ASSERT_TRUE(doc.Redo());
    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(doc.Lines().Text(), "wo\r\n");
    EXPECT_FALSE(doc.Redo());
}

TEST(EditDocument, EditsThatWouldPassTheTextLimitAreRefusedWhole)
{
    TEditDocument doc;
    // "abc" counts as 5 characters, its CRLF included.
    doc.Lines().SetText("abc");
    doc.SetMaxTextLength(6);
    doc.SetCaret({3, 0});
    // With a limit of 6, both inserts and the line break would pass it. A break would make
    // "abc\r\n\r\n" at 7, so all three are refused whole and record no undo.
    doc.InsertAtCaret("1234\r\n5678", false);
    doc.InsertText("12345678", {0, 0}, false);
    doc.BreakLine();
    EXPECT_EQ(doc.Lines().Text(), "abc\r\n");
    EXPECT_FALSE(doc.UndoList().CanUndo());
    // Typing 'd' reaches exactly 6, which the limit allows.
    EXPECT_TRUE(doc.TypeChar(u'd', 1024));
    EXPECT_EQ(doc.Lines().Text(), "abcd\r\n");
}

// Marks and states stay with the text of their line on every kind of edit.
TEST(EditDocument, LineBitsMoveWithTheirLines)
{
    TEditDocument doc;
    doc.Lines().SetText("l0\r\nl1\r\nl2\r\nl3\r\nl4");
    for (int i = 0; i < 5; ++i)
        doc.LineBits().SetValue(i, i + 100);
    const auto wordOf = [&](const QString &Line) {
        for (int i = 0; i < doc.Lines().Count(); ++i) {
            if (doc.Lines().Strings(i) == Line)
                return doc.LineBits().GetValue(i);
        }
        return -1;
    };
    // Inserting whole lines at column 0 keeps l1's value on l1, and the new lines start at 0.
    doc.InsertText("x\r\ny\r\n", {0, 1}, false); // whole lines before l1
    EXPECT_EQ(wordOf("l1"), 101);
    EXPECT_EQ(wordOf("x"), 0);
    doc.DeleteText({0, 2}, {0, 4}, false); // y and l1 go
    EXPECT_EQ(wordOf("l2"), 102);
    doc.SetCaret({2, 3});
    // The caret is at the end of l3, so the new empty line below gets 0 and l3 keeps its value.
    doc.BreakLine(); // l3 splits; the new line gets 0
    EXPECT_EQ(wordOf("l3"), 103);
    EXPECT_EQ(doc.LineBits().GetValue(4), 0);
    doc.SetCaret({0, 0});
    // A break at column 0 pushes the whole line down with its value.
    doc.BreakLine(); // l0 moves down whole
    EXPECT_EQ(wordOf("l0"), 100);
    // Three undos take back the three edits since the deletion, and every remaining line has its
    // value again.
    doc.Undo();
    doc.Undo();
    doc.Undo();
    EXPECT_EQ(wordOf("l2"), 102);
    EXPECT_EQ(wordOf("l4"), 104);
    EXPECT_EQ(doc.LineBits().Count(), doc.Lines().Count());
}

// One ReplaceRanges case: the starting text, ranges in text order, the text expected after, and
// the caret expected after.
struct TRangesCase {
    const char *What;
    QString Text;
    std::vector<TRangeReplacement> Ranges;
    QString Result;
    TPoint Caret;
    int Records; // one per line changed in place, two for lines that split or join
};

TEST(EditDocument, ReplaceRangesIsOneStepThatBuildsEachLineOnce)
{
    const TRangesCase cases[] = {
        {"three in one line", "a-b-c-d", {{{1, 0}, {2, 0}, "+"}, {{3, 0}, {4, 0}, "++"}, {{5, 0}, {6, 0}, ""}},
         "a+b++cd\r\n", {6, 0}, 1},
        {"lines apart", "a-\r\nb\r\n-c", {{{1, 0}, {2, 0}, "+"}, {{0, 2}, {1, 2}, "+"}}, "a+\r\nb\r\n+c\r\n",
         {1, 2}, 2},
        {"empty replacements at both ends", "xax\r\nx", {{{0, 0}, {1, 0}, ""}, {{2, 0}, {1, 1}, ""}}, "a\r\n",
         {1, 0}, 2},
        {"ranges across lines join them", "ab\r\ncd\r\nef", {{{1, 0}, {1, 1}, "-"}, {{2, 1}, {1, 2}, "+"}},
         "a-d+f\r\n", {4, 0}, 2},
        {"breaks in replacements move the runs below", "a-b\r\nc-d\r\ne",
         {{{1, 0}, {2, 0}, "\n"}, {{1, 1}, {2, 1}, "\r\n\r\n"}}, "a\r\nb\r\nc\r\n\r\nd\r\ne\r\n", {0, 4}, 4},
        {"columns past the line end count as its end", "ab\r\ncd", {{{5, 0}, {9, 0}, "X"}}, "abX\r\ncd\r\n",
         {3, 0}, 1},
        {"a line left as it was is not recorded", "ab\r\ncd", {{{0, 0}, {1, 0}, "X"}, {{0, 1}, {1, 1}, "c"}},
         "Xb\r\ncd\r\n", {1, 1}, 1},
        {"a replacement equal to what it replaces changes nothing", "ab", {{{0, 0}, {1, 0}, "a"}}, "ab\r\n",
         {}, 0},
    };
    for (const TRangesCase &c : cases) {
        SCOPED_TRACE(c.What);
        TEditDocument doc;
        doc.Lines().SetText(c.Text);
        doc.Select({1, 0}, {0, 1}, false);
        const TSelection before = doc.Sel();
        doc.ReplaceRanges(c.Ranges);
        EXPECT_EQ(doc.Lines().Text(), c.Result);
        // Changed lines are recorded, not ranges, which is why three ranges in one line count
        // once.
        EXPECT_EQ(doc.UndoList().UndoCount(), c.Records);
        // A replacement equal to its range records nothing and leaves the selection alone.
        if (c.Records == 0) {
            EXPECT_EQ(doc.Sel(), before) << "nothing changed, the selection neither";
            continue;
        }
        EXPECT_EQ(doc.Caret(), c.Caret);
        EXPECT_FALSE(doc.Selected());
        // A group number of 1 after the call means all of its records went into group 0, so a
        // single Undo below takes them all back.
        EXPECT_EQ(doc.UndoList().NextGroup(), 1);
        ASSERT_TRUE(doc.Undo());
        EXPECT_EQ(doc.Lines().Text(), c.Text + "\r\n");
        EXPECT_EQ(doc.Sel(), before);
        EXPECT_FALSE(doc.UndoList().CanUndo());
        ASSERT_TRUE(doc.Redo());
        EXPECT_EQ(doc.Lines().Text(), c.Result);
    }
}

TEST(EditDocument, ReplaceRangesKeepsTheBitsOfLinesItDoesNotJoin)
{
    TEditDocument doc;
    doc.Lines().SetText("a-b\r\nkept\r\nc-d\r\ne");
    for (int i = 0; i < 4; ++i)
        doc.LineBits().SetValue(i, i + 100);
    doc.ReplaceRanges(std::vector<TRangeReplacement>{{{1, 0}, {2, 0}, "\r\n"}, {{1, 2}, {2, 2}, "+"}});
    EXPECT_EQ(doc.Lines().Text(), "a\r\nb\r\nkept\r\nc+d\r\ne\r\n");
    EXPECT_EQ(doc.LineBits().GetValue(2), 101);
    EXPECT_EQ(doc.LineBits().GetValue(3), 102);
    EXPECT_EQ(doc.LineBits().GetValue(4), 103);
}

// Random ranges give the text that replacing them one by one, from the last
// up, gives; Undo and Redo go between the two texts.
TEST(EditDocument, ReplaceRangesAgreesWithSingleReplacements)
{
    // A fixed seed makes every run check the same 300 texts.
    std::mt19937 random(7);
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const QString pieces[] = {"", "X", "\r\n", "YZ\r\nW", "\n", "ab"};
    for (int step = 0; step < 300; ++step) {
        QStringList lines;
        // One to five lines, each of up to five copies of one letter from a to c.
        for (int i = pick(5) + 1; i > 0; --i)
            lines << QString(pick(6), QChar(u'a' + pick(3)));
        const QString text = lines.join("\r\n") + "\r\n";
        std::vector<TPoint> points;
        // An even number of points, from 2 to 8, so that they pair into ranges.
        for (int i = 2 * (pick(4) + 1); i > 0; --i) {
            const int y = pick(int(lines.size()));
            points.push_back({pick(int(lines[y].size()) + 1), y});
        }
        // Sorting by line and then column keeps each pair in order and the ranges from
        // overlapping, though they may touch or be empty.
        std::sort(points.begin(), points.end(), [](TPoint a, TPoint b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
        std::vector<TRangeReplacement> ranges;
        for (std::size_t i = 0; i < points.size(); i += 2)
            ranges.push_back({points[i], points[i + 1], pieces[pick(6)]});
        TEditDocument doc, expected;
        doc.Lines().SetText(text);
        expected.Lines().SetText(text);
        doc.ReplaceRanges(ranges);
        // Replacing from the last range up keeps the earlier positions valid.
        for (auto r = ranges.rbegin(); r != ranges.rend(); ++r)
            expected.ReplaceText(r->A, r->B, r->S);
        ASSERT_EQ(doc.Lines().Text(), expected.Lines().Text()) << "step " << step;
        ASSERT_EQ(doc.LineBits().Count(), doc.Lines().Count()) << "step " << step;
        // When every replacement left its range as it was, there is no record to undo.
        if (!doc.UndoList().CanUndo())
            continue;
        doc.Undo();
        ASSERT_EQ(doc.Lines().Text(), text) << "step " << step;
        doc.Redo();
        ASSERT_EQ(doc.Lines().Text(), expected.Lines().Text()) << "step " << step;
    }
}

} // namespace
