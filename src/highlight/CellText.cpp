#include "CellText.h"

#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QVarLengthArray>

namespace {

// Resolving a raw font is costly, and a screen needs only a few (one per style).
QRawFont RawFontOf(const QFont &font)
{
    static QHash<QString, QRawFont> cache;
    const QString key = font.key();
    auto it = cache.constFind(key);
    if (it == cache.constEnd())
        it = cache.insert(key, QRawFont::fromFont(font));
    return *it;
}

bool IsSimple(QChar c)
{
    // Spacing characters the grid font draws itself (no combining marks,
    // no surrogate halves).
    const char16_t u = c.unicode();
    return u < 0x0300 || (u >= 0x0370 && u < 0x0590);
}

} // namespace

TCellText::TCellText(const QFont &font) : FFont(font), FRawFont(RawFontOf(font)) {}

void TCellText::Draw(QPainter &painter, int x, int baseline, int charWidth, QStringView text) const
{
    if (text.isEmpty())
        return;
    QVarLengthArray<quint32, 256> glyphs(text.size());
    QVarLengthArray<QPointF, 256> positions(text.size());
    int count = 0;
    for (QChar c : text) {
        if (!IsSimple(c) || !FRawFont.isValid() || !FRawFont.supportsCharacter(c))
            return DrawFallback(painter, x, baseline, charWidth, text);
        positions[count] = QPointF(count * charWidth, 0);
        ++count;
    }
    int glyphCount = count;
    if (!FRawFont.glyphIndexesForChars(text.data(), count, glyphs.data(), &glyphCount) || glyphCount != count)
        return DrawFallback(painter, x, baseline, charWidth, text);
    QGlyphRun run;
    run.setRawFont(FRawFont);
    run.setRawData(glyphs.constData(), positions.constData(), count);
    run.setUnderline(FFont.underline());
    run.setStrikeOut(FFont.strikeOut());
    painter.drawGlyphRun(QPointF(x, baseline), run);
}

void TCellText::DrawFallback(QPainter &painter, int x, int baseline, int charWidth, QStringView text) const
{
    // One cell per UTF-16 unit, as the editor counts columns; a surrogate
    // pair is drawn whole in its first cell.
    painter.setFont(FFont);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        painter.drawText(QPointF(x + i * charWidth, baseline), text.mid(i, n).toString());
        i += n - 1;
    }
}
