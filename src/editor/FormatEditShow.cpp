// The closing steps of TFormatEdit's commands: the caret brought into view,
// the scroll bars, and the rows painted again. When lines come or go, or the
// view follows the caret by a few lines, the rows that only moved are moved
// as pixels, the way scrolling moves them, and only the rows that changed or
// came into view are painted; what is on screen equals a full repaint.
#include "FormatEdit.h"

#include <algorithm>

void TFormatEdit::RememberShown()
{
    FShown = {FTopIndex, FLeftIndex, FLeftFrame, LineCount(), Sel().Selected};
    // The change the closing steps look at is this command's alone.
    FDoc.Lines().ResetTouchedLines();
}

void TFormatEdit::ShowEdit()
{
    MakeCaretVisible();
    UpdateScrollBars();
}

void TFormatEdit::ShowChange()
{
    const bool frameChanged = FLeftFrame != FShown.Frame;
    if (frameChanged)
        ResizeHandling(); // the line numbers got wider or narrower
    // A view left past the end by fewer lines, and a selection painted
    // before or after, take the full closing steps.
    if (frameChanged || FShown.Selected || Sel().Selected || FTopIndex > MaxTopIndex()) {
        ShowEdit();
        return;
    }
    // The caret's pixels must not travel with the rows.
    StopCaret();
    MakeCaretVisible();
    if (FStatesChanged || FLeftIndex != FShown.Left || !MoveRows())
        RepaintAll();
    SetScrollRanges();
    PlaceCaret();
}

bool TFormatEdit::MoveRows()
{
    const TEditChange change = FDoc.LastChange();
    if (!change.Changed())
        return FTopIndex == FShown.Top;
    // Lines above the change keep their indexes and move with the view;
    // lines below it also move by the lines that came or went.
    const int delta = LineCount() - FShown.Count;
    const int above = FShown.Top - FTopIndex;
    const int below = above + delta;
    // The rows the lines above the change take before or after, and from
    // where on the rows below it start; the changed rows lie between.
    const int aboveEnd = std::max(change.First - FShown.Top, change.First - FTopIndex);
    const int belowStart = std::min(change.Last + 1 - delta - FShown.Top, change.Last + 1 - FTopIndex);
    if (aboveEnd > belowStart)
        return false;
    // Scrolling marks what it uncovers for painting; the rows painted for
    // the change are marked after it, so that no scroll carries them off.
    MoveRowPixels(0, aboveEnd, above, true);
    MoveRowPixels(belowStart, FShowItems + 1, below, true);
    if (FLeftFrame > MarkWidth) {
        MoveRowPixels(0, FShowItems + 1, above, false);
        // Rows that got or lost a line get or lose their number.
        RepaintGutterLines(std::min(LineCount(), FShown.Count), std::max(LineCount(), FShown.Count) - 1);
    }
    RepaintLines(change.First, change.Last);
    RepaintGutterLines(change.First, change.Last);
    return true;
}

void TFormatEdit::MoveRowPixels(int From, int To, int Rows, bool Lines)
{
    if (!Lines) {
        MoveColumns(From, To, Rows, MarkWidth, FLeftFrame);
    } else if (FLeftFrame == MarkWidth) {
        MoveColumns(From, To, Rows, 0, viewport()->width());
    } else {
        MoveColumns(From, To, Rows, 0, MarkWidth);
        MoveColumns(From, To, Rows, FLeftFrame, viewport()->width());
    }
}

void TFormatEdit::MoveColumns(int From, int To, int Rows, int Left, int Right)
{
    const int rows = FShowItems + 1;
    From = std::clamp(From, 0, rows);
    To = std::clamp(To, From, rows);
    const QRect area = QRect(Left, From * FItemHeight, Right - Left, (To - From) * FItemHeight) & viewport()->rect();
    if (Rows != 0 && !area.isEmpty())
        viewport()->scroll(0, Rows * FItemHeight, area);
}
