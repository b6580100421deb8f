// Result lines: the marked hit, the doubled "<" and the split into fields.
#include "ResultLine.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultLine, MarksTheHitAndDoublesEveryOtherLess)
{
    struct TCase {
        const char *line;
        int start, length;
        const char *marked;
    } const cases[] = {
        {"a<b", 1, 1, "a<B><<</B>b"},
        {"a<<b x", 5, 1, "a<<<<b <B>x</B>"},
        {"begin", 0, 5, "<B>begin</B>"},
        {"if a<b then", 0, 2, "<B>if</B> a<<b then"},
        {"tab\there", 4, 4, "tab\t<B>here</B>"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(MarkHit(QString::fromUtf8(c.line), c.start, c.length), QString::fromUtf8(c.marked)) << c.line;
}

TEST(ResultLine, HoldsFourTabSeparatedFields)
{
    const QString line = MakeResultLine(u"/src/a.pas", 0, 0, u"x<y\tz", 1);
    EXPECT_EQ(line, QStringLiteral("/src/a.pas\t0\t1\t<B>x</B><<y\tz"));
    const TResultFields fields = SplitResultLine(line);
    EXPECT_EQ(fields.FileName, QStringLiteral("/src/a.pas"));
    EXPECT_EQ(fields.LineIndex, 0);
    EXPECT_EQ(fields.Position, 1);
    EXPECT_EQ(fields.MarkedText, QStringLiteral("<B>x</B><<y")) << "a tab inside the line ends what is shown";
    EXPECT_EQ(SplitResultLine(QString()).Position, 0);
}

} // namespace
