#pragma once
// Paints single lines into an image and reads back what a cell shows.

#include "FormatHighlighter.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <vector>

struct TPaintFixture {
    static constexpr int Left = 20; // the gutter, left alone by the highlighters
    static constexpr TColor Gutter = 0x00FFFF;

    TPaintFixture(int width = 800);

    // A fresh image with the gutter colour everywhere, then LINE painted.
    void Draw(TFormatHighlighter &highlighter, const QString &line, qint32 bits = 0, int firstColumn = 0,
              const TLineSelection *sel = nullptr);

    // The colour of the cell's background (its bottom pixel row).
    TColor Background(int column) const;
    // Of PALETTE, the colour whose direction from BACKGROUND best matches the
    // strongest ink in the cell; 0xFFFFFFFF when the cell holds no ink.
    TColor Ink(int column, const std::vector<TColor> &palette) const;
    // The ink of every column of the painted line, as the letter PALETTE
    // gives its colour; ' ' under a space of the line, '.' where there is no ink.
    QString InkLetters(const std::vector<std::pair<TColor, char>> &palette) const;
    // The leftmost and rightmost pixel columns holding ink, or (-1, -1).
    std::pair<int, int> InkSpan() const;

    TLinePaint Args(const QString &line, qint32 bits, int firstColumn);

    QFont Font;
    TColor LineColor = 0xFFFFFF; // the background handed to the highlighter
    TColor FontColor = 0x000000;
    int CharWidth = 0;
    int ItemHeight = 0;
    QImage Image;
    QPainter Painter;
    QString Line;
};
