// The closing steps after a change of TFormatEdit's document: the caret
// brought into view, the scroll bars, and the rows painted again. When lines
// come or go, or the view follows the caret by a few lines, the rows that
// only moved are moved as pixels, the way scrolling moves them, and only the
// rows that changed or came into view are painted; what is on screen equals
// a full repaint.
#include "FormatEdit.h"

#include <algorithm>

void TFormatEdit::ShowEdit()
{
    MakeCaretVisible();
    UpdateScrollBars();
}

void TFormatEdit::ShowChange(const TEditChange &Change, int OldFrame)
{
    const bool frameChanged = FLeftFrame != OldFrame;
    if (frameChanged)
        ResizeHandling(); // the line numbers got wider or narrower
    // A view left past the end by fewer lines, and a selection painted
    // before or after, take the full closing steps.
    if (frameChanged || Change.Before.Selected || Sel().Selected || FTopIndex > MaxTopIndex()) {
        ShowEdit();
        return;
    }
    // The caret's pixels must not travel with the rows.
    StopCaret();
    const int top = FTopIndex;
    const int left = FLeftIndex;
    MakeCaretVisible();
    if (FLeftIndex != left || !MoveRows(Change, top))
        RepaintAll();
    SetScrollRanges();
    PlaceCaret();
}

bool TFormatEdit::MoveRows(const TEditChange &Change, int Top)
{
    if (!Change.Changed())
        return FTopIndex == Top;
    // Lines above the change keep their indexes and move with the view;
    // lines below it also move by the lines that came or went.
    const int delta = LineCount() - Change.OldCount;
    const int above = Top - FTopIndex;
    const int below = above + delta;
    // The rows the lines above the change take before or after, and from
    // where on the rows below it start; the changed rows lie between.
    const int aboveEnd = std::max(Change.First - Top, Change.First - FTopIndex);
    const int belowStart = std::min(Change.Last + 1 - delta - Top, Change.Last + 1 - FTopIndex);
    if (aboveEnd > belowStart)
        return false;
    // Scrolling marks what it uncovers for painting; the rows painted for
    // the change are marked after it, so that no scroll carries them off.
    MoveRowPixels(0, aboveEnd, above, true);
    MoveRowPixels(belowStart, FShowItems + 1, below, true);
    if (FLeftFrame > MarkWidth) {
        MoveRowPixels(0, FShowItems + 1, above, false);
        // Rows that got or lost a line get or lose their number.
        RepaintGutterLines(std::min(LineCount(), Change.OldCount), std::max(LineCount(), Change.OldCount) - 1);
    }
    RepaintLines(Change.First, Change.Last);
    RepaintGutterLines(Change.First, Change.Last);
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
