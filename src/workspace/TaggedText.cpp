#include "TaggedText.h"

#include "TextUtils.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>

struct TTextWidths::TVariant {
    explicit TVariant(const QFont &Font) : Metrics(Font), Bmp(0x10000, -1) {}
    QFontMetricsF Metrics;
    std::vector<qreal> Bmp; // -1 until measured
};

TTextWidths::TTextWidths(const QFont &Font) : FFont(Font), FLineHeight(QFontMetrics(Font).height())
{
}

TTextWidths::~TTextWidths() = default;

QFont TTextWidths::StyledFont(int Style) const
{
    QFont font = FFont;
    font.setBold(Style & tsBold);
    font.setItalic(Style & tsItalic);
    font.setUnderline(Style & tsUnderline);
    return font;
}

qreal TTextWidths::CharWidth(char16_t C, int Style)
{
    std::unique_ptr<TVariant> &variant = FVariants[Style & (tsBold | tsItalic)];
    if (!variant)
        variant = std::make_unique<TVariant>(StyledFont(Style & (tsBold | tsItalic)));
    qreal &width = variant->Bmp[C];
    if (width < 0)
        width = variant->Metrics.horizontalAdvance(QChar(C));
    return width;
}

qreal TTextWidths::Width(QStringView Text, int Style)
{
    qreal width = 0;
    for (const QChar c : Text)
        width += CharWidth(c.unicode(), Style);
    return width;
}

QColor TagColor(const QString &Name)
{
    static const std::pair<const char *, QRgb> named[] = {
        {"RED", qRgb(255, 0, 0)},       {"YELLOW", qRgb(255, 255, 0)}, {"GREEN", qRgb(0, 128, 0)},
        {"BLUE", qRgb(0, 0, 255)},      {"WHITE", qRgb(255, 255, 255)}, {"BLACK", qRgb(0, 0, 0)},
        {"GRAY", qRgb(128, 128, 128)},  {"SILVER", qRgb(192, 192, 192)}, {"NAVY", qRgb(0, 0, 128)},
        {"LIME", qRgb(0, 255, 0)},      {"TEAL", qRgb(0, 128, 128)},   {"MAROON", qRgb(128, 0, 0)},
        {"PURPLE", qRgb(128, 0, 128)},  {"FUCHSIA", qRgb(255, 0, 255)}, {"AQUA", qRgb(0, 255, 255)},
        {"OLIVE", qRgb(128, 128, 0)}};
    for (const auto &[name, rgb] : named) {
        if (Name == QLatin1String(name))
            return QColor(rgb);
    }
    const long long value = KeepDigits(Name).toLongLong();
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

namespace {

// One pass over the marked text, drawing when a canvas is given.
class TTaggedWriter {
public:
    TTaggedWriter(QPainter *Canvas, TTextWidths &Widths, int X, int Y)
        : FCanvas(Canvas), FWidths(Widths), FX(X), FRight(X), FY(Y)
    {
        if (FCanvas) {
            const QFont font = FCanvas->font();
            FStyle = (font.bold() ? tsBold : 0) | (font.italic() ? tsItalic : 0) | (font.underline() ? tsUnderline : 0);
            FColor = FCanvas->pen().color();
        }
        FStartStyle = FStyle;
        FSaved = FColor;
    }

    // TEXT between tags: "<<" stands for "<"; words are split at spaces.
    void Segment(QStringView Text)
    {
        QString word;
        qreal width = 0;
        bool pending = false; // a word after the last space
        for (qsizetype i = 0; i < Text.size(); ++i) {
            const char16_t c = Text[i].unicode();
            if (c == u' ') {
                EndWord(word, width);
                FX += FWidths.CharWidth(u' ', FStyle);
                pending = false;
                continue;
            }
            if (c == u'<' && i + 1 < Text.size() && Text[i + 1] == u'<')
                ++i;
            width += FWidths.CharWidth(c, FStyle);
            pending = true;
            if (FCanvas)
                word += QChar(c);
        }
        if (pending)
            EndWord(word, width);
    }

    void Tag(const QString &Tag)
    {
        const std::pair<const char *, int> switches[] = {{"B", tsBold}, {"I", tsItalic}, {"U", tsUnderline}};
        for (const auto &[name, bit] : switches) {
            if (Tag == QLatin1String(name))
                FStyle |= bit;
            else if (Tag == QLatin1Char('/') + QLatin1String(name))
                FStyle &= ~bit;
        }
        if (Tag.startsWith(QLatin1String("C="))) {
            FSaved = FColor;
            FColor = TagColor(Tag.mid(2));
        } else if (Tag == QLatin1String("/C")) {
            FColor = FSaved;
        }
    }

    int Finish()
    {
        if (FCanvas)
            FCanvas->setPen(FSaved);
        return int(FRight) + 5;
    }

private:
    void EndWord(QString &Word, qreal &Width)
    {
        if (FCanvas && !Word.isEmpty()) {
            FCanvas->setFont(FWidths.StyledFont(FStyle));
            FCanvas->setPen(FColor);
            const QRectF box(FX, FY, Width, FWidths.LineHeight());
            FCanvas->drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, Word);
            FCanvas->setFont(FWidths.StyledFont(FStartStyle));
        }
        FX += Width;
        FRight = std::max(FRight, FX);
        Word.clear();
        Width = 0;
    }

    QPainter *FCanvas;
    TTextWidths &FWidths;
    qreal FX;
    qreal FRight;
    int FY;
    int FStyle = 0;
    int FStartStyle = 0;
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
        if (Text[i] != u'<') {
            ++i;
            continue;
        }
        if (i + 1 < Text.size() && Text[i + 1] == u'<') {
            i += 2;
            continue;
        }
        writer.Segment(Text.sliced(start, i - start));
        const qsizetype close = Text.indexOf(u'>', i + 1);
        const qsizetype end = close < 0 ? Text.size() : close;
        writer.Tag(Text.sliced(i + 1, end - i - 1).trimmed().toString().toUpper());
        start = i = close < 0 ? Text.size() : close + 1;
    }
    writer.Segment(Text.sliced(start));
    return writer.Finish();
}
