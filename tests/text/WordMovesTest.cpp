#include "EditList.h"
#include "WordMoves.h"

#include <gtest/gtest.h>

namespace {

struct TWordCase {
    const char *Line;
    int X;
    int Left, Right, Start, Stop;
};

// Columns: the gaps between characters, from 0.
const TWordCase kWordCases[] = {
    {"a b", 2, 0, 3, 2, 3},               // Ctrl+Right after the space goes to the line end
    {"x:=foo(1)", 4, 3, 7, 3, 6},         // a word between := and ( alone
    {"  foo bar", 1, 0, 6, 6, 9},         // leading blanks: the last word
    {"abc", 0, 0, 0, 0, 3},               // column 0 of a word: Ctrl+Right stays
    {"abc def", 9, 4, 7, 4, 7},           // from virtual space: the last word
    {"ab.", 6, 3, 3, 3, 3},               // virtual space behind a delimiter: no word
    {"foo_bar@x", 2, 0, 9, 0, 9},         // _ and @ are word characters
    {"a\tb", 1, 0, 3, 0, 3},              // so is TAB
    {"", 0, 0, 0, 0, 0},
};

TEST(WordMovesTest, MovesAndBoundsFollowTheDelimiters)
{
    for (const TWordCase &c : kWordCases) {
        SCOPED_TRACE(c.Line);
        SCOPED_TRACE(c.X);
        const QString line = QString::fromUtf8(c.Line);
        EXPECT_EQ(WordLeft(line, c.X), c.Left);
        EXPECT_EQ(WordRight(line, c.X), c.Right);
        int start = -1, stop = -1;
        WordBounds(line, c.X, start, stop);
        EXPECT_EQ(start, c.Start);
        EXPECT_EQ(stop, c.Stop);
    }
}

TEST(WordMovesTest, IndentComesFromTheNearestFittingLine)
{
    TEditList lines;
    lines.SetText(QStringLiteral("  a\r\n      b\r\n\r\n   \r\nc\r\n"));
    EXPECT_EQ(IndentOfLine(lines, 1, 8), 6);
    EXPECT_EQ(IndentOfLine(lines, 1, 4), 2);  // line 1 is indented deeper than the caret
    EXPECT_EQ(IndentOfLine(lines, 3, 9), 6);  // blank lines are skipped
    EXPECT_EQ(IndentOfLine(lines, 4, 3), 0);
    EXPECT_EQ(IndentOfLine(lines, 0, 1), 0);  // nothing fits
}

} // namespace
