// The commands of TFormatEdit that change part of the text: the selection,
// text positions and single lines. Each writes its undo records, leaves the selection and caret in
// a stated state, recomputes line states and brings the view up to date.
//
// Two rules keep Undo exact where the plain edits would not: padding a line
// with spaces up to a caret in virtual space is recorded like any insert,
// and a block edit first records and removes the trailing blanks it would
// trim, so that undoing it brings them back.
#include "FormatEdit.h"

#include <algorithm>

namespace {

QString Spaces(int Count)
{
    return QString(std::max(Count, 0), u' ');
}

} // namespace

// --- Helpers ------------------------------------------------------------------

bool TFormatEdit::RecomputeStates(int First, int Last, int OldCount)
{
    if (FMarks.Count() != LineCount())
        FMarks.AllocBy(LineCount());
    const int last = LineCount() - 1;
    First = std::clamp(First, 0, last);
    // Words stay at their indexes, so after a change of the line count the
    // words below no longer belong to their lines: all of them are checked.
    if (OldCount != LineCount())
        return FFormatHighlighter->LineOptions(*FLines, FMarks, First, last, true);
    Last = std::clamp(Last, First, last);
    bool changed = FFormatHighlighter->LineOptions(*FLines, FMarks, First, Last, true);
    if (Last < last)
        changed = FFormatHighlighter->LineOptions(*FLines, FMarks, Last + 1, last, false) || changed;
    return changed;
}

void TFormatEdit::GrowWorkChars(int First, int Last)
{
    for (int y = std::max(First, 0); y <= std::min(Last, LineCount() - 1); ++y)
        FWorkChars = std::max(FWorkChars, FLines->LineLength(y));
}

int TFormatEdit::ClampTextPos(int pos) const
{
    const int length = FLines->TextLength();
    int p = std::min(pos, length);
    if (p == length)
        p -= 2;
    p = std::max(p, 0);
    if (p > 0 && FLines->TextRange(p - 1, 1) == QLatin1String("\r"))
        p -= 1;
    return p;
}

void TFormatEdit::PadLineTo(TPoint P)
{
    const int length = FLines->LineLength(P.Y);
    if (P.Y < 0 || P.Y >= LineCount() || length >= P.X)
        return;
    FUndoList.AddChange(Spaces(P.X - length), TPoint{length, P.Y}, FCaretPoint, ufInsert, false);
    FLines->Put(P.Y, FLines->Strings(P.Y) + Spaces(P.X - length));
}

void TFormatEdit::TrimBlockLines(int First, int Last)
{
    for (int y = std::max(First, 0); y <= std::min(Last, LineCount() - 1); ++y) {
        const QString line = FLines->Strings(y);
        const QString trimmed = TrimTrailingBlanks(line);
        if (trimmed.size() == line.size())
            continue;
        FUndoList.AddChange(line.mid(trimmed.size()), TPoint{int(trimmed.size()), y}, FCaretPoint,
                            ufInLine | ufDelete, false);
        FLines->Put(y, trimmed);
    }
}

void TFormatEdit::InsertStreamAtCaret(const QString &T)
{
    PadLineTo(FCaretPoint);
    FUndoList.AddChange(T, FCaretPoint, FCaretPoint, ufInsert, false);
    FUndoList.EndAddChange();
    InsertTextAt(*FLines, T, FFromPoint, false, FCaretPoint, FToPoint);
    GrowWorkChars(FFromPoint.Y, FToPoint.Y);
}

// --- The selection --------------------------------------------------------------

void TFormatEdit::SetSelText(const QString &Value)
{
    if (Value.isEmpty()) {
        if (FSelected)
            DeleteSelText();
        return;
    }
    // Text from elsewhere may break lines with LF or CR alone; the text and
    // the undo record count every break as CR LF.
    const QString text = NormalizeLineBreaks(Value);
    FUndoList.BeginAddChange();
    if (FSelected)
        DeleteSelText();
    FUpdate = false;
    const int oldCount = LineCount();
    InsertStreamAtCaret(text);
    FSelected = !SamePoint(FFromPoint, FToPoint);
    FSelBlock = false;
    RecomputeStates(FFromPoint.Y, FToPoint.Y, oldCount);
    MakeCaretVisible();
    UpdateScrollBars();
    FireSelectionChange();
    FUpdate = true;
}

void TFormatEdit::DeleteSelText()
{
    TPoint start, stop;
    if (FReadOnly || !GetSelBounds(start, stop))
        return;
    const bool block = FSelBlock;
    const int oldCount = LineCount();
    FUndoList.BeginAddChange();
    FUpdate = false;
    const QString text = SelText();
    if (block)
        TrimBlockLines(start.Y, stop.Y);
    FUndoList.AddChange(text, start, FCaretPoint, ufDelete, block);
    FUndoList.EndAddChange();
    DeleteTextRange(*FLines, start, stop, block, FCaretPoint);
    ClearSelection();
    RecomputeStates(FCaretPoint.Y, block ? stop.Y : FCaretPoint.Y, oldCount);
    MakeCaretVisible();
    UpdateScrollBars();
    FireSelectionChange();
    FUpdate = true;
}

// --- Text positions ---------------------------------------------------------------

void TFormatEdit::InsertText(const QString &str, int pos)
{
    if (str.isEmpty())
        return;
    const QString text = NormalizeLineBreaks(str);
    const int p = ClampTextPos(pos);
    if (FSelected)
        ClearSelection();
    FUpdate = false;
    const TPoint at = PosToPoint(p);
    const int oldCount = LineCount();
    FUndoList.AddChange(text, at, FCaretPoint, ufInsert, false);
    FLines->ReplaceText(p, 0, text);
    const int last = FLines->LineAtPosition(p + int(text.size()));
    GrowWorkChars(at.Y, last);
    RecomputeStates(at.Y, last, oldCount);
    MakeCaretVisible();
    UpdateScrollBars();
    FireSelectionChange();
    FUpdate = true;
}

void TFormatEdit::DeleteText(int pos, int len)
{
    const int p = ClampTextPos(pos);
    // The break after the last line belongs to no line and stays.
    const int room = FLines->TextLength() - 2 - p;
    QString text = FLines->TextRange(p, std::clamp(len, 0, std::max(room, 0)));
    // Half a CR LF pair would leave a lone break that the text reads as a
    // whole one; the pair goes together.
    if (text.endsWith(u'\r') && FLines->TextRange(p + int(text.size()), 1) == QLatin1String("\n"))
        text += u'\n';
    if (text.isEmpty())
        return;
    if (FSelected)
        ClearSelection();
    FUpdate = false;
    const TPoint at = PosToPoint(p);
    const int oldCount = LineCount();
    FUndoList.AddChange(text, at, FCaretPoint, ufDelete, false);
    FLines->ReplaceText(p, int(text.size()), QString());
    RecomputeStates(at.Y, at.Y, oldCount);
    MakeCaretVisible();
    UpdateScrollBars();
    FireSelectionChange();
    FUpdate = true;
}

// --- Single lines -------------------------------------------------------------------

void TFormatEdit::InsertLineText(const QString &str, int x, int y)
{
    // A line break inside one line's text would split it behind the
    // editor's back; such text is refused.
    if (y < 0 || y >= LineCount() || str.isEmpty() || x < 0 || str.contains(u'\r') || str.contains(u'\n'))
        return;
    if (FSelected)
        ClearSelection();
    FUpdate = false;
    DetachLineEvents(true);
    QString line = FLines->Strings(y);
    if (line.size() < x) {
        FUndoList.AddChange(Spaces(x - int(line.size())), TPoint{int(line.size()), y}, FCaretPoint,
                            ufInLine | ufInsert, false);
        line += Spaces(x - int(line.size()));
    }
    FUndoList.AddChange(str, TPoint{x, y}, FCaretPoint, ufInLine | ufInsert, false);
    FLines->Put(y, line.insert(x, str));
    GrowWorkChars(y, y);
    if (RecomputeStates(y, y, LineCount()))
        RepaintAll();
    else
        RepaintLines(y, y);
    AttachLineEvents(true);
    FUpdate = true;
}

void TFormatEdit::DeleteLineText(int x, int y, int len)
{
    if (y < 0 || y >= LineCount() || len <= 0 || x < 0 || x >= FLines->LineLength(y))
        return;
    if (FSelected)
        ClearSelection();
    FUpdate = false;
    DetachLineEvents(true);
    QString line = FLines->Strings(y);
    FUndoList.AddChange(line.mid(x, len), TPoint{x, y}, FCaretPoint, ufInLine | ufDelete, false);
    FLines->Put(y, line.remove(x, len));
    if (RecomputeStates(y, y, LineCount()))
        RepaintAll();
    else
        RepaintLines(y, y);
    AttachLineEvents(true);
    FUpdate = true;
}

void TFormatEdit::SetTextLine(int Index, const QString &Value)
{
    if (Index < 0 || Index >= LineCount() || FLines->Strings(Index) == Value || Value.contains(u'\r')
        || Value.contains(u'\n'))
        return;
    FUpdate = false;
    DetachLineEvents(true);
    FUndoList.AddChange(FLines->Strings(Index), TPoint{0, Index}, FCaretPoint, ufInLine | ufReplace, false);
    FLines->Put(Index, Value);
    GrowWorkChars(Index, Index);
    // The new text may open or close a comment; its colours follow at once.
    const bool changed = RecomputeStates(Index, Index, LineCount());
    if (FSelected)
        SetSelLength(0);
    else if (changed)
        RepaintAll();
    else
        RepaintLines(Index, Index);
    AttachLineEvents(true);
    FUpdate = true;
}
