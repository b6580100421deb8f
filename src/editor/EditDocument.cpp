/*
 * Keeps the lines, line marks, undo list, caret and selection of one document in step. InsertText
 * and DeleteText change the lines through free helpers and record each change with the caret from
 * before it. They then move the caret and drop the selection. Undo and Redo replay a group and
 * restore its caret. SyncMarks follows each of these, so the list keeps at least one line and the
 * marks are resized whenever their count differs from the line count.
 */
#include "EditDocument.h"

TEditDocument::TEditDocument()
{
    // The document starts as one empty line, the same state SyncMarks restores when every line is
    // gone.
    FLines.Add(QString());
    SyncMarks();
}

void TEditDocument::Select(TPoint From, TPoint To, bool Block)
{
    FFromPoint = From;
    FToPoint = To;
    // Equal ends are no selection, and the block flag only counts while something is selected.
    FSelected = From != To;
    FSelBlock = FSelected && Block;
}

void TEditDocument::ClearSelection()
{
    FFromPoint = FCaretPoint;
    FToPoint = FCaretPoint;
    FSelected = false;
    FSelBlock = false;
}

QString TEditDocument::RangeText(TPoint A, TPoint B, bool Block) const
{
    if (!Block) {
        int len = 0, pos = 0;
        PointsToRange(FLines, A, B, len, pos);
        return FLines.TextRange(pos, len);
    }
    // The width is B.X - A.X, never negative; a short line is padded with spaces, so with A (2,0),
    // B (5,0) and the line "ab" the row is three spaces.
    const int width = qMax(B.X - A.X, 0);
    QString rows;
    // Rows are limited to lines that exist, so a range past the last line yields fewer rows.
    for (int i = qMax(A.Y, 0); i <= qMin(B.Y, FLines.Count() - 1); ++i) {
        const QString line = FLines.Strings(i);
        rows.append(line.mid(qMax(A.X, 0), width).leftJustified(width, u' '));
        rows.append(u"\r\n");
    }
    return rows;
}

void TEditDocument::InsertText(const QString &S, TPoint P, bool Block)
{
    if (S.isEmpty())
        return;
    // The caret from before the edit is stored with the record, so that a replay can restore it.
    const TPoint before = FCaretPoint;
    TPoint start, stop;
    InsertTextAt(FLines, S, start, Block, P, stop);
    FUndoList.AddChange(S, start, before, ufInsert, Block);
    FCaretPoint = stop;
    ClearSelection();
    SyncMarks();
}

void TEditDocument::DeleteText(TPoint A, TPoint B, bool Block)
{
    // The text is read before the lines change because the record must hold it; an empty range
    // records nothing and changes nothing.
    const QString deleted = RangeText(A, B, Block);
    if (deleted.isEmpty())
        return;
    const TPoint before = FCaretPoint;
    // A stream record is replayed at its point's text position. A start in
    // virtual space must be recorded at the line's end: the deletion may join
    // a longer line onto it, and the unclamped column would then point into
    // the joined text.
    const TPoint at = Block ? A : TPoint{qBound(0, A.X, FLines.LineLength(A.Y)), A.Y};
    FUndoList.AddChange(deleted, at, before, ufDelete, Block);
    DeleteTextRange(FLines, A, B, Block, FCaretPoint);
    ClearSelection();
    SyncMarks();
}

bool TEditDocument::Undo()
{
    if (!FUndoList.CanUndo())
        return false;
    FCaretPoint = FUndoList.Undo(FLines, FCaretPoint);
    ClearSelection();
    SyncMarks();
    return true;
}

bool TEditDocument::Redo()
{
    if (!FUndoList.CanRedo())
        return false;
    FCaretPoint = FUndoList.Redo(FLines, FCaretPoint);
    ClearSelection();
    SyncMarks();
    return true;
}

void TEditDocument::SyncMarks()
{
    if (FLines.Count() == 0)
        FLines.Add(QString());
    if (FMarks.Count() != FLines.Count())
        FMarks.AllocBy(FLines.Count());
}
