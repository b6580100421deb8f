#pragma once
// The small markup of the find list's lines and its drawing. "<<" is a
// literal "<"; any other "<" opens a tag up to the next ">" (or the end):
// B, I and U switch bold, italic and underline on, /B, /I and /U off;
// "C=" sets the text colour by name or decimal number after remembering the
// one in use, and /C returns to it. Unknown tags change nothing. Text is
// drawn word by word, so runs of spaces keep their width.
//
// Widths come from per-character advances cached for each font style, so
// that measuring a hundred thousand lines costs one table look-up per
// character, and drawing and measuring agree to the pixel.

#include <QColor>
#include <QFont>
#include <QStringView>

#include <array>
#include <memory>
#include <vector>

class QPainter;

// The advances of one font in its four weight and slant variants.
class TTextWidths {
public:
    explicit TTextWidths(const QFont &Font);
    ~TTextWidths();

    const QFont &Font() const { return FFont; }
    // The font to draw with in STYLE (bit 0 bold, bit 1 italic, bit 2
    // underline), without kerning, so that it draws what Width measures.
    QFont StyledFont(int Style) const;
    qreal Width(QStringView Text, int Style);
    qreal CharWidth(char16_t C, int Style);
    // The height of "Wg".
    int LineHeight() const { return FLineHeight; }

private:
    struct TVariant;
    TVariant &Variant(int Style);
    QFont FFont;
    int FLineHeight;
    std::array<std::unique_ptr<TVariant>, 4> FVariants;
};

inline constexpr int tsBold = 1;
inline constexpr int tsItalic = 2;
inline constexpr int tsUnderline = 4;

// Draws the marked TEXT at (X, Y) with the canvas's pen colour and the
// style of WIDTHS' font, or only measures it when CANVAS is null; returns
// the right-most x reached plus 5. The canvas's font and pen are the same
// afterwards, except that after more than one "C=" tag the pen keeps the
// colour that was in use before the last one.
int DrawTaggedText(QPainter *Canvas, TTextWidths &Widths, int X, int Y, QStringView Text);

// The colour a "C=" tag names: a colour name of the table, else the decimal
// number red + 256 * green + 65536 * blue.
QColor TagColor(const QString &Name);
