#pragma once
// What an editor edits, apart from its window: the lines, one word per line
// (marks and highlighter state), the undo history, and the caret and
// selection that replays restore. The editor widget owns one; edits made
// through it are recorded so that Undo and Redo can replay them.

#include "EditList.h"
#include "FormatUndo.h"
#include "FormatUtils.h"
#include "Lists.h"

class TEditDocument {
public:
    TEditDocument();

    TEditList &Lines() { return FLines; }
    const TEditList &Lines() const { return FLines; }
    TIntegerList &Marks() { return FMarks; }
    TUndoList &UndoList() { return FUndoList; }

    TPoint Caret() const { return FCaretPoint; }
    void SetCaret(TPoint Caret) { FCaretPoint = Caret; }
    TPoint FromPoint() const { return FFromPoint; }
    TPoint ToPoint() const { return FToPoint; }
    bool Selected() const { return FSelected; }
    bool SelBlock() const { return FSelBlock; }
    void Select(TPoint From, TPoint To, bool Block);
    void ClearSelection();

    // The text between A and B: a stream range, or for a block one row per
    // line from A.Y to B.Y, padded to the block's width, each followed by CR LF.
    QString RangeText(TPoint A, TPoint B, bool Block) const;

    // Inserts S at P, records it and puts the caret after it. The record is
    // a group of its own unless the undo list is between BeginAddChange and
    // EndAddChange.
    void InsertText(const QString &S, TPoint P, bool Block);
    // Deletes from A to B (top-left and bottom-right for a block), records it
    // like InsertText and puts the caret at A.
    void DeleteText(TPoint A, TPoint B, bool Block);

    // Replay the newest group; the caret moves to the record's caret and the
    // selection is cleared. False when there was nothing to replay.
    bool Undo();
    bool Redo();

    // Keeps one word per line after the line count changed.
    void SyncMarks();

private:
    TEditList FLines;
    TIntegerList FMarks;
    TUndoList FUndoList;
    TPoint FCaretPoint;
    TPoint FFromPoint;
    TPoint FToPoint;
    bool FSelected = false;
    bool FSelBlock = false;
};
