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
    ScanLine(args.Text, args.Options, args.FontColor, painter);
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
        segment.Position = args.Position + part.FromCol;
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
        ScanLine(text, job.Marks ? job.Marks->GetValue(index) : 0, job.FontColor, sink);
    });
}

bool TScanningHighlighter::LineOptions(const TEditList &lines, TIntegerList &marks, int startLine, int endLine,
                                       bool all)
{
    const int last = std::min(lines.Count(), marks.Count()) - 1;
    bool changed = false;
    TLineEnd state;
    if (startLine > 0 && startLine - 1 <= last)
        state = LineEndState(lines.LineView(startLine - 1), marks.GetValue(startLine - 1));
    for (int i = std::max(startLine, 0); i <= std::min(endLine, last); ++i) {
        qint32 word = marks.GetValue(i);
        if (!WordAgrees(word, state)) {
            word = WordFor(word, state, FKindMask);
            marks.SetValue(i, word);
            changed = true;
        } else if (!all && i > startLine && word == WordFor(word, state, FKindMask)) {
            // The word says exactly what it would be rewritten to, so the
            // lines below were consistent before this edit and still are.
            break;
        }
        state = LineEndState(lines.LineView(i), word);
    }
    return changed;
}
