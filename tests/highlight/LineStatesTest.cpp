#include "EditList.h"
#include "FormatPASHighlighter.h"
#include "FormatTXTHighlighter.h"
#include "Lists.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr qint32 B = qint32(0x80000010u); // starts inside a brace comment
constexpr qint32 P = qint32(0x80000020u); // starts inside a parenthesis-star comment

struct TDoc {
    explicit TDoc(const std::vector<const char *> &text, const std::vector<qint32> &words = {})
    {
        for (const char *line : text)
            Lines.Add(QString::fromUtf8(line));
        Marks.AllocBy(Lines.Count());
        for (int i = 0; i < int(words.size()); ++i)
            Marks.SetValue(i, words[i]);
    }
    std::vector<qint32> Words() const
    {
        std::vector<qint32> words;
        for (int i = 0; i < Marks.Count(); ++i)
            words.push_back(Marks.GetValue(i));
        return words;
    }
    TEditList Lines;
    TIntegerList Marks;
};

} // namespace

TEST(PasLineStates, FullPassTable)
{
    struct Case {
        const char *name;
        std::vector<const char *> lines;
        std::vector<qint32> before;
        std::vector<qint32> after;
    };
    const Case cases[] = {
        {"brace comment", {"begin", "{ open", "still", "} x", "end"}, {}, {0, 0, B, B, 0}},
        {"paren-star comment", {"(* a", "b", "*) (* c", "d *)", "e"}, {}, {0, P, P, P, 0}},
        {"closers of the other kind", {"{ a", "*) b", "} (* c", "}", "*)"}, {}, {0, B, B, P, P}},
        {"line comment and strings open nothing", {"x // {", "'{'", "'{ unclosed", "z"}, {}, {0, 0, 0, 0}},
        {"stale states are cleared", {"a", "b", "c"}, {B, P, B | 0x40}, {0, 0, 0}},
        {"editor bits and free bits survive", {"{", "x", "}"}, {0x103, 0x143, 0x7000000C},
         {0x103, qint32(0x80000113u), qint32(0xF000001Cu)}},
    };
    for (const Case &c : cases) {
        TDoc doc(c.lines, c.before);
        TFormatPASHighlighter pas;
        const bool changes = doc.Words() != c.after;
        EXPECT_EQ(pas.LineOptions(doc.Lines, doc.Marks, 0, doc.Lines.Count() - 1, true), changes) << c.name;
        EXPECT_EQ(doc.Words(), c.after) << c.name;
        EXPECT_FALSE(pas.LineOptions(doc.Lines, doc.Marks, 0, doc.Lines.Count() - 1, true)) << c.name;
    }
}

TEST(PasLineStates, EditsUpdateTheLinesBelowAndStopWhenStatesAgree)
{
    TDoc doc({"a", "b", "c", "d", "e", "f", "g", "h"});
    TFormatPASHighlighter pas;
    const int last = doc.Lines.Count() - 1;

    doc.Lines.Put(2, QStringLiteral("c { opens"));
    EXPECT_TRUE(pas.LineOptions(doc.Lines, doc.Marks, 2, last, false));
    EXPECT_EQ(doc.Words(), (std::vector<qint32>{0, 0, 0, B, B, B, B, B}));

    doc.Lines.Put(5, QStringLiteral("f } closes"));
    EXPECT_TRUE(pas.LineOptions(doc.Lines, doc.Marks, 5, last, false));
    EXPECT_EQ(doc.Words(), (std::vector<qint32>{0, 0, 0, B, B, B, 0, 0}));

    // An edit that changes no state stops at the first agreeing line below,
    // so an (artificially) wrong word further down is not visited...
    doc.Marks.SetValue(7, P);
    doc.Lines.Put(0, QStringLiteral("a changed"));
    EXPECT_FALSE(pas.LineOptions(doc.Lines, doc.Marks, 0, last, false));
    EXPECT_EQ(doc.Marks.GetValue(7), P);
    // ...while a pass over everything corrects it.
    EXPECT_TRUE(pas.LineOptions(doc.Lines, doc.Marks, 0, last, true));
    EXPECT_EQ(doc.Marks.GetValue(7), 0);
}

TEST(PasLineStates, OutOfRangeLinesAreSkipped)
{
    TDoc doc({"{", "x", "y"});
    doc.Marks.AllocBy(2); // fewer words than lines
    TFormatPASHighlighter pas;
    EXPECT_TRUE(pas.LineOptions(doc.Lines, doc.Marks, -5, 100, true));
    EXPECT_EQ(doc.Words(), (std::vector<qint32>{0, B}));
    EXPECT_FALSE(pas.LineOptions(doc.Lines, doc.Marks, 7, 9, true));
    EXPECT_FALSE(pas.LineOptions(doc.Lines, doc.Marks, 2, 1, true));
}

TEST(TxtLineStates, PlainTextLeavesEveryWord)
{
    TDoc doc({"{", "x"}, {0x7, B});
    TFormatTXTHighlighter txt;
    EXPECT_FALSE(txt.LineOptions(doc.Lines, doc.Marks, 0, 1, true));
    EXPECT_EQ(doc.Words(), (std::vector<qint32>{0x7, B}));
}
