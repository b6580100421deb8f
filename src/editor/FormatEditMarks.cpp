// Line marks (bits 0..3 of each line's word) and the editor's own search.
#include "FormatEdit.h"
#include "StringHelpers.h"

#include <algorithm>

namespace {

constexpr int MaxMarkBit = 3;

} // namespace

bool TFormatEdit::GetMarks(int Index, int Bit) const
{
    if (Index < 0 || Index >= FDoc.Words().Count() || Bit < 0 || Bit > MaxMarkBit)
        return false;
    return GetBit(FDoc.Words().GetValue(Index), Bit);
}

void TFormatEdit::SetMarks(int Index, int Bit, bool Value)
{
    if (Index < 0 || Index >= FDoc.Words().Count() || Bit < 0 || Bit > MaxMarkBit || GetMarks(Index, Bit) == Value)
        return;
    // Called from inside a command too: the update state is given back as it was.
    const bool update = FUpdate;
    FUpdate = false;
    FDoc.Words().SetValue(Index, SetBit(FDoc.Words().GetValue(Index), Bit, Value));
    MarksChanged();
    if (Bit == LineWord::MarkBit)
        RepaintGutterLines(Index, Index);
    else if (Bit == LineWord::MarkLineBit)
        RepaintLines(Index, Index);
    FUpdate = update;
}

void TFormatEdit::MarksChanged()
{
    if (OnMark)
        OnMark(this);
    if (FUpdate)
        RepaintAll();
}

void TFormatEdit::ToggleMark(int Line)
{
    SetMarks(Line, LineWord::MarkBit, !GetMarks(Line, LineWord::MarkBit));
}

int TFormatEdit::FindText(const QString &SearchStr, int StartPos, int Length) const
{
    const int total = FDoc.Lines().TextLength();
    if (SearchStr.isEmpty() || Length < 0 || StartPos < 0 || StartPos + Length > total)
        return -1;
    // An end inside a line break, or at the very end of the text, stands for
    // the end of its line, so that a range up to the end searches the last line.
    const TPoint a = ClampedPointAt(FDoc.Lines(), StartPos);
    const TPoint b = ClampedPointAt(FDoc.Lines(), StartPos + Length);
    const QString wanted = AsciiUpper(SearchStr);
    // A match never spans a line break: each line's part of the range is
    // searched on its own.
    for (int y = a.Y; y <= b.Y; ++y) {
        const QString line = AsciiUpper(FDoc.Lines().Strings(y));
        const int from = y == a.Y ? a.X : 0;
        const int to = y == b.Y ? b.X : int(line.size());
        if (to <= from)
            continue;
        const qsizetype at = QStringView(line).left(to).indexOf(wanted, from);
        if (at >= 0)
            return PointToPos(TPoint{int(at), y});
    }
    return -1;
}
