#include "FormatWEBHighlighter.h"
#include "TextCodec.h"
#include "TokenRecorder.h"
#include "WebScanner.h"

#include <gtest/gtest.h>

namespace {

// B blue (delimiters, strings, special characters, script keywords),
// I gray italic (line comments, block comments), M maroon (script block),
// P purple (comment block), G green (comment-block keywords), T black
// (tags and outside), F fuchsia and R red (names in tags), K black bold.
const TStyleNames Names = {
    {{clBlue, 0}, 'B'},  {{clGray, fsItalic}, 'I'}, {{clMaroon, 0}, 'M'}, {{clPurple, 0}, 'P'},
    {{clGreen, 0}, 'G'}, {{clBlack, 0}, 'T'},       {{clFuchsia, 0}, 'F'}, {{clRed, 0}, 'R'},
    {{clBlack, fsBold}, 'K'},
};

constexpr qint32 InBlock(int kind)
{
    return qint32(0x80000000u | (0x10u << kind));
}

} // namespace

TEST(WebScanner, TokensOfEachRegion)
{
    // The font colour (here red) plays no part: plain text stays black.
    const TFormatWEBHighlighter web;
    ExpectTokens(web, Names, clRed, {
        // outside
        {"kesta Kesta x", 0, "K[kesta]T[ ]K[Kesta]T[ ]T[x]"},
        {"a{b}:c;d?e!f/g", 0, "T[a]B[{]T[b]B[}]B[:]T[c]B[;]T[d]B[?]T[e]B[!]T[f]B[/]T[g]"},
        {"H1 a_b \u00E9", 0, "T[H1]T[ ]T[a]T[_]T[b]T[ \u00E9]"},
        // tags: names by position, quoted values with their quotes
        {"<div class=\"a>b\">x", 0, "B[<]F[div]T[ ]R[class]T[=]B[\"a>b\"]B[>]T[x]"},
        {"</TABLE><x table>", 0, "B[<]B[/]F[TABLE]B[>]B[<]T[x]T[ ]R[table]B[>]"},
        {"<a /* x>", 0, "B[<]F[a]T[ ]B[/]T[* ]T[x]B[>]"},
        // script block: "<" is a special character, quotes hide "?>"
        {"<?php function f() { $a = '?>'; } ?>",
         0, "B[<?]B[php]M[ ]B[function]M[ ]M[f]M[() ]B[{]M[ $]M[a]M[ = ]B['?>']B[;]M[ ]B[}]M[ ]B[?>]"},
        {"<?x < y//z?>", 0, "B[<?]M[x]M[ ]B[<]M[ ]M[y]B[/]B[/]M[z]B[?>]"},
        // comment block: its own keywords, strings still open
        {"<!-- if x --> b", 0, "B[<!--]P[ ]G[if]P[ ]P[x]P[ ]B[-->]T[ ]T[b]"},
        {"<!-- it's --> b", 0, "B[<!--]P[ ]P[it]B['s --> b]"},
        // block comment: no strings, special characters still blue
        {"/* it's <b> */ x", 0, "B[/*]I[ ]I[it]I[']I[s]I[ ]B[<]I[b]B[>]I[ ]B[*/]T[ ]T[x]"},
        // line comment outside every block
        {"a // b <c>", 0, "T[a]T[ ]I[// b <c>]"},
        // strings outside and the backslash flag
        {"don't <b>x", 0, "T[don]B['t <b>x]"},
        {"a\\\"b\"c", 0, "T[a]T[\\\"]T[b]T[\"]T[c]"},
        {"\\x\\'s'", 0, "T[\\]T[x]T[\\]B['s']"},
        {"'a\\'b'c", 0, "B['a\\'b'c]"},
        {"'a\\\\'b", 0, "B['a\\\\']T[b]"},
        // lines that start inside a block
        {"still --> <b>", InBlock(wbComment), "P[still]P[ ]B[-->]T[ ]B[<]F[b]B[>]"},
        {"href=\"x\">y", InBlock(wbTag), "R[href]T[=]B[\"x\"]B[>]T[y]"},
        {"echo 1; ?>", InBlock(wbScript), "M[echo]M[ ]M[1]B[;]M[ ]B[?>]"},
        {"a */ b", InBlock(wbBlockComment), "I[a]I[ ]B[*/]T[ ]T[b]"},
        {"no closer", InBlock(wbBlockComment), "I[no]I[ ]I[closer]"},
        {"", InBlock(wbTag), ""},
        {"kind bits without bit 31", 0x20, "T[kind]T[ ]T[bits]T[ ]T[without]T[ ]T[bit]T[ ]T[31]"},
    });
}

TEST(WebScanner, LineEndStates)
{
    struct Case {
        const char *line;
        qint32 word;
        TLineEnd end;
    };
    const TLineEnd none;
    const Case cases[] = {
        {"", 0, none},
        {"<p>text</p>", 0, none},
        {"<p class=x", 0, {true, wbTag}},
        {"<?php", 0, {true, wbScript}},
        {"<?x", 0, {true, wbScript}}, // "<?" wins over "<" at the same place
        {"a <!-- b", 0, {true, wbComment}},
        {"<!-->", 0, {true, wbComment}},
        {"x /* y", 0, {true, wbBlockComment}},
        {"<? a ?> <!-- b --> /* c", 0, {true, wbBlockComment}},
        {"'<p' \"<?\" x", 0, none},
        {"'<p", 0, none},
        {"\"a\" <p", 0, {true, wbTag}},
        {"// <p", 0, {true, wbTag}}, // the line comment hides nothing from the line state
        {"x > y", InBlock(wbTag), none},
        {"x", InBlock(wbTag), {true, wbTag}},
        {"a > <b", InBlock(wbTag), {true, wbTag}},
        {"'?>' x", InBlock(wbScript), none}, // inside a block only its closer counts
        {"?> <!--", InBlock(wbScript), {true, wbComment}},
        {"", InBlock(wbBlockComment), {true, wbBlockComment}},
        {"*/", InBlock(wbComment), {true, wbComment}},
    };
    for (const Case &c : cases) {
        const QString wide = QString::fromUtf8(c.line);
        const QByteArray narrow = wide.toLatin1();
        EXPECT_EQ(TWebScanner::LineEndState({nullptr, QStringView(wide).utf16(), wide.size()}, c.word), c.end)
            << c.line;
        EXPECT_EQ(TWebScanner::LineEndState({narrow.data(), nullptr, narrow.size()}, c.word), c.end) << c.line;
    }
}
