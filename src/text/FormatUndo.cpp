/*
 * Replays undo records on a line list and keeps the undo and redo stacks. Each record stores its
 * change as a string, a point and flag bits, and ApplyUndo or ApplyRedo picks the inverse or the
 * repeated edit from them. TUndoList tags every new record with the current group number, moves
 * whole groups between the two stacks, and renumbers the groups once their count passes the limit.
 * A single counter gives serial numbers to the records and base ids to the history after Clear and
 * trimming.
 */
#include "FormatUndo.h"

#include "EditList.h"
#include "TextEditing.h"

#include <algorithm>
#include <utility>

namespace {

// P.X is clamped, so an insertion past the line's end appends and a negative column prepends. A
// row outside the list changes nothing.
void InsertInLine(TEditList &Lines, TPoint P, const QString &T)
{
    if (P.Y < 0 || P.Y >= Lines.Count())
        return;
    QString line = Lines.Strings(P.Y);
    line.insert(std::clamp(P.X, 0, int(line.size())), T); // past the end appends
    Lines.Put(P.Y, line);
}

void DeleteInLine(TEditList &Lines, TPoint P, int Len)
{
    if (P.Y < 0 || P.Y >= Lines.Count())
        return;
    QString line = Lines.Strings(P.Y);
    // A column outside the line removes nothing, but Put is still called. QString::remove stops
    // Len at the line's end.
    if (P.X >= 0 && P.X < line.size())
        line.remove(P.X, Len);
    Lines.Put(P.Y, line);
}

// A stream point becomes a text position, and ReplaceText splits or joins lines. The length
// removed is the string's length, with CR LF counting two as it does in the text.
void InsertStream(TEditList &Lines, TPoint P, const QString &T)
{
    Lines.ReplaceText(PointToTextPos(Lines, P), 0, T);
}

void DeleteStream(TEditList &Lines, TPoint P, const QString &T)
{
    Lines.ReplaceText(PointToTextPos(Lines, P), int(T.size()), QString());
}

void InsertRows(TEditList &Lines, TPoint P, const QString &T)
{
    InsertTextAt(Lines, TLineText(T), P, true);
}

// Each line from P.Y loses as many characters as its row of T has.
void DeleteRows(TEditList &Lines, TPoint P, const QString &T)
{
    const TLineText rows(T);
    DeleteColumns(Lines, P, rows.Rows(), [&rows](int Row) { return int(rows.Pieces()[Row].size()); });
}

} // namespace

// Before starts as the caret with both flags false, and After starts as the caret; callers replace
// them through SetBefore and SetAfter.
TUndoObject::TUndoObject(const QString &UndoString, TPoint UndoPoint, TPoint UndoCaret, quint8 UndoFlag,
                         bool UndoBlock, int UndoIndex)
    : FUndoString(UndoString)
    , FUndoPoint(UndoPoint)
    , FUndoCaret(UndoCaret)
    , FUndoFlag(UndoFlag)
    , FUndoBlock(UndoBlock)
    , FUndoIndex(UndoIndex)
    , FBefore{UndoCaret, UndoCaret, UndoCaret, false, false}
    , FAfter(UndoCaret)
{
}

void TUndoObject::SwapLine(TEditList &Lines)
{
    if (FUndoPoint.Y < 0 || FUndoPoint.Y >= Lines.Count())
        return;
    // The current line is kept before Put, so calling this again swaps the lines back. Undo and
    // redo therefore both use SwapLine.
    const QString current = Lines.Strings(FUndoPoint.Y);
    Lines.Put(FUndoPoint.Y, FUndoString);
    FUndoString = current;
}

void TUndoObject::ApplyUndo(TEditList &Lines)
{
    // In-line kinds are tested first because 9 and 10 also carry the insert or delete bit. Kind 12
    // has bit 8 as well, but it has neither bit 1 nor bit 2, so it falls through to SwapLine.
    const bool inLine = FUndoFlag & ufInLine;
    if (inLine && (FUndoFlag & ufInsert))
        DeleteInLine(Lines, FUndoPoint, int(FUndoString.size()));
    else if (inLine && (FUndoFlag & ufDelete))
        InsertInLine(Lines, FUndoPoint, FUndoString);
    else if (FUndoFlag & ufReplace)
        SwapLine(Lines);
    else if (FUndoFlag & ufInsert)
        (FUndoBlock ? DeleteRows : DeleteStream)(Lines, FUndoPoint, FUndoString);
    else if (FUndoFlag & ufDelete)
        (FUndoBlock ? InsertRows : InsertStream)(Lines, FUndoPoint, FUndoString);
}

void TUndoObject::ApplyRedo(TEditList &Lines)
{
    const bool inLine = FUndoFlag & ufInLine;
    if (inLine && (FUndoFlag & ufInsert))
        InsertInLine(Lines, FUndoPoint, FUndoString);
    else if (inLine && (FUndoFlag & ufDelete))
        DeleteInLine(Lines, FUndoPoint, int(FUndoString.size()));
    else if (FUndoFlag & ufReplace)
        SwapLine(Lines);
    else if (FUndoFlag & ufInsert)
        (FUndoBlock ? InsertRows : InsertStream)(Lines, FUndoPoint, FUndoString);
    else if (FUndoFlag & ufDelete)
        (FUndoBlock ? DeleteRows : DeleteStream)(Lines, FUndoPoint, FUndoString);
}

void TUndoList::Clear()
{
    FUndoObjects.clear();
    FRedoObjects.clear();
    FUndoIndex = 0;
    // A new base id keeps the empty history after Clear from matching any earlier state.
    FBaseId = ++FLastSerial;
}

quint64 TUndoList::StateId() const
{
    // When records exist, the newest record's serial names the state. Otherwise the base set by
    // Clear or by trimming names it.
    return FUndoObjects.empty() ? FBaseId : FUndoObjects.back()->Serial();
}

void TUndoList::EndAddChange()
{
    // Only the outermost End closes the group. An End with depth already 0 also closes one.
    if (FGroupDepth > 0 && --FGroupDepth > 0)
        return;
    // The group number advances only if a record was added under it, so an empty group uses up no
    // number.
    if (IsNewestOf(FUndoObjects, FUndoIndex)) {
        ++FUndoIndex;
        TrimUndo();
    }
}

void TUndoList::ReopenLastGroup()
{
    // Stepping back to the newest record's group number gives the next records that same number,
    // so Undo takes them together with it.
    if (FGroupDepth == 0 && FUndoIndex > 0 && IsNewestOf(FUndoObjects, FUndoIndex - 1))
        --FUndoIndex;
    BeginAddChange();
}

void TUndoList::AddChange(const QString &UndoString, TPoint UndoPoint, TPoint UndoCaret, quint8 UndoFlag,
                          bool UndoBlock)
{
    // Any new change discards the redo stack.
    FRedoObjects.clear();
    FUndoObjects.push_back(
        std::make_unique<TUndoObject>(UndoString, UndoPoint, UndoCaret, UndoFlag, UndoBlock, FUndoIndex));
    FUndoObjects.back()->SetSerial(++FLastSerial);
    // Outside a group every record is a group of its own. Inside a group, the number advances at
    // the closing EndAddChange.
    if (FGroupDepth == 0) {
        ++FUndoIndex;
        TrimUndo();
    }
}

TPoint TUndoList::Undo(TEditList &Lines, TPoint Fallback)
{
    if (FUndoObjects.empty())
        return Fallback;
    // Records are moved from the top while they carry the newest record's group number, so they
    // are undone newest first. The caret returned is the group's oldest record's caret, because
    // that record is undone last.
    const int group = FUndoObjects.back()->UndoIndex();
    TPoint caret = Fallback;
    while (IsNewestOf(FUndoObjects, group)) {
        MoveNewest(FUndoObjects, FRedoObjects);
        FRedoObjects.back()->ApplyUndo(Lines);
        caret = FRedoObjects.back()->UndoCaret();
    }
    // The group count drops by one, and an emptied stack resets it to 0.
    FUndoIndex = FUndoObjects.empty() ? 0 : FUndoIndex - 1;
    return caret;
}

TPoint TUndoList::Redo(TEditList &Lines, TPoint Fallback)
{
    if (FRedoObjects.empty())
        return Fallback;
    // The redo stack holds the group's oldest record on top, so records are replayed in the order
    // they were added. The caret returned is the newest record's caret.
    const int group = FRedoObjects.back()->UndoIndex();
    TPoint caret = Fallback;
    while (IsNewestOf(FRedoObjects, group)) {
        MoveNewest(FRedoObjects, FUndoObjects);
        FUndoObjects.back()->ApplyRedo(Lines);
        caret = FUndoObjects.back()->UndoCaret();
    }
    ++FUndoIndex;
    return caret;
}

TUndoObject *TUndoList::GetUndoItem(int Index) const
{
    return Index >= 0 && Index < UndoCount() ? FUndoObjects[Index].get() : nullptr;
}

TUndoObject *TUndoList::GetRedoItem(int Index) const
{
    return Index >= 0 && Index < RedoCount() ? FRedoObjects[Index].get() : nullptr;
}

void TUndoList::SetMaxUndo(int Value)
{
    // A zero or negative limit is ignored.
    if (Value <= 0 || Value == FMaxUndo)
        return;
    FMaxUndo = Value;
    TrimUndo();
}

bool TUndoList::IsNewestOf(const TRecords &Records, int Group)
{
    return !Records.empty() && Records.back()->UndoIndex() == Group;
}

void TUndoList::MoveNewest(TRecords &From, TRecords &To)
{
    To.push_back(std::move(From.back()));
    From.pop_back();
}

void TUndoList::TrimUndo()
{
    // Example: FMaxUndo 99 and FUndoIndex 100 give d 1. Group 0 becomes -1 and is dropped, every
    // other group moves down by one, and FBaseId becomes the serial of the newest dropped record.
    if (FUndoIndex <= FMaxUndo)
        return;
    const int d = FUndoIndex - FMaxUndo;
    std::size_t kept = 0;
    for (auto &record : FUndoObjects) {
        record->SetUndoIndex(record->UndoIndex() - d);
        if (record->UndoIndex() >= 0)
            FUndoObjects[kept++] = std::move(record);
        else
            FBaseId = record->Serial();
    }
    FUndoObjects.resize(kept);
    // Redo records are renumbered as well: left behind, a redone group could
    // share its number with a later one and be undone together with it.
    for (auto &record : FRedoObjects)
        record->SetUndoIndex(record->UndoIndex() - d);
    FUndoIndex -= d;
}
