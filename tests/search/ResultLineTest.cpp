// Result lines: the marked hit, the doubled "<", the split into fields and
// the plain hit line the command-line companion prints.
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

// The plain line gives back exactly the line that was marked, whatever it
// holds: "<", tags of its own, tabs, a hit at either end.
TEST(ResultLine, HitLineGivesThePlainLineFromOne)
{
    struct TCase {
        const char *line;
        int lineIndex, start, length;
        const char *hit;
    } const cases[] = {
        {"  if a<b then Tag;", 1, 14, 3, "/d/a.pas:2:15:  if a<b then Tag;"},
        {"<B>x</B> <<", 0, 0, 3, "/d/a.pas:1:1:<B>x</B> <<"},
        {"a\tb\t<c>", 9, 2, 1, "/d/a.pas:10:3:a\tb\t<c>"},
        {"end", 41, 2, 1, "/d/a.pas:42:3:end"},
        {"", 0, 0, 0, "/d/a.pas:1:1:"},
    };
    for (const TCase &c : cases) {
        const QString result = MakeResultLine(u"/d/a.pas", c.lineIndex, c.start, QString::fromUtf8(c.line), c.length);
        EXPECT_EQ(HitLine(result), QString::fromUtf8(c.hit)) << c.line;
    }
    EXPECT_EQ(UnmarkedText(u"a<B>b</B><<c<unclosed"), QStringLiteral("ab<c")) << "a tag without its end takes the rest";
    EXPECT_EQ(HitLine(u"/x:y.pas"), QStringLiteral("/x:y.pas:1::")) << "a damaged line loses nothing of its path";
}

} // namespace
