#include "ScanningHighlighter.h"

#include "EditList.h"
#include "Lists.h"
#include "PrintLayout.h"
#include "SelectionSegments.h"
#include "TokenPainter.h"

#include <algorithm>

int TScanningHighlighter::DrawText(const TLinePaint &args)
{
    TTokenPainter painter(args);
    ScanLine(args.Text, args.LineBits, args.FontColor, painter);
    painter.Fill();
    return 0;
}

void TScanningHighlighter::DrawSelText(const TLinePaint &args, const TLineSelection &sel)
{
    // Each part is a complete scan of the line clipped to the part's cells;
    // parts go left to right, so a token overflowing its part is painted
    // over by the next one.
    for (const TSegment &part : SelectionSegments(sel)) {
        TLinePaint segment = args;
        segment.Rect = PartRect(args, part.FromCol, part.ToCol);
        if (segment.Rect.isEmpty())
            continue;
        segment.FirstColumn = args.FirstColumn + part.FromCol;
        segment.Select = part.Selected;
        if (part.Selected) {
            segment.Color = sel.SelColor;
            segment.FontColor = sel.SelFontColor;
        }
        DrawText(segment);
    }
}

bool TScanningHighlighter::PrintText(QPrinter &printer, const TPrintJob &job)
{
    return PrintDocument(printer, job, [&](int index, QStringView text, TTokenSink &sink) {
        ScanLine(text, job.LineBits ? job.LineBits->GetValue(index) : 0, job.FontColor, sink);
    });
}

bool TScanningHighlighter::RecomputeLineStates(const TEditList &lines, TIntegerList &bits, int first, int last,
                                               bool all)
{
    const int end = std::min(lines.Count(), bits.Count()) - 1;
    bool changed = false;
    TLineEnd state;
    if (first > 0 && first - 1 <= end)
        state = LineEndState(lines.LineView(first - 1), bits.GetValue(first - 1));
    for (int i = std::max(first, 0); i <= std::min(last, end); ++i) {
        qint32 line = bits.GetValue(i);
        if (!BitsAgree(line, state)) {
            line = BitsFor(line, state, FKindMask);
            bits.SetValue(i, line);
            changed = true;
        } else if (!all && i > first && line == BitsFor(line, state, FKindMask)) {
            // The bits say exactly what they would be rewritten to, so the
            // lines below were consistent before this edit and still are.
            break;
        }
        state = LineEndState(lines.LineView(i), line);
    }
    return changed;
}
