/*
 * Paints lines through the format highlighters into a TPaintFixture and reads back, cell by cell,
 * the palette letter nearest each cell's ink and the cell's background colour. The first test
 * walks every region and token class of the web, markup and uni formats, starting some lines in a
 * block state made by InBlock. The second counts dark pixels with the canvas font bold and not
 * bold. The third paints one markup line under each selection kind. One fixture is reused across
 * cases, so the background checks also prove each Draw repaints the whole line.
 */
#include "FormatHTMLHighlighter.h"
#include "FormatUNIHighlighter.h"
#include "FormatWEBHighlighter.h"
#include "HighlighterFactory.h"
#include "PaintFixture.h"

#include <gtest/gtest.h>

namespace {

// Painted on an olive line, against which each of these colours lies in a
// direction of its own (gray and black, for one, differ only in brightness
// against white).
const std::vector<std::pair<TColor, char>> Palette = {
    {clBlue, 'B'}, {clGray, 'I'}, {clMaroon, 'M'}, {clPurple, 'P'}, {clGreen, 'G'},
    {clBlack, 'T'}, {clFuchsia, 'F'}, {clRed, 'R'}, {clNavy, 'N'},
};

// Start-of-line state for a line that begins inside a block: bit 31 set plus bit 4+kind, so kind 1
// gives 0x80000020.
constexpr qint32 InBlock(int kind)
{
    return qint32(0x80000000u | (0x10u << kind));
}

} // namespace

// Each inks string has one letter per column of its line, and a space where the cell has no ink,
// so "<p" gives "BF".
TEST(RegionPaint, EachRegionAndTokenClassInItsColour)
{
    struct TCells {
        const char *line;
        qint32 word;
        const char *inks; // per column, as the palette names the colours
    };
    struct Case {
        TFormatType type;
        TColor fontColor;
        std::vector<TCells> cells;
    };
    // Plain text draws in the font colour for markup ('N', navy) but in black ('T') for web and
    // uni, whichever font colour the case sets.
    const Case cases[] = {
        {ftWeb,
         clRed, // the web colours do not follow the font colour
         {
             {"<p class=\"x\">t <!-- c --> <?php f ?> /* b */ // l", 0,
              "BF RRRRRTBBBBT BBBB P BBB BBBBB M BB BB I BB II I"},
             {"id=\"v\">x", InBlock(wbTag), "RRTBBBBT"},
             {"if x -->", InBlock(wbComment), "GG P BBB"},
             {"kesta { 'q' }", 0, "TTTTT B BBB B"},
             {"<?php function <x", 0, "BBBBB BBBBBBBB BM"},
             {"gray */ x", InBlock(wbBlockComment), "IIII BB T"},
         }},
        {ftHtml,
         clNavy,
         {
             {"a <b class=\"x\">c</b>", 0, "N BF RRRRRRRGRBNBFFB"},
             {"x y>z", qint32(0x80000000u), "R RBN"},
         }},
        {ftUni,
         clBlack,
         {
             {"table {x} 's' (* c *) // d", 0, "BBBBB BTB NNN NN N NN NN N"},
             {"c */ div.", InBlock(1), "N NN BBBT"},
         }},
    };
    TPaintFixture paint(1000);
    // Olive is the line colour the palette comment at the top was chosen against, and the colour
    // the filled edge must show.
    paint.LineColor = clOlive;
    for (const Case &c : cases) {
        paint.FontColor = c.fontColor;
        // One highlighter serves all lines of a format; each line's starting state comes from
        // cells.word, not from the line before.
        const auto highlighter = CreateFormatHighlighter(c.type, TPasTokenStyles());
        for (const TCells &cells : c.cells) {
            paint.Draw(*highlighter, QString::fromUtf8(cells.line), cells.word);
            EXPECT_EQ(paint.InkLetters(Palette).toStdString(), cells.inks) << cells.line;
            // Column length+2 lies past the last character, so the line colour must reach beyond
            // the text.
            EXPECT_EQ(paint.Background(int(qstrlen(cells.line)) + 2), clOlive) << cells.line; // filled to the edge
        }
    }
}

TEST(HtmlPaint, KeepsTheCanvasFontStyle)
{
    // Bold strokes leave more ink: the markup highlighter draws in the
    // canvas's style, the web highlighter always in its own.
    auto inkPixels = [](TFormatHighlighter &highlighter, bool bold) {
        // A fresh fixture per call keeps the bold setting of one call from leaking into the next.
        TPaintFixture paint;
        paint.Font.setBold(bold);
        paint.Draw(highlighter, QStringLiteral("<b>WWWW</b> MMMM"));
        int count = 0;
        for (int y = 0; y < paint.Image.height(); ++y) {
            for (int x = TPaintFixture::Left; x < paint.Image.width(); ++x)
                count += qGray(paint.Image.pixel(x, y)) < 160;
        }
        return count;
    };
    TFormatHTMLHighlighter html;
    TFormatWEBHighlighter web;
    // Bold must add more than a tenth: with 500 regular pixels, 500*11/10 = 550, so bold needs 551
    // or more.
    EXPECT_GT(inkPixels(html, true), inkPixels(html, false) * 11 / 10);
    // Exact equality, because the web highlighter ignores the canvas style.
    EXPECT_EQ(inkPixels(web, true), inkPixels(web, false));
}

TEST(HtmlPaint, SelectedPartIsPlainTheRestColoured)
{
    struct Case {
        const char *name;
        TLineSelection sel;
        const char *inks;       // "<b>x</b>" and two cells after it
        const char *background; // S selection, - line colour
    };
    // The selection paints a navy background with white text. Its from/to columns are
    // end-exclusive, so "within" 1..4 selects columns 1 to 3, giving "-SSS".
    auto sel = [](int from, int to, int flags, bool block = false) {
        return TLineSelection{clNavy, clWhite, from, to, flags, block};
    };
    // "first" runs from column 2 to the end of the row, "last" covers columns 0 to 2, and the
    // block case covers only columns 3 and 4.
    const Case cases[] = {
        {"within", sel(1, 4, selWithin), "BWWWBFFB..", "-SSS------"},
        {"first", sel(2, 0, selFirst), "BFWWWWWW..", "--SSSSSSSS"},
        {"middle", sel(0, 0, selMiddle), "WWWWWWWW..", "SSSSSSSSSS"},
        {"last", sel(0, 3, selLast), "WWWTBFFB..", "SSS-------"},
        {"block", sel(3, 5, selMiddle, true), "BFBWWFFB..", "---SS-----"},
    };
    TPaintFixture paint;
    TFormatHTMLHighlighter html;
    const std::vector<std::pair<TColor, char>> palette = {{clBlue, 'B'}, {clFuchsia, 'F'}, {clBlack, 'T'}, {clWhite, 'W'}};
    for (const Case &c : cases) {
        // The line has ten cells. Its two trailing spaces give inkless cells 8 and 9, so the
        // selection background is checked past the text.
        paint.Draw(html, QStringLiteral("<b>x</b>  "), 0, 0, &c.sel);
        QString background;
        for (int col = 0; col < 10; ++col)
            background.append(paint.Background(col) == clNavy ? u'S' : u'-');
        EXPECT_EQ(background.toStdString(), c.background) << c.name;
        QString inks = paint.InkLetters(palette);
        // Spaces become dots so that empty cells stay visible in a failure message.
        inks.replace(u' ', u'.');
        EXPECT_EQ(inks.toStdString(), c.inks) << c.name;
    }
}
