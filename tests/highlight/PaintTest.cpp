/*
 * Checks what the highlighters really paint by drawing lines through TPaintFixture and reading
 * colours back per cell. The Pascal tests give every token class its own colour. They then check
 * keywords, strings, comments, a comment carried in from an earlier line, horizontal scrolling,
 * row fill, cell alignment and selection segments. The plain-text test checks that it paints in
 * one colour and how it fills selection backgrounds. The last two tests check that the factory
 * maps each format type to its highlighter class, and that scanners stop handing tokens to a sink
 * whose limit is reached.
 */
#include "FormatHTMLHighlighter.h"
#include "FormatPASHighlighter.h"
#include "FormatStyles.h"
#include "FormatTXTHighlighter.h"
#include "FormatUNIHighlighter.h"
#include "FormatWEBHighlighter.h"
#include "HighlighterFactory.h"
#include "PaintFixture.h"
#include "TokenRecorder.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// The value Ink returns for a cell that holds no ink.
constexpr TColor NoInk = 0xFFFFFFFF;
// The line-state word for a line that starts inside a brace comment, as
// TextAfterACarriedCommentClosesIsScanned shows.
constexpr qint32 InBrace = qint32(0x80000010u);

// Every token class in its own colour: strings red, comments magenta,
// keywords blue, plain text the font colour (black).
class PasPaint : public ::testing::Test {
protected:
    // Distinct class colours let Ink name the token class from the hue alone. The palette in
    // ExpectInks lists exactly these colours plus black.
    static TPasTokenStyles ClassColours()
    {
        TPasTokenStyles styles;
        styles.Value.Color = clRed;
        styles.Comment.Color = clFuchsia;
        styles.Key.Color = clBlue;
        styles.Text.Color = 0x00FF00; // never used: plain text follows the font colour
        return styles;
    }

    // The class colour each listed column shows.
    void ExpectInks(const char *line, qint32 bits, std::initializer_list<std::pair<int, TColor>> cells,
                    int firstColumn = 0)
    {
        // Each Draw refills the image, so a check never sees pixels from an earlier line.
        paint.Draw(pas, QString::fromUtf8(line), bits, firstColumn);
        for (const auto &[column, color] : cells)
            EXPECT_EQ(paint.Ink(column, {clRed, clFuchsia, clBlue, clBlack}), color) << line << " column " << column;
    }

    TPaintFixture paint;
    TFormatPASHighlighter pas{ClassColours()};
};

} // namespace

// Doubled quotes keep columns 11 to 17 red as one string. The character codes #13#10 at columns 25
// to 30 stay black like other text.
TEST_F(PasPaint, EachTokenClassInItsColour)
{
    //           0         1         2         3         4
    //           0123456789012345678901234567890123456789012345
    ExpectInks("begin s := 'it''s'; x := #13#10; end.", 0,
               {{0, clBlue}, {4, clBlue}, {6, clBlack}, {11, clRed}, {14, clRed}, {15, clRed}, {17, clRed}, {25, clBlack},
                {30, clBlack}, {33, clBlue}, {35, clBlue}, {36, clBlack}});
}

TEST_F(PasPaint, CommentsOfEveryFormAndDirectives)
{
    // The directive {$IFDEF X} is painted as a comment, and // colours everything from column 23
    // to the line end.
    ExpectInks("{$IFDEF X} a (* b *) c // d", 0,
               {{0, clFuchsia}, {1, clFuchsia}, {9, clFuchsia}, {11, clBlack}, {13, clFuchsia}, {19, clFuchsia}, {21, clBlack},
                {23, clFuchsia}, {26, clFuchsia}});
}

TEST_F(PasPaint, TextAfterACarriedCommentClosesIsScanned)
{
    // With a brace comment carried in, text up to the first } is comment and the rest is scanned
    // afresh, so 'if' at column 7 is blue. With no closer, the whole line stays comment, keyword
    // included.
    ExpectInks("rest } if x", InBrace, {{0, clFuchsia}, {5, clFuchsia}, {7, clBlue}, {10, clBlack}});
    ExpectInks("no closer here if", InBrace, {{0, clFuchsia}, {15, clFuchsia}});
}

TEST_F(PasPaint, KeywordNeedsDelimitersAround)
{
    // Parentheses and the dot count as delimiters, but the digit after Form and the underscore
    // after end keep those words plain.
    ExpectInks("Form1 end_ (end) x.end", 0, {{0, clBlack}, {6, clBlack}, {12, clBlue}, {20, clBlue}});
}

TEST_F(PasPaint, ScrolledLineShowsFromTheFirstVisibleColumn)
{
    // Scrolled to column 2: the keyword straddling it shows its tail in the first cell.
    ExpectInks("begin 'abc'", 0, {{0, clBlue}, {2, clBlue}, {3, NoInk}, {4, clRed}}, 2);
    // From column 39 the five-letter line lies wholly left of the view. Nothing is inked, yet the
    // line background is still filled out to cell 60.
    paint.Draw(pas, QStringLiteral("begin"), 0, 39);
    EXPECT_EQ(paint.InkSpan(), std::make_pair(-1, -1));
    EXPECT_EQ(paint.Background(60), clWhite);
}

TEST_F(PasPaint, RowIsFilledToTheRightEdgeAndTheGutterIsLeftAlone)
{
    paint.Draw(pas, QStringLiteral("x"), 0);
    // The last pixel column lies far right of the one-character text yet shows the line colour.
    // The pixel just left of Left keeps the gutter fill from Draw.
    EXPECT_EQ(TColorFromColor(paint.Image.pixelColor(paint.Image.width() - 1, 0)), clWhite);
    EXPECT_EQ(TColorFromColor(paint.Image.pixelColor(TPaintFixture::Left - 1, 0)), TPaintFixture::Gutter);
}

TEST_F(PasPaint, CharactersStayInTheirCells)
{
    // Whatever the font's own advances (11 points has fractional ones), mixed
    // styles and a wide character, the character in column 140 lands in its cell.
    for (int size : {10, 11}) {
        for (const char *head : {"begin x := 'abc'; // tail", "begin // \u4E2D{x}"}) {
            // Each case needs a new fixture because Font changes. CharWidth is set again because
            // the constructor measured it with the 10-point font.
            TPaintFixture wide(1400);
            wide.Font.setPointSize(size);
            const QFontMetrics metrics(wide.Font);
            wide.CharWidth = metrics.horizontalAdvance(u'W');
            QString line = QString::fromUtf8(head);
            // Pads with spaces so 'X' sits in column 140. Its ink must lie between Left + 140 and
            // Left + 141 cell widths. For example, with CharWidth 8 that is pixels 1140 to 1147 of
            // the 1400-pixel image.
            line += QString(140 - line.size(), u' ') + u'X';
            wide.Draw(pas, line);
            const auto [first, last] = wide.InkSpan();
            EXPECT_GE(first, TPaintFixture::Left) << head;
            EXPECT_GE(last, TPaintFixture::Left + 140 * wide.CharWidth) << size << head;
            EXPECT_LT(last, TPaintFixture::Left + 141 * wide.CharWidth) << size << head;
        }
    }
}

TEST_F(PasPaint, SelectionSegments)
{
    struct Case {
        const char *name;
        TLineSelection sel;
        std::vector<bool> selected; // cells 0..5
    };
    // Builds a navy selection with white text, where from and to are cell columns of the view. The
    // cases show how each kind behaves. selWithin covers from up to but not including to. selFirst
    // runs from from to the right edge, selMiddle covers the whole row and selLast ends before to.
    // With block set, only from to to is used, whatever the flags.
    auto sel = [](int from, int to, int flags, bool block = false) {
        return TLineSelection{clNavy, clWhite, from, to, flags, block};
    };
    const Case cases[] = {
        {"within", sel(2, 4, selWithin), {false, false, true, true, false, false}},
        {"within from the left edge", sel(-3, 2, selWithin), {true, true, false, false, false, false}},
        {"within, scrolled away", sel(-5, -1, selWithin), {false, false, false, false, false, false}},
        {"first", sel(3, 0, selFirst), {false, false, false, true, true, true}},
        {"middle", sel(0, 0, selMiddle), {true, true, true, true, true, true}},
        {"last", sel(0, 2, selLast), {true, true, false, false, false, false}},
        {"last, ends left of view", sel(0, -2, selLast), {false, false, false, false, false, false}},
        {"block overrides the flags", sel(1, 2, selMiddle, true), {false, true, false, false, false, false}},
    };
    for (const Case &c : cases) {
        paint.Draw(pas, QStringLiteral("if x"), 0, 0, &c.sel);
        for (int col = 0; col < 6; ++col)
            EXPECT_EQ(paint.Background(col), c.selected[col] ? clNavy : clWhite) << c.name << " cell " << col;
        // Cell 0 holds the 'i' of the keyword 'if'. When selected it must take the selection font
        // colour; otherwise it stays keyword blue.
        if (c.selected[0])
            EXPECT_EQ(paint.Ink(0, {clWhite, clBlue, clBlack}), clWhite) << c.name; // selected keyword in the sel. font colour
        else
            EXPECT_EQ(paint.Ink(0, {clWhite, clBlue, clBlack}), clBlue) << c.name;
    }
    // A first segment must reach the image's right edge, not stop where the two-character text
    // ends.
    const TLineSelection first = sel(2, 0, selFirst);
    paint.Draw(pas, QStringLiteral("if"), 0, 0, &first);
    EXPECT_EQ(TColorFromColor(paint.Image.pixelColor(paint.Image.width() - 1, paint.ItemHeight - 1)), clNavy);
}

TEST(TxtPaint, OneColourAndFullWidthSelection)
{
    TPaintFixture paint;
    TFormatTXTHighlighter txt;
    // The keyword at column 0, the brace at column 6 and the string letter at column 11 must all
    // come out in the font colour.
    paint.Draw(txt, QStringLiteral("begin { x 'y'"));
    for (int col : {0, 6, 11})
        EXPECT_EQ(paint.Ink(col, {clRed, clBlue, clBlack}), clBlack) << col;
    EXPECT_EQ(paint.Background(80), clWhite);

    // Drawn from column 9, the three-character line is out of view, so no pixel is inked.
    paint.Draw(txt, QStringLiteral("abc"), 0, 9);
    EXPECT_EQ(paint.InkSpan(), std::make_pair(-1, -1));

    const TLineSelection whole{clNavy, clWhite, 0, 0, selMiddle, false};
    paint.Draw(txt, QStringLiteral("ab"), 0, 0, &whole);
    EXPECT_EQ(paint.Background(0), clNavy);
    EXPECT_EQ(paint.Background(50), clNavy);
    EXPECT_EQ(paint.Ink(1, {clWhite, clBlack}), clWhite);

    const TLineSelection within{clNavy, clWhite, 1, 5, selWithin, false};
    // Cell 4 lies past the text yet is selected, and cell 5 is not, so to is exclusive here as
    // well.
    paint.Draw(txt, QStringLiteral("abc"), 0, 0, &within);
    EXPECT_EQ(paint.Background(0), clWhite);
    EXPECT_EQ(paint.Background(4), clNavy); // past the text: still selection background
    EXPECT_EQ(paint.Background(5), clWhite);
    EXPECT_EQ(paint.Ink(0, {clWhite, clBlack}), clBlack);
    EXPECT_EQ(paint.Ink(2, {clWhite, clBlack}), clWhite);
}

TEST(HighlighterFactory, EachTypeGetsItsOwnHighlighter)
{
    // Casts the created highlighter to the pointer type of the second argument; the null pointers
    // only carry that type.
    auto is = [](TFormatType type, auto *expected) {
        return dynamic_cast<decltype(expected)>(CreateFormatHighlighter(type, TPasTokenStyles()).get()) != nullptr;
    };
    EXPECT_TRUE(is(ftTxt, static_cast<TFormatTXTHighlighter *>(nullptr)));
    EXPECT_TRUE(is(ftHtml, static_cast<TFormatHTMLHighlighter *>(nullptr)));
    EXPECT_TRUE(is(ftPas, static_cast<TFormatPASHighlighter *>(nullptr)));
    EXPECT_TRUE(is(ftUni, static_cast<TFormatUNIHighlighter *>(nullptr)));
    EXPECT_TRUE(is(ftWeb, static_cast<TFormatWEBHighlighter *>(nullptr)));
    // A type value outside the named ones gets the plain-text highlighter.
    EXPECT_TRUE(is(TFormatType(9), static_cast<TFormatTXTHighlighter *>(nullptr)));
}

TEST(Scanners, StopHandingOverTokensOnceTheSinkIsFull)
{
    // A painter past the right edge of a long line needs no more tokens.
    const QString line = QStringLiteral("alpha beta gamma delta epsilon <a> <b> <c> <d> <e> <f> ").repeated(4);
    for (TFormatType type : {ftPas, ftUni, ftWeb, ftHtml}) {
        const auto highlighter = CreateFormatHighlighter(type, TPasTokenStyles());
        // A dynamic_cast to a reference throws when the highlighter is not a TScanningHighlighter,
        // which fails the test.
        const auto &scanning = dynamic_cast<const TScanningHighlighter &>(*highlighter);
        TTokenRecorder all({});
        scanning.ScanLine(line, 0, 0, all);
        TTokenRecorder few({});
        few.Limit = 3;
        scanning.ScanLine(line, 0, 0, few);
        // The limited scan may hand over only a few tokens past its limit. Its tokens must be the
        // start of the full scan, so stopping early changes nothing already given. The full scan
        // must yield at least 40 tokens, so the limit is what cuts it short.
        EXPECT_LE(few.Count, 8) << type;
        EXPECT_TRUE(all.Tokens.startsWith(few.Tokens)) << type;
        EXPECT_GE(all.Count, 40) << type;
    }
}
