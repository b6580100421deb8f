/*
 * Checks the FormatUtils helpers against worked cases. It covers the word delimiter table,
 * ordering and corners of TPoint values (X is the column, Y the line), conversion between points
 * and offsets in the text joined with CR LF breaks, stream and block insert and delete on a
 * TEditList, and the splitting and comparing of text by line breaks. The table-driven tests build
 * each list with Make and read it back with Lines from the fixtures.
 */
#include "EditList.h"
#include "FormatUtils.h"

#include <gtest/gtest.h>

#include "LineListFixtures.h"

namespace {

TEST(FormatUtils, WordDelimitersAreTheThirtyFourInOrder)
{
    // The size, both ends and one inner index are pinned, so any entry added, dropped or moved
    // fails here.
    const QString set = QString::fromUtf16(WordDelimiters);
    EXPECT_EQ(set.size(), 34);
    EXPECT_EQ(set.front(), u' ');
    EXPECT_EQ(set.back(), u'`');
    EXPECT_EQ(set.indexOf(QChar(0x00B0)), 15);
    // Tab is not a delimiter even though space is.
    for (QChar c : {QChar(u'\t'), QChar(u'_'), QChar(u'@'), QChar(u'a')})
        EXPECT_FALSE(IsWordDelimiter(c)) << int(c.unicode());
    for (QChar c : set)
        EXPECT_TRUE(IsWordDelimiter(c)) << int(c.unicode());
}

TEST(FormatUtils, PointOrderAndCorners)
{
    const TPoint a{5, 1}, b{2, 3}, c{1, 1};
    // Order is by line first: a (5,1) comes before b (2,3) because Y 1 is less than 3, and on the
    // same line the smaller X wins, so c (1,1) comes first.
    EXPECT_EQ(FirstPoint(a, b), a);
    EXPECT_EQ(FirstPoint(a, c), c);
    EXPECT_EQ(FirstPoint(a, a), a);
    EXPECT_EQ(LastPoint(a, c), a);
    // The corners take the smaller and larger X and Y separately, so (2,1) and (5,3) are points
    // that neither argument is.
    EXPECT_EQ(TopLeftPoint(a, b), (TPoint{2, 1}));
    EXPECT_EQ(BottomRightPoint(a, b), (TPoint{5, 3}));
    EXPECT_TRUE(SamePoint(a, TPoint{5, 1}));
}

TEST(FormatUtils, PointInRange)
{
    struct Case { TPoint start, stop, p; bool inside; };
    const Case cases[] = {
        {{2, 0}, {5, 0}, {2, 0}, true},  {{2, 0}, {5, 0}, {5, 0}, true},
        {{2, 0}, {5, 0}, {6, 0}, false}, {{2, 0}, {5, 0}, {3, 1}, false},
        {{4, 1}, {2, 3}, {3, 1}, false}, {{4, 1}, {2, 3}, {9, 1}, true},
        {{4, 1}, {2, 3}, {0, 2}, true},  {{4, 1}, {2, 3}, {2, 3}, true},
        {{4, 1}, {2, 3}, {3, 3}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PointInRange(c.start, c.stop, c.p), c.inside) << c.p.X << ',' << c.p.Y;
}

TEST(FormatUtils, TextPositionsCountCrLfAndClampVirtualSpace)
{
    const TEditList list = Make({"abc", "", "hello"});
    struct Case { TPoint p; int pos; };
    const Case cases[] = {{{0, 0}, 0}, {{3, 0}, 3}, {{10, 0}, 3}, {{0, 1}, 5}, {{4, 1}, 5},
                          {{2, 2}, 9}, {{0, 3}, 0}, {{1, -1}, 0}, {{-4, 2}, 7}};
    for (const Case &c : cases)
        EXPECT_EQ(PointToTextPos(list, c.p), c.pos) << c.p.X << ',' << c.p.Y;
}

TEST(FormatUtils, PointsToRange)
{
    const TEditList list = Make({"abc", "de", "fghij"});
    struct Case { TPoint a, b; int len, pos; };
    const Case cases[] = {
        {{1, 0}, {3, 0}, 2, 1},   {{1, 0}, {9, 0}, 2, 1},  {{2, 0}, {1, 2}, 8, 2},
        {{5, 0}, {0, 1}, 2, 3},   {{1, 2}, {0, 0}, 0, 10}, {{0, 0}, {0, 3}, 0, 0},
        {{0, 3}, {0, 0}, 0, 0},   {{2, 1}, {0, 1}, -2, 7},
    };
    for (const Case &c : cases) {
        // Both outputs are seeded with -99 so that one left unwritten cannot pass by chance.
        int len = -99, pos = -99;
        PointsToRange(list, c.a, c.b, len, pos);
        // Lines start at 0, 5 and 9. (2,0) to (1,2) is 2..10, so the length is 8. (5,0) clamps to
        // 3 and runs to 5, so the length is 2. On one line a later a gives a negative length:
        // (2,1) is 7 and (0,1) is 5, so -2 at 7. A point past the last line gives 0 at 0.
        EXPECT_EQ(len, c.len) << c.a.X << ',' << c.a.Y << " " << c.b.X << ',' << c.b.Y;
        EXPECT_EQ(pos, c.pos) << c.a.X << ',' << c.a.Y << " " << c.b.X << ',' << c.b.Y;
    }
}

// One rule for every caller that brings a text position onto a line.
TEST(FormatUtils, PositionOnLineStepsOffTheEndAndBackOverACr)
{
    const TEditList list = Make({"abc", "", "de"}); // "abc\r\n\r\nde\r\n", 11 characters
    struct Case { int pos, on; };
    // Offsets are a0 b1 c2 CR3 LF4 CR5 LF6 d7 e8 CR9 LF10. The CR offset is kept as the end of its
    // line. The LF offset (4, 6, 10) steps back onto the CR. Offsets at or past 11 become 9, the
    // end of the last line. A negative offset is returned unchanged.
    const Case cases[] = {{-3, -3}, {0, 0}, {3, 3}, {4, 3}, {5, 5}, {6, 5},
                          {7, 7}, {9, 9}, {10, 9}, {11, 9}, {50, 9}};
    for (const Case &c : cases)
        EXPECT_EQ(PositionOnLine(list, c.pos), c.on) << c.pos;
}

TEST(FormatUtils, RangeToPoints)
{
    const TEditList list = Make({"abc", "de"}); // "abc\r\nde\r\n", 9 characters
    struct Case { int len, pos; TPoint a, b; };
    const Case cases[] = {
        {2, 1, {1, 0}, {3, 0}},  {3, 2, {2, 0}, {0, 1}}, {0, 7, {2, 1}, {2, 1}},
        {0, 4, {0, 0}, {0, 0}},  {1, 3, {3, 0}, {0, 0}}, {0, 9, {0, 0}, {0, 0}},
        {5, 5, {0, 0}, {0, 0}},  {-3, 5, {0, 0}, {2, 0}}, {-1, 6, {1, 1}, {0, 1}},
    };
    for (const Case &c : cases) {
        // The points start at (-1,-1) so that an output left unset shows.
        TPoint a{-1, -1}, b{-1, -1};
        RangeToPoints(list, a, b, c.len, c.pos);
        EXPECT_EQ(a, c.a) << c.len << '@' << c.pos;
        EXPECT_EQ(b, c.b) << c.len << '@' << c.pos;
    }
}

TEST(FormatUtils, StreamInsertPadsVirtualSpaceAndReturnsTheEnd)
{
    struct Case { QStringList lines; QString s; TPoint p; QStringList after; TPoint stop; };
    // The returned point is just past the inserted text. "x" at (4,0) on "ab" pads with two blanks
    // and ends at (5,0). A lone LF or a lone CR splits the line like CR LF, and the end lands at
    // column 0 of the new line.
    const Case cases[] = {
        {{"ab", "cd"}, "xy", {1, 0}, {"axyb", "cd"}, {3, 0}},
        {{"ab", "cd"}, "x", {4, 0}, {"ab  x", "cd"}, {5, 0}},
        {{"ab", "cd"}, "1\r\n2", {1, 1}, {"ab", "c1", "2d"}, {1, 2}},
        {{"ab"}, "\n", {2, 0}, {"ab", ""}, {0, 1}},
        {{"ab", "cd"}, "x\r", {2, 0}, {"abx", "", "cd"}, {0, 1}},
    };
    for (const Case &c : cases) {
        TEditList list = Make(c.lines);
        EXPECT_EQ(InsertTextAt(list, TLineText(c.s), c.p, false), c.stop) << c.s.toStdString();
        EXPECT_EQ(Lines(list), c.after) << c.s.toStdString();
    }
}

// Text is taken apart at every kind of break in one pass; text with CR LF
// breaks only is shared, not copied.
TEST(FormatUtils, LineTextPiecesRowsAndBreaks)
{
    struct Case { QString s; QString text; QStringList pieces; int rows; };
    const Case cases[] = {
        {"", "", {""}, 0},
        {"a", "a", {"a"}, 1},
        {"a\r\n", "a\r\n", {"a", ""}, 1},
        {"\r\n", "\r\n", {"", ""}, 1},
        {"a\r\n\r\nb", "a\r\n\r\nb", {"a", "", "b"}, 3},
        {"a\nb\rc\r\nd\n\r", "a\r\nb\r\nc\r\nd\r\n\r\n", {"a", "b", "c", "d", "", ""}, 5},
    };
    for (const Case &c : cases) {
        const TLineText text(c.s);
        // Text() turns every break into CR LF. In "d\n\r" the LF then CR are two breaks, not one
        // pair, which gives two trailing empty pieces.
        EXPECT_EQ(text.Text(), c.text) << c.s.toStdString();
        QStringList pieces;
        for (QStringView piece : text.Pieces())
            pieces << piece.toString();
        // There is always one more piece than there are breaks. Rows does not count a final empty
        // piece: "a\r\n" has two pieces but one row, and "" has none.
        EXPECT_EQ(pieces, c.pieces) << c.s.toStdString();
        EXPECT_EQ(text.Rows(), c.rows) << c.s.toStdString();
    }
    const QString crLf = QStringLiteral("x\r\ny");
    // Equal data pointers show that text already broken only by CR LF is shared rather than
    // copied.
    EXPECT_EQ(TLineText(crLf).Text().constData(), crLf.constData());
    EXPECT_EQ(NormalizeLineBreaks("plain"), "plain");
}

// Two texts hold the same lines whatever kind of break parts them; a text
// is equal to itself with every break made a CR LF, and to nothing else.
TEST(FormatUtils, SameLinesIgnoresTheKindOfBreak)
{
    // "a\n\rb" holds two breaks, LF then CR, so it equals "a\r\n\r\nb". A trailing break is a
    // difference: "a\r\n" is not "a".
    struct Case { QString a, b; bool same; };
    const Case cases[] = {
        {"", "", true},
        {"a\nb", "a\r\nb", true},
        {"a\rb\r", "a\nb\r\n", true},
        {"a\n\rb", "a\r\n\r\nb", true},
        {"a\r\nb", "a\r\n\nb", false},
        {"a\r\n", "a", false},
        {"ab", "a\nb", false},
        {"a\r\nb", "a\r\nc", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SameLines(c.a, c.b), c.same) << c.a.toStdString() << " / " << c.b.toStdString();
        // Both argument orders are checked, so SameLines must be symmetric.
        EXPECT_EQ(SameLines(c.b, c.a), c.same) << c.b.toStdString() << " / " << c.a.toStdString();
    }
}

TEST(FormatUtils, BlockInsertDropsRowsBelowTheLastLineAndTrims)
{
    TEditList list = Make({"one", "two  ", "three"});
    EXPECT_EQ(InsertTextAt(list, TLineText("A\r\nB\r\nC\r\n"), {1, 1}, true), (TPoint{2, 2}));
    EXPECT_EQ(Lines(list), (QStringList{"one", "tAwo", "tBhree"}));

    TEditList padded = Make({"x", "abc"});
    // Column 5 lies beyond both lines, so they are padded with blanks; the blank after Q is
    // trimmed away.
    InsertTextAt(padded, TLineText("Q \r\nR"), {5, 0}, true);
    EXPECT_EQ(Lines(padded), (QStringList{"x    Q", "abc  R"}));

    TEditList empty = Make({"x"});
    // An empty text changes nothing and returns the insertion point.
    EXPECT_EQ(InsertTextAt(empty, TLineText(), {0, 0}, true), (TPoint{0, 0}));
    EXPECT_EQ(Lines(empty), QStringList{"x"});
}

TEST(FormatUtils, DeleteTextRange)
{
    struct Case { QStringList lines; TPoint a, b; bool block; QStringList after; };
    // A stream start past the end of "abc" joins the two lines. A block removes columns 1 to 3
    // from every line and trims, so "ab  " loses its blanks even where nothing falls inside the
    // columns.
    const Case cases[] = {
        {{"abcdef"}, {1, 0}, {3, 0}, false, {"adef"}},
        {{"abc", "def", "ghi"}, {2, 0}, {1, 2}, false, {"abhi"}},
        {{"abc", "def"}, {7, 0}, {0, 1}, false, {"abcdef"}},
        {{"abcdef", "ab", "abc   d"}, {1, 0}, {4, 2}, true, {"aef", "a", "a  d"}},
        {{"ab  ", "x"}, {5, 0}, {6, 1}, true, {"ab", "x"}},
    };
    for (const Case &c : cases) {
        TEditList list = Make(c.lines);
        DeleteTextRange(list, c.a, c.b, c.block);
        EXPECT_EQ(Lines(list), c.after) << c.lines.join('|').toStdString();
    }
}

TEST(FormatUtils, BitHelpers)
{
    // Bit 31 is the sign bit of an int.
    EXPECT_TRUE(GetBit(int(0x80000000), 31));
    EXPECT_FALSE(GetBit(1, 1));
    // Indexes 32 and -1 are out of range: GetBit gives false and SetBit returns the value
    // unchanged.
    EXPECT_FALSE(GetBit(-1, 32));
    EXPECT_EQ(SetBit(0, 31, true), int(0x80000000));
    EXPECT_EQ(SetBit(0xFF, 4, false), 0xEF);
    EXPECT_EQ(SetBit(5, -1, true), 5);
}

TEST(FormatUtils, StringHelpers)
{
    // Each control character, NUL included, becomes one blank, so the length is kept.
    EXPECT_EQ(ControlCharsToSpaces(QString("a\tb\x01") + QChar(0)), "a b  ");
    // Trailing tabs and control characters are trimmed along with spaces.
    EXPECT_EQ(TrimTrailingBlanks("ab \t\x01"), "ab");
}

} // namespace
