#pragma once
// Draws characters into the editor's fixed grid: character i of a run lands
// exactly at x + i * charWidth, whatever the font's own advances are, so
// fractional advances never drift and glyphs of other fonts never push the
// rest of the line out of its cells.

#include <QFont>
#include <QRawFont>
#include <QStringView>

class QPainter;

class TCellText {
public:
    // Prepares drawing in FONT (with its style already applied).
    explicit TCellText(const QFont &font);

    // Draws TEXT with its first cell's left edge at X and its baseline at BASELINE.
    void Draw(QPainter &painter, int x, int baseline, int charWidth, QStringView text) const;

private:
    void DrawFallback(QPainter &painter, int x, int baseline, int charWidth, QStringView text) const;

    QFont FFont;
    QRawFont FRawFont;
};
