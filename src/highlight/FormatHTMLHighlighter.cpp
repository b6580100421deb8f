#include "FormatHTMLHighlighter.h"

#include "CellRun.h"
#include "SelectionSegments.h"
#include "TagScanner.h"
#include "TextCodec.h"
#include "TokenPainter.h"

#include <QPainter>

// Only "<" and ">" open or close a tag; the line's bits say so with bit 31 alone.
TFormatHTMLHighlighter::TFormatHTMLHighlighter() : TScanningHighlighter(TAsciiSet(u"<>"), 0) {}

int TFormatHTMLHighlighter::DrawText(const TLinePaint &args)
{
    // The tokens keep whatever font style the canvas has.
    const bool inside = StartsInside(args.LineBits);
    {
        TTokenPainter painter(args);
        TTagScanner(args.FontColor, FontStylesOf(args.Canvas->font())).Scan(args.Text, inside, painter);
        painter.Fill();
    }
    return TTagScanner::EndsInTag({nullptr, args.Text.utf16(), args.Text.size()}, inside) ? 31 : 0;
}

void TFormatHTMLHighlighter::DrawSelText(const TLinePaint &args, const TLineSelection &sel)
{
    const QPen saved = args.Canvas->pen();
    const QStringView v = VisibleText(args);
    for (const TSegment &part : SelectionSegments(sel)) {
        if (part.Selected) {
            DrawCellRun(args, v, part.FromCol, part.ToCol, sel.SelColor, sel.SelFontColor);
            continue;
        }
        TLinePaint segment = args;
        segment.Rect = PartRect(args, part.FromCol, part.ToCol);
        if (segment.Rect.isEmpty())
            continue;
        segment.FirstColumn = args.FirstColumn + part.FromCol;
        // A part left of the selection is scanned only up to the selection.
        if (part.ToCol >= 0)
            segment.Text = args.Text.left(args.FirstColumn + part.ToCol);
        DrawText(segment);
    }
    args.Canvas->setPen(saved);
}

void TFormatHTMLHighlighter::ScanLine(QStringView line, qint32 bits, TColor textColor, TTokenSink &sink) const
{
    TTagScanner(textColor, 0).Scan(line, StartsInside(bits), sink);
}

TLineEnd TFormatHTMLHighlighter::LineEndState(const TLineView &text, qint32 bits) const
{
    return {TTagScanner::EndsInTag(text, StartsInside(bits)), NoKind};
}
