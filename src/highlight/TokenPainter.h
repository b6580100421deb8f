#pragma once
// Paints the tokens of one line cell by cell: the screen side of a scanning
// highlighter. Construction saves the canvas state and sets the line's
// colours, destruction restores them.

#include "CellText.h"
#include "FormatHighlighter.h"
#include "TokenSink.h"

#include <QBrush>
#include <QFont>
#include <QPen>

#include <optional>

class TTokenPainter final : public TTokenSink {
public:
    explicit TTokenPainter(const TLinePaint &args);
    ~TTokenPainter() override;
    TTokenPainter(const TTokenPainter &) = delete;
    TTokenPainter &operator=(const TTokenPainter &) = delete;

    // Draws the part of TEXT at or right of the first visible column, unless
    // the pen already passed the right edge.
    void Token(const TTokenStyle &style, QStringView text) override;
    bool Full() const override { return FX >= FRight; }
    // Paints the rest of the line rectangle in the background colour.
    void Fill();

private:
    void UseStyle(TFontStyles style);

    const TLinePaint &FArgs;
    QPainter &FCanvas;
    QBrush FSavedBrush;
    QPen FSavedPen;
    QFont FSavedFont;
    QColor FBackground;
    QFont FFont;
    std::optional<TCellText> FCells;
    TFontStyles FStyle = 0;
    TColor FPenColor = 0;
    int FBaseline;
    int FRight;
    int FX;
    qsizetype FConsumed = 0;
};
