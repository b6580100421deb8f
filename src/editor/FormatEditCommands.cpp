// What follows a change of TFormatEdit's document, and the commands of the
// editor that change part of the text: the selection, text positions and
// single lines. Each command runs as one command of the document (one undo
// group) and leaves the selection and caret in a stated state; the view
// follows in DocumentChanged, as it does after commands run on the document
// by other code.
#include "FormatEdit.h"

#include <algorithm>
#include <utility>

// --- After the document changed ----------------------------------------------------

void TFormatEdit::DocumentChanged(const TEditChange &Change)
{
    TEditChange change = Change;
    const int oldFrame = FLeftFrame;
    if (change.Direct) {
        ClearSelection();
        FFormatHighlighter->RecomputeLineStates(FDoc.Lines(), FDoc.LineBits(), 0, LineCount() - 1, true);
        // Lines longer than CharCount are kept whole (cutting them would be
        // saved and corrupt the file); the working width grows instead.
        RecomputeWorkChars();
    } else if (change.Changed()) {
        GrowWorkChars(change.First, change.Last);
        // A state that changed below the changed lines changes their colours
        // down to where the states agree again: every row below is painted.
        if (RecomputeStates(change.First, change.Last))
            change.Last = LineCount() - 1;
    }
    RecomputeLeftFrame();
    FUntold = change;
    if (change.Direct) {
        MakeCaretVisible();
        ResizeHandling();
    } else {
        ShowChange(change, oldFrame);
    }
    Notify();
}

void TFormatEdit::Notify()
{
    if (!FUntold.Changed() && Sel() == FTold)
        return;
    const TEditChange change = std::exchange(FUntold, TEditChange());
    FTold = Sel();
    if (OnChange)
        OnChange(this, change);
}

bool TFormatEdit::RecomputeStates(int First, int Last)
{
    const int last = LineCount() - 1;
    First = std::clamp(First, 0, last);
    Last = std::clamp(Last, First, last);
    // The changed lines are painted again anyway; only a state that changed
    // below them asks for more.
    FFormatHighlighter->RecomputeLineStates(FDoc.Lines(), FDoc.LineBits(), First, Last, true);
    // Below the change, the bits moved with their lines: the pass stops
    // where the states agree again.
    return Last < last && FFormatHighlighter->RecomputeLineStates(FDoc.Lines(), FDoc.LineBits(), Last + 1, last, false);
}

void TFormatEdit::GrowWorkChars(int First, int Last)
{
    for (int y = std::max(First, 0); y <= std::min(Last, LineCount() - 1); ++y)
        FWorkChars = std::max(FWorkChars, FDoc.Lines().LineLength(y));
}

// --- The selection --------------------------------------------------------------

void TFormatEdit::SetSelText(const QString &Value)
{
    if (Value.isEmpty()) {
        if (Sel().Selected)
            DeleteSelText();
        return;
    }
    const TUndoGroup group(FDoc);
    // Read-only refuses the deletion only: the text goes in beside the selection.
    if (FReadOnly)
        ClearSelection();
    FDoc.InsertAtCaret(Value, false, true);
}

void TFormatEdit::DeleteSelText()
{
    if (FReadOnly || !Sel().Selected)
        return;
    FDoc.DeleteSelection();
    viewport()->setCursor(Qt::IBeamCursor);
}

// --- Text positions ---------------------------------------------------------------

void TFormatEdit::InsertText(const QString &str, int pos)
{
    if (str.isEmpty())
        return;
    const TUndoGroup group(FDoc);
    // The caret stays where it was.
    const TPoint caret = Sel().Caret;
    FDoc.InsertText(str, PosToPoint(std::max(PositionOnLine(FDoc.Lines(), pos), 0)), false);
    Sel().Caret = caret;
    ClearSelection();
}

void TFormatEdit::DeleteText(int pos, int len)
{
    const int p = std::max(PositionOnLine(FDoc.Lines(), pos), 0);
    // The break after the last line belongs to no line and stays.
    const int room = FDoc.Lines().TextLength() - 2 - p;
    int n = std::clamp(len, 0, std::max(room, 0));
    // Half a CR LF pair would leave a lone break that the text reads as a
    // whole one; the pair goes together.
    if (n > 0 && FDoc.Lines().TextRange(p + n - 1, 2) == QLatin1String("\r\n"))
        ++n;
    if (n == 0)
        return;
    const TUndoGroup group(FDoc);
    const TPoint caret = Sel().Caret;
    FDoc.DeleteText(PosToPoint(p), PosToPoint(p + n), false);
    Sel().Caret = caret;
    ClearSelection();
}

// --- Single lines -------------------------------------------------------------------

void TFormatEdit::InsertLineText(const QString &str, int x, int y)
{
    // A line break inside one line's text would split it behind the
    // editor's back; such text is refused.
    if (str.contains(u'\r') || str.contains(u'\n'))
        return;
    const TUndoGroup group(FDoc);
    if (y >= 0 && y < LineCount() && x >= 0 && !str.isEmpty())
        ClearSelection();
    FDoc.InsertInLine(x, y, str);
}

void TFormatEdit::DeleteLineText(int x, int y, int len)
{
    if (y < 0 || y >= LineCount() || len <= 0 || x < 0 || x >= FDoc.Lines().LineLength(y))
        return;
    const TUndoGroup group(FDoc);
    ClearSelection();
    FDoc.DeleteInLine(x, y, len);
}

void TFormatEdit::SetTextLine(int Index, const QString &Value)
{
    if (Index < 0 || Index >= LineCount() || FDoc.Lines().Strings(Index) == Value || Value.contains(u'\r')
        || Value.contains(u'\n'))
        return;
    FDoc.ReplaceLine(Index, Value);
    if (Sel().Selected)
        SetSelLength(0);
}
