/*
 * Renders one line through a highlighter into an image one text row high, then reads the pixels
 * back cell by cell. Draw fills the image with the gutter colour and opens the painter on it. It
 * builds the paint arguments with Args and hands them to DrawText or DrawSelText. Background, Ink,
 * InkLetters and InkSpan then sample the finished image. Cells sit at Left plus column times
 * CharWidth, so a caller that changes Font must recompute CharWidth before drawing. Args also
 * stores the line in Line, so every reader describes the most recent Draw.
 */
#include "PaintFixture.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <cmath>

// The advance of 'W' is taken as the width of every cell. The row height adds two pixels to the
// font height, and the image is exactly one row of that height.
TPaintFixture::TPaintFixture(int width) : Font(QStringLiteral("Courier New"), 10)
{
    const QFontMetrics metrics(Font);
    CharWidth = metrics.horizontalAdvance(u'W');
    ItemHeight = metrics.height() + 2;
    Image = QImage(width, ItemHeight, QImage::Format_RGB32);
}

TLinePaint TPaintFixture::Args(const QString &line, qint32 bits, int firstColumn)
{
    // Line is kept so InkLetters can later walk the characters that were drawn. The rectangle
    // starts at Left and reaches the image's right edge, which leaves the gutter pixels untouched.
    Line = line;
    TLinePaint args;
    args.Canvas = &Painter;
    args.Color = LineColor;
    args.FontColor = FontColor;
    args.CharWidth = CharWidth;
    args.ItemHeight = ItemHeight;
    args.Rect = QRect(Left, 0, Image.width() - Left, ItemHeight);
    args.FirstColumn = firstColumn;
    args.Text = Line;
    args.LineBits = bits;
    return args;
}

void TPaintFixture::Draw(TFormatHighlighter &highlighter, const QString &line, qint32 bits, int firstColumn,
                         const TLineSelection *sel)
{
    // The whole image starts in the gutter colour, so any pixel the highlighter does not paint
    // keeps it, and the painter is ended before any reader samples the image.
    Image.fill(ColorFromTColor(Gutter));
    Painter.begin(&Image);
    Painter.setFont(Font);
    const TLinePaint args = Args(line, bits, firstColumn);
    if (sel)
        highlighter.DrawSelText(args, *sel);
    else
        highlighter.DrawText(args);
    Painter.end();
}

TColor TPaintFixture::Background(int column) const
{
    // Samples the centre of the cell on the bottom pixel row. The x value is clamped to the last
    // pixel column, so a cell past the right edge reads the row's last pixel. For example, with
    // CharWidth 8, column 3 is sampled at x = 20 + 24 + 4 = 48.
    const int x = std::min(Left + column * CharWidth + CharWidth / 2, Image.width() - 1);
    return TColorFromColor(Image.pixelColor(x, ItemHeight - 1));
}

TColor TPaintFixture::Ink(int column, const std::vector<TColor> &palette) const
{
    const QColor back = ColorFromTColor(Background(column));
    QColor strongest;
    int best = 0;
    // Keeps the pixel in the cell whose summed absolute channel difference from the background is
    // largest.
    for (int y = 0; y < ItemHeight; ++y) {
        for (int x = Left + column * CharWidth; x < Left + (column + 1) * CharWidth; ++x) {
            const QColor c = Image.pixelColor(x, y);
            const int d = std::abs(c.red() - back.red()) + std::abs(c.green() - back.green())
                          + std::abs(c.blue() - back.blue());
            if (d > best) {
                best = d;
                strongest = c;
            }
        }
    }
    // Below 60 the cell counts as empty. Past this point the strongest pixel differs from the
    // background, so its direction has a nonzero length.
    if (best < 60)
        return 0xFFFFFFFF;
    // Colours are compared by their direction from the background, not by distance, so an
    // anti-aliased pixel partway to the ink still points at it. For example, on white both
    // mid-grey and black point along (-1,-1,-1)/sqrt 3, so both match black.
    auto direction = [&](const QColor &c) {
        const double v[3] = {double(c.red() - back.red()), double(c.green() - back.green()),
                             double(c.blue() - back.blue())};
        const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        return std::array<double, 3>{v[0] / n, v[1] / n, v[2] / n};
    };
    const auto ink = direction(strongest);
    TColor match = 0xFFFFFFFF;
    // Starts below the cosine range of -1 to 1, so the first candidate compared is taken.
    double bestCos = -2;
    for (TColor candidate : palette) {
        const auto d = direction(ColorFromTColor(candidate));
        const double cos = ink[0] * d[0] + ink[1] * d[1] + ink[2] * d[2];
        if (cos > bestCos) {
            bestCos = cos;
            match = candidate;
        }
    }
    return match;
}

QString TPaintFixture::InkLetters(const std::vector<std::pair<TColor, char>> &palette) const
{
    std::vector<TColor> colors;
    for (const auto &entry : palette)
        colors.push_back(entry.first);
    QString letters;
    // Spaces are not sampled and give ' ' directly. Other columns start as '.' and take the
    // palette letter of the matched ink; with no ink, '.' stays.
    for (int column = 0; column < Line.size(); ++column) {
        const TColor ink = Line[column] == u' ' ? 0xFFFFFFFF : Ink(column, colors);
        char letter = Line[column] == u' ' ? ' ' : '.';
        // When a colour appears twice in the palette, the last letter for it wins.
        for (const auto &[color, name] : palette) {
            if (color == ink)
                letter = name;
        }
        letters.append(QLatin1Char(letter));
    }
    return letters;
}

std::pair<int, int> TPaintFixture::InkSpan() const
{
    int first = -1;
    int last = -1;
    // A pixel column counts as inked when any of its pixels differs from its cell's sampled
    // background. The first inked column sets first and each later one moves last; with no ink,
    // both stay -1.
    for (int x = Left; x < Image.width(); ++x) {
        // Maps the pixel to its cell. For example, with CharWidth 8, x = 53 lies in cell (53 - 20)
        // / 8 = 4.
        const QColor back = ColorFromTColor(Background((x - Left) / CharWidth));
        for (int y = 0; y < ItemHeight; ++y) {
            if (Image.pixelColor(x, y) != back) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}
