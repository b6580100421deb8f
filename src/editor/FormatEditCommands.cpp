// The commands of TFormatEdit that change part of the text: the selection,
// text positions and single lines. Each runs one command of the document
// (one undo group), leaves the selection and caret in a stated state and
// brings the view up to date; the line states follow in DocumentChanged.
#include "FormatEdit.h"

#include <algorithm>

// --- After the document changed ----------------------------------------------------

void TFormatEdit::DocumentChanged()
{
    const TEditChange change = FDoc.LastChange();
    if (!change.Changed())
        return;
    GrowWorkChars(change.First, change.Last);
    FStatesChanged = RecomputeStates(change.First, change.Last) || FStatesChanged;
    RecomputeLeftFrame();
    if (OnChange)
        OnChange(this);
    // A command run on the document by other code: the whole view follows.
    if (FViewCommands == 0)
        ShowEdit();
}

bool TFormatEdit::RecomputeStates(int First, int Last)
{
    const int last = LineCount() - 1;
    First = std::clamp(First, 0, last);
    Last = std::clamp(Last, First, last);
    // The changed lines are painted again by every command anyway; only a
    // state that changed below them asks for more.
    FFormatHighlighter->LineOptions(FDoc.Lines(), FDoc.Words(), First, Last, true);
    // Below the change, the words moved with their lines: the pass stops
    // where the states agree again.
    return Last < last && FFormatHighlighter->LineOptions(FDoc.Lines(), FDoc.Words(), Last + 1, last, false);
}

void TFormatEdit::GrowWorkChars(int First, int Last)
{
    for (int y = std::max(First, 0); y <= std::min(Last, LineCount() - 1); ++y)
        FWorkChars = std::max(FWorkChars, FDoc.Lines().LineLength(y));
}

int TFormatEdit::ClampTextPos(int pos) const
{
    const int length = FDoc.Lines().TextLength();
    int p = std::min(pos, length);
    if (p == length)
        p -= 2;
    p = std::max(p, 0);
    if (p > 0 && FDoc.Lines().TextRange(p - 1, 1) == QLatin1String("\r"))
        p -= 1;
    return p;
}

// --- The selection --------------------------------------------------------------

void TFormatEdit::SetSelText(const QString &Value)
{
    if (Value.isEmpty()) {
        if (Sel().Selected)
            DeleteSelText();
        return;
    }
    const TViewCommand command(*this);
    // Read-only refuses the deletion only: the text goes in beside the selection.
    if (FReadOnly)
        ClearSelection();
    FDoc.InsertAtCaret(Value, false, true);
    ShowEdit();
    FireSelectionChange();
}

void TFormatEdit::DeleteSelText()
{
    if (FReadOnly || !Sel().Selected)
        return;
    const TViewCommand command(*this);
    FDoc.DeleteSelection();
    viewport()->setCursor(Qt::IBeamCursor);
    ShowEdit();
    FireSelectionChange();
}

// --- Text positions ---------------------------------------------------------------

void TFormatEdit::InsertText(const QString &str, int pos)
{
    if (str.isEmpty())
        return;
    const TViewCommand command(*this);
    // The caret stays where it was.
    const TPoint caret = Sel().Caret;
    FDoc.InsertText(str, PosToPoint(ClampTextPos(pos)), false);
    Sel().Caret = caret;
    ClearSelection();
    ShowEdit();
    FireSelectionChange();
}

void TFormatEdit::DeleteText(int pos, int len)
{
    const int p = ClampTextPos(pos);
    // The break after the last line belongs to no line and stays.
    const int room = FDoc.Lines().TextLength() - 2 - p;
    int n = std::clamp(len, 0, std::max(room, 0));
    // Half a CR LF pair would leave a lone break that the text reads as a
    // whole one; the pair goes together.
    if (n > 0 && FDoc.Lines().TextRange(p + n - 1, 2) == QLatin1String("\r\n"))
        ++n;
    if (n == 0)
        return;
    const TViewCommand command(*this);
    const TPoint caret = Sel().Caret;
    FDoc.DeleteText(PosToPoint(p), PosToPoint(p + n), false);
    Sel().Caret = caret;
    ClearSelection();
    ShowEdit();
    FireSelectionChange();
}

// --- Single lines -------------------------------------------------------------------

void TFormatEdit::InsertLineText(const QString &str, int x, int y)
{
    // A line break inside one line's text would split it behind the
    // editor's back; such text is refused.
    if (str.contains(u'\r') || str.contains(u'\n'))
        return;
    const TViewCommand command(*this);
    if (y >= 0 && y < LineCount() && x >= 0 && !str.isEmpty())
        ClearSelection();
    FDoc.InsertInLine(x, y, str);
    if (FStatesChanged)
        RepaintAll();
    else
        RepaintLines(y, y);
}

void TFormatEdit::DeleteLineText(int x, int y, int len)
{
    if (y < 0 || y >= LineCount() || len <= 0 || x < 0 || x >= FDoc.Lines().LineLength(y))
        return;
    const TViewCommand command(*this);
    ClearSelection();
    FDoc.DeleteInLine(x, y, len);
    if (FStatesChanged)
        RepaintAll();
    else
        RepaintLines(y, y);
}

void TFormatEdit::SetTextLine(int Index, const QString &Value)
{
    if (Index < 0 || Index >= LineCount() || FDoc.Lines().Strings(Index) == Value || Value.contains(u'\r')
        || Value.contains(u'\n'))
        return;
    const TViewCommand command(*this);
    FDoc.ReplaceLine(Index, Value);
    // The new text may open or close a comment; its colours follow at once.
    if (Sel().Selected)
        SetSelLength(0);
    else if (FStatesChanged)
        RepaintAll();
    else
        RepaintLines(Index, Index);
}
