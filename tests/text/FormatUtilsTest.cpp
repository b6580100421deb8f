#include "EditList.h"
#include "FormatUtils.h"

#include <gtest/gtest.h>

#include "LineListFixtures.h"

namespace {

TEST(FormatUtils, WordDelimitersAreTheThirtyFourInOrder)
{
    const QString set = QString::fromUtf16(WordDelimiters);
    EXPECT_EQ(set.size(), 34);
    EXPECT_EQ(set.front(), u' ');
    EXPECT_EQ(set.back(), u'`');
    EXPECT_EQ(set.indexOf(QChar(0x00B0)), 15);
    for (QChar c : {QChar(u'\t'), QChar(u'_'), QChar(u'@'), QChar(u'a')})
        EXPECT_FALSE(IsWordDelimiter(c)) << int(c.unicode());
    for (QChar c : set)
        EXPECT_TRUE(IsWordDelimiter(c)) << int(c.unicode());
}

TEST(FormatUtils, PointOrderAndCorners)
{
    const TPoint a{5, 1}, b{2, 3}, c{1, 1};
    EXPECT_EQ(FirstPoint(a, b), a);
    EXPECT_EQ(FirstPoint(a, c), c);
    EXPECT_EQ(FirstPoint(a, a), a);
    EXPECT_EQ(LastPoint(a, c), a);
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
        int len = -99, pos = -99;
        PointsToRange(list, c.a, c.b, len, pos);
        EXPECT_EQ(len, c.len) << c.a.X << ',' << c.a.Y << " " << c.b.X << ',' << c.b.Y;
        EXPECT_EQ(pos, c.pos) << c.a.X << ',' << c.a.Y << " " << c.b.X << ',' << c.b.Y;
    }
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
        TPoint a{-1, -1}, b{-1, -1};
        RangeToPoints(list, a, b, c.len, c.pos);
        EXPECT_EQ(a, c.a) << c.len << '@' << c.pos;
        EXPECT_EQ(b, c.b) << c.len << '@' << c.pos;
    }
}

TEST(FormatUtils, StreamInsertPadsVirtualSpaceAndReturnsTheRange)
{
    struct Case { QStringList lines; QString s; TPoint p; QStringList after; TPoint start, stop; };
    const Case cases[] = {
        {{"ab", "cd"}, "xy", {1, 0}, {"axyb", "cd"}, {1, 0}, {3, 0}},
        {{"ab", "cd"}, "x", {4, 0}, {"ab  x", "cd"}, {4, 0}, {5, 0}},
        {{"ab", "cd"}, "1\r\n2", {1, 1}, {"ab", "c1", "2d"}, {1, 1}, {1, 2}},
        {{"ab"}, "\n", {2, 0}, {"ab", ""}, {2, 0}, {0, 1}},
        {{"ab", "cd"}, "x\r", {2, 0}, {"abx", "", "cd"}, {2, 0}, {0, 1}},
    };
    for (const Case &c : cases) {
        TEditList list = Make(c.lines);
        TPoint p = c.p, start, stop;
        InsertTextAt(list, c.s, start, false, p, stop);
        EXPECT_EQ(Lines(list), c.after) << c.s.toStdString();
        EXPECT_EQ(start, c.start) << c.s.toStdString();
        EXPECT_EQ(stop, c.stop) << c.s.toStdString();
        EXPECT_EQ(p, c.stop);
    }
}

TEST(FormatUtils, NormalizeLineBreaks)
{
    EXPECT_EQ(NormalizeLineBreaks("a\nb\rc\r\nd\n\r"), "a\r\nb\r\nc\r\nd\r\n\r\n");
    EXPECT_EQ(NormalizeLineBreaks("plain"), "plain");
}

TEST(FormatUtils, BlockInsertDropsRowsBelowTheLastLineAndTrims)
{
    TEditList list = Make({"one", "two  ", "three"});
    TPoint p{1, 1}, start, stop;
    InsertTextAt(list, "A\r\nB\r\nC\r\n", start, true, p, stop);
    EXPECT_EQ(Lines(list), (QStringList{"one", "tAwo", "tBhree"}));
    EXPECT_EQ(start, (TPoint{1, 1}));
    EXPECT_EQ(stop, (TPoint{2, 2}));

    TEditList padded = Make({"x", "abc"});
    p = {5, 0};
    InsertTextAt(padded, "Q \r\nR", start, true, p, stop);
    EXPECT_EQ(Lines(padded), (QStringList{"x    Q", "abc  R"}));

    TEditList empty = Make({"x"});
    p = {0, 0};
    InsertTextAt(empty, QString(), start, true, p, stop);
    EXPECT_EQ(Lines(empty), QStringList{"x"});
}

TEST(FormatUtils, DeleteTextRange)
{
    struct Case { QStringList lines; TPoint a, b; bool block; QStringList after; };
    const Case cases[] = {
        {{"abcdef"}, {1, 0}, {3, 0}, false, {"adef"}},
        {{"abc", "def", "ghi"}, {2, 0}, {1, 2}, false, {"abhi"}},
        {{"abc", "def"}, {7, 0}, {0, 1}, false, {"abcdef"}},
        {{"abcdef", "ab", "abc   d"}, {1, 0}, {4, 2}, true, {"aef", "a", "a  d"}},
        {{"ab  ", "x"}, {5, 0}, {6, 1}, true, {"ab", "x"}},
    };
    for (const Case &c : cases) {
        TEditList list = Make(c.lines);
        TPoint caret{-1, -1};
        DeleteTextRange(list, c.a, c.b, c.block, caret);
        EXPECT_EQ(Lines(list), c.after) << c.lines.join('|').toStdString();
        EXPECT_EQ(caret, c.a);
    }
}

TEST(FormatUtils, SplitText)
{
    struct Case { QString s; QStringList items; };
    const Case cases[] = {{"a\r\nb", {"a", "b"}}, {"a\r\n", {"a"}}, {"", {}}, {"\r\n", {""}},
                          {"a\r\n\r\nb", {"a", "", "b"}}, {"a\nb", {"a\nb"}}};
    for (const Case &c : cases) {
        QStringList list{"stale"};
        SplitText(c.s, "\r\n", list);
        EXPECT_EQ(list, c.items) << c.s.toStdString();
    }
    QStringList list;
    SplitText("abc", QString(), list);
    EXPECT_EQ(list, QStringList{"abc"});
}

TEST(FormatUtils, WrapLongLinesCutsUntilNoLineIsTooLong)
{
    TEditList list = Make({QString(3000, 'a'), "short", QString(3000, 'b')});
    EXPECT_TRUE(WrapLongLines(list, 1024));
    const QStringList expected{QString(1024, 'a'), QString(1024, 'a'), QString(952, 'a'), "short",
                               QString(1024, 'b'), QString(1024, 'b'), QString(952, 'b')};
    EXPECT_EQ(Lines(list), expected);
    EXPECT_FALSE(WrapLongLines(list, 1024));
    EXPECT_FALSE(WrapLongLines(list, 0));
}

TEST(FormatUtils, BitHelpers)
{
    EXPECT_TRUE(GetBit(int(0x80000000), 31));
    EXPECT_FALSE(GetBit(1, 1));
    EXPECT_FALSE(GetBit(-1, 32));
    EXPECT_EQ(SetBit(0, 31, true), int(0x80000000));
    EXPECT_EQ(SetBit(0xFF, 4, false), 0xEF);
    EXPECT_EQ(SetBit(5, -1, true), 5);
}

TEST(FormatUtils, PosFromAndLastPosUpTo)
{
    struct Case { int index; QString s, sub; int pos; };
    const Case cases[] = {{1, "abcabc", "bc", 2}, {3, "abcabc", "bc", 5}, {6, "abcabc", "bc", 0},
                          {0, "abcabc", "bc", 1}, {1, "abc", "", 0},     {9, "abc", "a", 0}};
    for (const Case &c : cases)
        EXPECT_EQ(PosFrom(c.index, c.s, c.sub), c.pos) << c.index;
    EXPECT_EQ(LastPosUpTo(4, "abcabc", "bc"), 2);
    EXPECT_EQ(LastPosUpTo(5, "abcabc", "bc"), 5);
    EXPECT_EQ(LastPosUpTo(1, "abcabc", "bc"), 0);
    EXPECT_EQ(LastPosUpTo(9, "aaaa", "aa"), 3);
}

TEST(FormatUtils, StringHelpers)
{
    EXPECT_EQ(HexDigitsOnly("  $1fZ-A0 "), "1fA0");
    EXPECT_EQ(HexDigitsOnly(" xyz "), "0");
    // Characters beyond Latin-1, full-width and Arabic-Indic digits among them, are no hex digits.
    EXPECT_EQ(HexDigitsOnly(QString::fromUtf8("\uFF41\u0663b\u0141")), "b");
    EXPECT_EQ(ControlCharsToSpaces(QString("a\tb\x01") + QChar(0)), "a b  ");
    EXPECT_EQ(TrimTrailingBlanks("ab \t\x01"), "ab");
    EXPECT_EQ(IfThen(true, 1, 2), 1);
    EXPECT_EQ(IfThen(false, QString("a"), QString("b")), "b");
    const int values[] = {4, -2, 9};
    EXPECT_EQ(MinOf(values), -2);
    EXPECT_EQ(MaxOf(values), 9);
    EXPECT_EQ(MaxOf(std::span<const int>{}), 0);
    EXPECT_EQ(Min(3, -3), -3);
    EXPECT_EQ(Max(3, -3), 3);
}

} // namespace
