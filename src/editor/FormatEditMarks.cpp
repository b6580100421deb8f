// Line marks (bits 0..3 of each line's bits) and the editor's own search.
#include "FormatEdit.h"
#include "StringHelpers.h"

#include <algorithm>

bool TFormatEdit::GetMarks(int Index, int Bit) const
{
    if (Index < 0 || Index >= FDoc.LineBits().Count() || Bit < 0 || Bit > LineBit::MaxMarkBit)
        return false;
    return GetBit(FDoc.LineBits().GetValue(Index), Bit);
}

void TFormatEdit::SetMarks(int Index, int Bit, bool Value)
{
    if (Index < 0 || Index >= FDoc.LineBits().Count() || Bit < 0 || Bit > LineBit::MaxMarkBit
        || GetMarks(Index, Bit) == Value)
        return;
    FDoc.LineBits().SetValue(Index, SetBit(FDoc.LineBits().GetValue(Index), Bit, Value));
    if (OnMark)
        OnMark(this);
    if (Bit == LineBit::MarkBit)
        RepaintGutterLines(Index, Index);
    else if (Bit == LineBit::MarkLineBit)
        RepaintLines(Index, Index);
}

void TFormatEdit::ToggleMark(int Line)
{
    SetMarks(Line, LineBit::MarkBit, !GetMarks(Line, LineBit::MarkBit));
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
