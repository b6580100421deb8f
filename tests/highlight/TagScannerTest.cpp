/*
 * Checks the tag scanner behind the markup highlighter. It records the styled tokens the scanner
 * hands a TTokenRecorder for each line, and whether the line leaves a tag open for the next one.
 * It also checks that the highlighter's ScanTokens and DrawText agree with the scanner. A line
 * starts either outside a tag or inside one (InTag), and inside a tag the first word is not taken
 * as a tag name.
 */
#include "FormatHTMLHighlighter.h"
#include "TagScanner.h"
#include "TextCodec.h"
#include "TokenRecorder.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <tuple>

namespace {

// B blue brackets, F fuchsia first word, R red rest of a tag, G green
// values, T plain text in the font colour (here navy).
constexpr TColor FontColor = clNavy;
// Every style has 0 for its font-style part. T is the colour passed to the scanner, since plain
// text takes that colour.
const TStyleNames Names = {
    {{clBlue, 0}, 'B'}, {{clFuchsia, 0}, 'F'}, {{clRed, 0}, 'R'}, {{clGreen, 0}, 'G'}, {{FontColor, 0}, 'T'},
};

// Bit 31 alone, with no kind bits, is the state for a line starting inside a tag.
constexpr qint32 InTag = qint32(0x80000000u);

} // namespace

TEST(TagScanner, TokensAndWhetherTheLineEndsInATag)
{
    struct Case {
        const char *line;
        bool inside;
        const char *tokens;
        bool endsInside;
    };
    // A '>' closes the tag even inside an open double-quoted value. Single quotes do not start a
    // green value.
    const Case cases[] = {
        {"plain text", false, "T[plain text]", false},
        {"a <b class=\"x\">c</b> d", false, "T[a ]B[<]F[b]R[ class=\"]G[x]R[\"]B[>]T[c]B[<]F[/b]B[>]T[ d]", false},
        {"<a href=\"x\" title=\"y\">", false, "B[<]F[a]R[ href=\"]G[x]R[\"]R[ title=\"]G[y]R[\"]B[>]", false},
        {"<a title=\"x y>z", false, "B[<]F[a]R[ title=\"]G[x y]B[>]T[z]", false}, // the value ends with the tag
        {"<a title='x y'>", false, "B[<]F[a]R[ title='x y']B[>]", false},
        {"<a href=\"x\"", false, "B[<]F[a]R[ href=\"]G[x]R[\"]", true},
        {"<  b>", false, "B[<]F[  b]B[>]", false},
        {"<>< >", false, "B[<]B[>]B[<]F[ ]B[>]", false},
        {"<a <b>c", false, "B[<]F[a]R[ <b]B[>]T[c]", false},
        {"a > b", false, "T[a > b]", false},
        // continued from the line before: the first word is not a tag name
        {"class=\"x\" id=y>z", true, "R[class=\"x\"]R[ id=y]B[>]T[z]", false},
        {"still inside", true, "R[still]R[ inside]", true},
        {"<i>x", true, "B[<]F[i]B[>]T[x]", false},
        {"", true, "", true},
        {"", false, "", false},
    };
    for (const Case &c : cases) {
        TTokenRecorder recorder(Names);
        TTagScanner(FontColor, 0).Scan(QString::fromUtf8(c.line), c.inside, recorder);
        EXPECT_EQ(recorder.Tokens.toStdString(), c.tokens) << c.line;
        const QByteArray narrow(c.line);
        // EndsInTag reads the same line as narrow bytes, with a null wide pointer, and must agree
        // with the scan's own ending.
        EXPECT_EQ(TTagScanner::EndsInTag({narrow.data(), nullptr, narrow.size()}, c.inside), c.endsInside) << c.line;
    }
}

TEST(TagScanner, HighlighterPrintsThroughTheSameScannerAndTellsWhereALineEnds)
{
    TFormatHTMLHighlighter html;
    // Starting in a tag, the first word "id=1" comes out red, not fuchsia.
    EXPECT_EQ(ScanTokens(html, Names, QStringLiteral("id=1><p>"), InTag, FontColor).toStdString(),
              "R[id=1]B[>]B[<]F[p]B[>]");

    // The image only gives the painter a target; DrawText's return value is what is checked.
    QImage image(400, 20, QImage::Format_RGB32);
    QPainter painter(&image);
    TLinePaint args;
    args.Canvas = &painter;
    args.Rect = image.rect();
    // DrawText is expected to return 31 for the lines that end inside a tag, including an empty
    // line begun inside one, and 0 for those ending outside.
    for (const auto &[line, bits, result] : {std::tuple(u"<a href", 0, 31), std::tuple(u"x>", InTag, 0),
                                             std::tuple(u"", InTag, 31), std::tuple(u"a > b", 0, 0)}) {
        args.Text = QStringView(line);
        args.LineBits = bits;
        EXPECT_EQ(html.DrawText(args), result) << QStringView(line).toString().toStdString();
    }
}
