/*
 * Paints and prints plain text. Each run of cells gets either the line's colours or the
 * selection's colours through DrawCellRun. Printing sends every line as one unstyled token in the
 * job's font colour.
 */
#include "FormatTXTHighlighter.h"

#include "CellRun.h"
#include "PrintLayout.h"
#include "SelectionSegments.h"

#include <QPainter>

int TFormatTXTHighlighter::DrawText(const TLinePaint &args)
{
    // The canvas pen is saved here and restored after painting, so the caller finds it unchanged.
    const QPen saved = args.Canvas->pen();
    // ToCol -1 paints from column 0 to the end of the visible text.
    DrawCellRun(args, VisibleText(args), 0, -1, args.Color, args.FontColor);
    args.Canvas->setPen(saved);
    // Plain text never ends inside a construct, so the returned state is always 0.
    return 0;
}

void TFormatTXTHighlighter::DrawSelText(const TLinePaint &args, const TLineSelection &sel)
{
    // Runs are measured in cells, so a selection beyond the end of the line
    // still paints its background.
    const QPen saved = args.Canvas->pen();
    const QStringView v = VisibleText(args);
    for (const TSegment &part : SelectionSegments(sel)) {
        DrawCellRun(args, v, part.FromCol, part.ToCol, part.Selected ? sel.SelColor : args.Color,
                    part.Selected ? sel.SelFontColor : args.FontColor);
    }
    args.Canvas->setPen(saved);
}

bool TFormatTXTHighlighter::PrintText(QPrinter &printer, const TPrintJob &job)
{
    const TTokenStyle plain{job.FontColor, 0};
    // The lambda ignores its integer argument, since plain text carries no state from line to
    // line.
    return PrintDocument(printer, job,
                         [&](int, QStringView text, TTokenSink &sink) { sink.Token(plain, text); });
}
