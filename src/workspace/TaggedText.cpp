/*
 * TTextWidths keeps, for each bold and italic combination, a lazily built table of advances
 * indexed by UTF-16 code unit, so a width is a sum of look-ups. DrawTaggedText walks the text for
 * tags, skipping "<<" pairs, and hands the text between tags to a TTaggedWriter's Segment and each
 * tag's trimmed body to its Tag, then calls Finish. The writer carries the current x, style and
 * colour across those calls and draws each word only when a canvas is given, so measuring and
 * drawing share one pass and one set of widths.
 */
#include "TaggedText.h"

#include "FormatColor.h"
#include "TextUtils.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

struct TTextWidths::TVariant {
    // The table has one slot for every char16_t value, so any code unit indexes it directly; only
    // the first 256 are measured here.
    explicit TVariant(const QFont &Font) : Metrics(Font), Bmp(0x10000, -1)
    {
        for (char16_t c = 0; c < 0x100; ++c)
            Bmp[c] = Metrics.horizontalAdvance(QChar(c));
    }
    qreal Width(char16_t C)
    {
        // A reference into the table, so the first measurement of a character is stored and every
        // later call for it is a plain look-up.
        qreal &width = Bmp[C];
        if (width < 0)
            width = Metrics.horizontalAdvance(QChar(C));
        return width;
    }
    QFontMetricsF Metrics;
    std::vector<qreal> Bmp; // -1 until measured; Latin-1 measured at once
};

// The line height comes from the unstyled font's integer metrics and serves all four styles.
TTextWidths::TTextWidths(const QFont &Font) : FFont(Font), FLineHeight(QFontMetrics(Font).height())
{
}

TTextWidths::~TTextWidths() = default;

QFont TTextWidths::StyledFont(int Style) const
{
    QFont font = FFont;
    // Kerned, a word would draw narrower than the sum of its characters.
    font.setKerning(false);
    font.setBold(Style & tsBold);
    font.setItalic(Style & tsItalic);
    font.setUnderline(Style & tsUnderline);
    return font;
}

TTextWidths::TVariant &TTextWidths::Variant(int Style)
{
    // The underline bit is masked off because it does not change advances: style 5 (bold and
    // underline) uses slot 1, the same as bold alone.
    std::unique_ptr<TVariant> &variant = FVariants[Style & (tsBold | tsItalic)];
    if (!variant)
        variant = std::make_unique<TVariant>(StyledFont(Style & (tsBold | tsItalic)));
    return *variant;
}

qreal TTextWidths::CharWidth(char16_t C, int Style)
{
    return Variant(Style).Width(C);
}

qreal TTextWidths::Width(QStringView Text, int Style)
{
    TVariant &variant = Variant(Style);
    qreal width = 0;
    for (const QChar c : Text)
        width += variant.Width(c.unicode());
    return width;
}

QColor TagColor(const QString &Name)
{
    // A name the table does not know falls back to its digits; with none, KeepDigits gives "0" and
    // so the number 0.
    TColor color = 0;
    if (!ColorByName(Name, color))
        color = TColor(KeepDigits(Name).toLongLong());
    return ColorFromTColor(color);
}

namespace {

// One pass over the marked text, drawing when a canvas is given.
class TTaggedWriter {
public:
    TTaggedWriter(QPainter *Canvas, TTextWidths &Widths, int X, int Y)
        : FCanvas(Canvas), FWidths(Widths), FX(X), FRight(X), FY(Y)
    {
        // Without a canvas the style starts at 0 and the colour stays invalid, which only matters
        // for drawing.
        if (FCanvas) {
            const QFont font = FCanvas->font();
            FStyle = (font.bold() ? tsBold : 0) | (font.italic() ? tsItalic : 0) | (font.underline() ? tsUnderline : 0);
            FColor = FCanvas->pen().color();
        }
        // Finish restores the canvas to these starting values.
        FStartStyle = FStyle;
        FSaved = FColor;
    }

    // TEXT between tags: "<<" stands for "<"; words are split at spaces.
    void Segment(QStringView Text)
    {
        const qreal space = FWidths.CharWidth(u' ', FStyle);
        // Each space adds one space width, so a run of spaces keeps its width: "a  b" gives the
        // words "a", "" and "b" with two space widths between them.
        for (qsizetype from = 0; from <= Text.size();) {
            qsizetype to = Text.indexOf(u' ', from);
            const bool last = to < 0;
            if (last)
                to = Text.size();
            // A space at the very end leaves no word after it.
            if (!last || to > from)
                Word(Text.sliced(from, to - from));
            if (last)
                break;
            FX += space;
            from = to + 1;
        }
    }

    // TAG is trimmed; letter case does not matter.
    void Tag(QStringView Tag)
    {
        const auto is = [Tag](const char *name) { return Tag.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
        const std::pair<const char *, int> switches[] = {{"B", tsBold}, {"I", tsItalic}, {"U", tsUnderline}};
        for (const auto &[name, bit] : switches) {
            if (is(name))
                FStyle |= bit;
            else if (Tag.startsWith(u'/') && Tag.sliced(1).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                FStyle &= ~bit;
        }
        // Only one colour is remembered: a second "C=" overwrites FSaved, so "/C" then returns to
        // the colour before the latest "C=". The name is upper-cased before the look-up.
        if (Tag.startsWith(QLatin1String("C="), Qt::CaseInsensitive)) {
            FSaved = FColor;
            FColor = TagColor(Tag.sliced(2).toString().toUpper());
        } else if (is("/C")) {
            FColor = FSaved;
        }
    }

    int Finish()
    {
        if (FCanvas) {
            // The pen gets FSaved back, which is the starting colour unless a "C=" tag was used.
            FCanvas->setPen(FSaved);
            // The canvas leaves with the starting style, as a drawn word left it.
            if (FCanvasStyle >= 0 && FCanvasStyle != FStartStyle)
                FCanvas->setFont(FWidths.StyledFont(FStartStyle));
        }
        // FRight is truncated before the 5 is added: a right edge of 103.7 returns 108.
        return int(FRight) + 5;
    }

private:
    // One word, its "<<" pairs standing for "<" (a segment holds no lone "<").
    void Word(QStringView Text)
    {
        // The width is measured over the raw text and then one "<" width is taken off for each
        // pair: "a<<b" has two "<", so one is subtracted and it measures as "a<b".
        qreal width = FWidths.Width(Text, FStyle);
        const bool doubled = Text.contains(u'<');
        if (doubled)
            width -= FWidths.CharWidth(u'<', FStyle) * qreal(Text.count(u'<') / 2);
        if (FCanvas && !Text.isEmpty()) {
            // The font is set only when the style differs from the one the last drawn word used,
            // not for every word.
            if (FCanvasStyle != FStyle) {
                FCanvas->setFont(FWidths.StyledFont(FStyle));
                FCanvasStyle = FStyle;
            }
            FCanvas->setPen(FColor);
            // The box is as wide as the measured width; TextDontClip keeps glyphs that reach past
            // it from being cut.
            const QRectF box(FX, FY, width, FWidths.LineHeight());
            const QString word = doubled ? UndoubleChar(Text.toString(), QStringLiteral("<<")) : Text.toString();
            FCanvas->drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, word);
        }
        FX += width;
        FRight = std::max(FRight, FX);
    }

    QPainter *FCanvas;
    TTextWidths &FWidths;
    qreal FX;
    qreal FRight;
    int FY;
    int FStyle = 0;
    int FStartStyle = 0;
    // The style of the canvas's font; -1 until a word set it.
    int FCanvasStyle = -1;
    QColor FColor;
    QColor FSaved;
};

} // namespace

int DrawTaggedText(QPainter *Canvas, TTextWidths &Widths, int X, int Y, QStringView Text)
{
    TTaggedWriter writer(Canvas, Widths, X, Y);
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < Text.size()) {
        i = Text.indexOf(u'<', i);
        if (i < 0)
            break;
        // A doubled "<" is no tag; it stays in the segment and the writer turns it into one "<".
        if (i + 1 < Text.size() && Text[i + 1] == u'<') {
            i += 2;
            continue;
        }
        writer.Segment(Text.sliced(start, i - start));
        const qsizetype close = Text.indexOf(u'>', i + 1);
        // A "<" with no ">" after it makes the rest of the text the tag.
        const qsizetype end = close < 0 ? Text.size() : close;
        writer.Tag(Text.sliced(i + 1, end - i - 1).trimmed());
        start = i = close < 0 ? Text.size() : close + 1;
    }
    // The text after the last tag, which may be empty.
    writer.Segment(Text.sliced(start));
    return writer.Finish();
}
