/*
 * Tests how each format's highlighter computes the state every line starts in. A TDoc keeps the
 * lines in a TEditList and, in a TIntegerList of matching length, one bit word per line.
 * RecomputeLineStates scans a line range, writes the start states of the lines that follow and
 * returns whether any word changed. With its last argument false it stops at the first line whose
 * stored state already agrees; with true it covers the whole range. CanChangeLineState tells which
 * typed characters can open or close a construct and so call for a pass.
 */
#include "EditList.h"
#include "FormatPASHighlighter.h"
#include "FormatTXTHighlighter.h"
#include "HighlighterFactory.h"
#include "Lists.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr qint32 B = qint32(0x80000010u); // starts inside a brace comment
constexpr qint32 P = qint32(0x80000020u); // starts inside a parenthesis-star comment

// Web: starts inside a script block, comment block, tag, block comment.
constexpr qint32 WS = qint32(0x80000010u);
constexpr qint32 WC = qint32(0x80000020u);
constexpr qint32 WT = qint32(0x80000040u);
constexpr qint32 WB = qint32(0x80000080u);
// Markup: starts inside a tag (bit 31 alone).
constexpr qint32 H = qint32(0x80000000u);
// Universal: starts inside "(*" or "/*".
constexpr qint32 UP = qint32(0x80000010u);
constexpr qint32 US = qint32(0x80000020u);

struct TDoc {
    // BITS, when given, presets the first words, so stale or extra bits can be planted before a
    // pass.
    explicit TDoc(const std::vector<const char *> &text, const std::vector<qint32> &bits = {})
    {
        for (const char *line : text)
            Lines.Add(QString::fromUtf8(line));
        LineBits.AllocBy(Lines.Count());
        for (int i = 0; i < int(bits.size()); ++i)
            LineBits.SetValue(i, bits[i]);
    }
    std::vector<qint32> Bits() const
    {
        std::vector<qint32> bits;
        for (int i = 0; i < LineBits.Count(); ++i)
            bits.push_back(LineBits.GetValue(i));
        return bits;
    }
    TEditList Lines;
    TIntegerList LineBits;
};

} // namespace

TEST(LineStates, FullPassTable)
{
    struct Case {
        const char *name;
        TFormatType type;
        std::vector<const char *> lines;
        std::vector<qint32> before;
        std::vector<qint32> after;
    };
    const Case cases[] = {
        {"brace comment", ftPas, {"begin", "{ open", "still", "} x", "end"}, {}, {0, 0, B, B, 0}},
        {"paren-star comment", ftPas, {"(* a", "b", "*) (* c", "d *)", "e"}, {}, {0, P, P, P, 0}},
        {"closers of the other kind", ftPas, {"{ a", "*) b", "} (* c", "}", "*)"}, {}, {0, B, B, P, P}},
        {"line comment and strings open nothing", ftPas, {"x // {", "'{'", "'{ unclosed", "z"}, {}, {0, 0, 0, 0}},
        {"stale states are cleared", ftPas, {"a", "b", "c"}, {B, P, B | 0x40}, {0, 0, 0}},
        {"editor bits and free bits survive", ftPas, {"{", "x", "}"}, {0x103, 0x143, 0x7000000C},
         {0x103, qint32(0x80000113u), qint32(0xF000001Cu)}},

        {"script block", ftWeb, {"<?php", "echo 1;", "?> <p>", "x"}, {}, {0, WS, WS, 0}},
        {"comment block, then a tag", ftWeb, {"<!-- a", "b", "--> <p", "x>", "y"}, {}, {0, WC, WC, WT, 0}},
        {"block comment", ftWeb, {"a /* b", "c", "*/ d"}, {}, {0, WB, WB}},
        {"quotes hide openers and end with the line", ftWeb, {"'<p' \"<?\"", "'<!-- x", "y"}, {}, {0, 0, 0}},
        {"only the open block's closer counts", ftWeb, {"<?", "'?>' /*", "x"}, {}, {0, WS, 0}},
        {"web clears bits 4 to 7", ftWeb, {"a", "<b", "c"}, {WS | 0x80, H | 0x1F3, 0x40}, {0, 0x103, WT}},

        {"tag over lines", ftHtml, {"<p class='x'", "id=y", "z>", "t"}, {}, {0, H, H, 0}},
        {"an empty line keeps the tag open", ftHtml, {"a > b", "<", "", "x>"}, {}, {0, 0, H, H}},
        {"markup leaves the kind bits alone", ftHtml, {"<a", "b>", "c"}, {0x13, 0x70, H | 0x40}, {0x13, H | 0x70, 0x40}},

        {"both comment pairs", ftUni, {"(* a", "b *) /* c", "d", "*/ e"}, {}, {0, UP, US, US}},
        {"nothing opens after a line comment or in a string", ftUni, {"x // /* no", "'/*' \"(*\"", "z"}, {},
         {0, 0, 0}},
    };
    for (const Case &c : cases) {
        TDoc doc(c.lines, c.before);
        const auto highlighter = CreateFormatHighlighter(c.type, TPasTokenStyles());
        // The expected return is whether there is anything to change; a second full pass over the
        // same lines must report nothing.
        const bool changes = doc.Bits() != c.after;
        EXPECT_EQ(highlighter->RecomputeLineStates(doc.Lines, doc.LineBits, 0, doc.Lines.Count() - 1, true), changes) << c.name;
        EXPECT_EQ(doc.Bits(), c.after) << c.name;
        EXPECT_FALSE(highlighter->RecomputeLineStates(doc.Lines, doc.LineBits, 0, doc.Lines.Count() - 1, true)) << c.name;
    }
}

TEST(LineStates, EditsUpdateTheLinesBelowAndStopWhenStatesAgree)
{
    struct Case {
        TFormatType type;
        const char *opens;
        const char *closes;
        qint32 inside; // the bits of a line inside what OPENS opened
        qint32 stale;  // bits no line below should have
    };
    const Case cases[] = {
        {ftPas, "c { opens", "f } closes", B, P},
        {ftWeb, "c <!-- opens", "f --> closes", WC, WT},
        {ftHtml, "c <a opens", "f > closes", H, H},
        {ftUni, "c /* opens", "f */ closes", US, UP},
    };
    for (const Case &c : cases) {
        // Eight one-letter lines, all starting at state 0.
        TDoc doc({"a", "b", "c", "d", "e", "f", "g", "h"});
        const auto highlighter = CreateFormatHighlighter(c.type, TPasTokenStyles());
        const int last = doc.Lines.Count() - 1;
        const qint32 in = c.inside;

        doc.Lines.Put(2, QString::fromUtf8(c.opens));
        EXPECT_TRUE(highlighter->RecomputeLineStates(doc.Lines, doc.LineBits, 2, last, false)) << c.opens;
        EXPECT_EQ(doc.Bits(), (std::vector<qint32>{0, 0, 0, in, in, in, in, in})) << c.opens;

        doc.Lines.Put(5, QString::fromUtf8(c.closes));
        EXPECT_TRUE(highlighter->RecomputeLineStates(doc.Lines, doc.LineBits, 5, last, false)) << c.closes;
        EXPECT_EQ(doc.Bits(), (std::vector<qint32>{0, 0, 0, in, in, in, 0, 0})) << c.closes;

        // An edit that changes no state stops at the first agreeing line below,
        // so (artificially) wrong bits further down is not visited...
        doc.LineBits.SetValue(7, c.stale);
        doc.Lines.Put(0, QStringLiteral("a changed"));
        EXPECT_FALSE(highlighter->RecomputeLineStates(doc.Lines, doc.LineBits, 0, last, false)) << c.opens;
        EXPECT_EQ(doc.LineBits.GetValue(7), c.stale) << c.opens;
        // ...while a pass over everything corrects it.
        EXPECT_TRUE(highlighter->RecomputeLineStates(doc.Lines, doc.LineBits, 0, last, true)) << c.opens;
        EXPECT_EQ(doc.LineBits.GetValue(7), 0) << c.opens;
    }
}

TEST(PasLineStates, OutOfRangeLinesAreSkipped)
{
    TDoc doc({"{", "x", "y"});
    doc.LineBits.AllocBy(2); // fewer bits than lines
    TFormatPASHighlighter pas{TPasTokenStyles()};
    EXPECT_TRUE(pas.RecomputeLineStates(doc.Lines, doc.LineBits, -5, 100, true));
    EXPECT_EQ(doc.Bits(), (std::vector<qint32>{0, B}));
    EXPECT_FALSE(pas.RecomputeLineStates(doc.Lines, doc.LineBits, 7, 9, true));
    EXPECT_FALSE(pas.RecomputeLineStates(doc.Lines, doc.LineBits, 2, 1, true));
}

TEST(TxtLineStates, PlainTextLeavesEveryWord)
{
    TDoc doc({"{", "x"}, {0x7, B});
    TFormatTXTHighlighter txt;
    // Plain text has no constructs: even after "{" the preset words, B included, stay, and the
    // pass returns false.
    EXPECT_FALSE(txt.RecomputeLineStates(doc.Lines, doc.LineBits, 0, 1, true));
    EXPECT_EQ(doc.Bits(), (std::vector<qint32>{0x7, B}));
}

TEST(LineStates, OnlyCharactersThatOpenOrCloseAConstructAskForAPass)
{
    struct Case {
        TFormatType type;
        const char16_t *yes;
        const char16_t *no;
    };
    // The "yes" characters of each format can open or close one of its constructs and the "no"
    // characters cannot; plain text answers false for every character.
    const Case cases[] = {
        {ftWeb, u"!\"'*-/<>?{}", u"a (;=#&\\"},
        {ftHtml, u"<>", u"a\"'/!-?"},
        {ftUni, u"\"'()*/{}", u"a<>-!;"},
        {ftTxt, u"", u"<{'\"/*"},
    };
    for (const Case &c : cases) {
        const auto highlighter = CreateFormatHighlighter(c.type, TPasTokenStyles());
        for (QChar ch : QStringView(c.yes))
            EXPECT_TRUE(highlighter->CanChangeLineState(ch)) << c.type << " " << char(ch.unicode());
        for (QChar ch : QStringView(c.no))
            EXPECT_FALSE(highlighter->CanChangeLineState(ch)) << c.type << " " << char(ch.unicode());
    }
}
