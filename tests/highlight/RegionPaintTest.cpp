#include "FormatHTMLHighlighter.h"
#include "FormatUNIHighlighter.h"
#include "FormatWEBHighlighter.h"
#include "PaintFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor Blue = 0xFF0000;
constexpr TColor Gray = 0x808080;
constexpr TColor Maroon = 0x000080;
constexpr TColor Purple = 0x800080;
constexpr TColor Green = 0x008000;
constexpr TColor Black = 0x000000;
constexpr TColor Fuchsia = 0xFF00FF;
constexpr TColor Red = 0x0000FF;
constexpr TColor Navy = 0x800000;
constexpr TColor White = 0xFFFFFF;
// An olive line background, against which each of these colours lies in a
// direction of its own (gray and black, for one, differ only in brightness
// against white).
constexpr TColor Olive = 0x008787;

const std::vector<std::pair<TColor, char>> Palette = {
    {Blue, 'B'}, {Gray, 'I'}, {Maroon, 'M'}, {Purple, 'P'}, {Green, 'G'},
    {Black, 'T'}, {Fuchsia, 'F'}, {Red, 'R'}, {Navy, 'N'},
};

constexpr qint32 InBlock(int kind)
{
    return qint32(0x80000000u | (0x10u << kind));
}

struct TCells {
    const char *line;
    qint32 word;
    const char *inks; // per column, as the palette names the colours
};

void ExpectCells(TFormatHighlighter &highlighter, TPaintFixture &paint, std::initializer_list<TCells> cases)
{
    for (const TCells &c : cases) {
        paint.Draw(highlighter, QString::fromUtf8(c.line), c.word);
        EXPECT_EQ(paint.InkLetters(Palette).toStdString(), c.inks) << c.line;
        EXPECT_EQ(paint.Background(int(qstrlen(c.line)) + 2), paint.LineColor) << c.line; // filled to the edge
    }
}

} // namespace

TEST(WebPaint, EachRegionAndTokenClassInItsColour)
{
    TPaintFixture paint(1000);
    paint.LineColor = Olive;
    paint.FontColor = Red; // the web colours do not follow the font colour
    TFormatWEBHighlighter web;
    ExpectCells(web, paint,
                {
                    {"<p class=\"x\">t <!-- c --> <?php f ?> /* b */ // l",
                     0, "BF RRRRRTBBBBT BBBB P BBB BBBBB M BB BB I BB II I"},
                    {"id=\"v\">x", InBlock(wbTag), "RRTBBBBT"},
                    {"if x -->", InBlock(wbComment), "GG P BBB"},
                    {"kesta { 'q' }", 0, "TTTTT B BBB B"},
                    {"<?php function <x", 0, "BBBBB BBBBBBBB BM"},
                    {"gray */ x", InBlock(wbBlockComment), "IIII BB T"},
                });
}

TEST(HtmlPaint, TagPartsInTheirColoursAndTextInTheFontColour)
{
    TPaintFixture paint;
    paint.LineColor = Olive;
    paint.FontColor = Navy;
    TFormatHTMLHighlighter html;
    ExpectCells(html, paint,
                {
                    {"a <b class=\"x\">c</b>", 0, "N BF RRRRRRRGRBNBFFB"},
                    {"x y>z", qint32(0x80000000u), "R RBN"},
                });
}

TEST(UniPaint, CommentsStringsBracketsAndKeywords)
{
    TPaintFixture paint;
    paint.LineColor = Olive;
    paint.FontColor = Black;
    TFormatUNIHighlighter uni;
    ExpectCells(uni, paint,
                {
                    {"table {x} 's' (* c *) // d", 0, "BBBBB BTB NNN NN N NN NN N"},
                    {"c */ div.", InBlock(1), "N NN BBBT"},
                });
}

TEST(HtmlPaint, KeepsTheCanvasFontStyle)
{
    // Bold strokes leave more ink: the markup highlighter draws in the
    // canvas's style, the web highlighter always in its own.
    auto inkPixels = [](TFormatHighlighter &highlighter, bool bold) {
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
    EXPECT_GT(inkPixels(html, true), inkPixels(html, false) * 11 / 10);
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
    auto sel = [](int from, int to, int flags, bool block = false) {
        return TLineSelection{Navy, White, from, to, flags, block};
    };
    const Case cases[] = {
        {"within", sel(1, 4, selWithin), "BWWWBFFB..", "-SSS------"},
        {"first", sel(2, 0, selFirst), "BFWWWWWW..", "--SSSSSSSS"},
        {"middle", sel(0, 0, selMiddle), "WWWWWWWW..", "SSSSSSSSSS"},
        {"last", sel(0, 3, selLast), "WWWTBFFB..", "SSS-------"},
        {"block", sel(3, 5, selMiddle, true), "BFBWWFFB..", "---SS-----"},
    };
    TPaintFixture paint;
    TFormatHTMLHighlighter html;
    const std::vector<std::pair<TColor, char>> palette = {{Blue, 'B'}, {Fuchsia, 'F'}, {Black, 'T'}, {White, 'W'}};
    for (const Case &c : cases) {
        paint.Draw(html, QStringLiteral("<b>x</b>  "), 0, 1, &c.sel);
        QString background;
        for (int col = 0; col < 10; ++col)
            background.append(paint.Background(col) == Navy ? u'S' : u'-');
        EXPECT_EQ(background.toStdString(), c.background) << c.name;
        QString inks = paint.InkLetters(palette);
        inks.replace(u' ', u'.');
        EXPECT_EQ(inks.toStdString(), c.inks) << c.name;
    }
}
