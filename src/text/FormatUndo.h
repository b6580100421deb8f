#pragma once
// The undo history of an editor: records that describe each change by text
// and coordinates, grouped per user action, bounded by a number of groups,
// and replayed backwards (Undo) or forwards (Redo) on a line list.

#include "TextSelection.h"

#include <QString>

#include <memory>
#include <vector>

class TEditList;

// Kinds, as bits: 1 inserted, 2 deleted, 4 replaced, 8 the change concerns
// line UndoPoint.Y only. The kinds written: 1 and 2 (a stream, or with
// UndoBlock the rows of a block), 9 and 10 (text within the line), and 12
// (the whole line replaced; the string is the line as it was before).
inline constexpr quint8 ufInsert = 1;
inline constexpr quint8 ufDelete = 2;
inline constexpr quint8 ufReplace = 4;
inline constexpr quint8 ufInLine = 8;

class TUndoObject {
public:
    TUndoObject(const QString &UndoString, TPoint UndoPoint, TPoint UndoCaret, quint8 UndoFlag, bool UndoBlock,
                int UndoIndex);

    const QString &UndoString() const { return FUndoString; }
    void SetUndoString(const QString &Value) { FUndoString = Value; }
    TPoint UndoPoint() const { return FUndoPoint; }
    void SetUndoPoint(TPoint Value) { FUndoPoint = Value; }
    TPoint UndoCaret() const { return FUndoCaret; }
    void SetUndoCaret(TPoint Value) { FUndoCaret = Value; }
    quint8 UndoFlag() const { return FUndoFlag; }
    void SetUndoFlag(quint8 Value) { FUndoFlag = Value; }
    bool UndoBlock() const { return FUndoBlock; }
    void SetUndoBlock(bool Value) { FUndoBlock = Value; }
    int UndoIndex() const { return FUndoIndex; }
    void SetUndoIndex(int Value) { FUndoIndex = Value; }
    // The caret and selection before the record's change, which Undo
    // restores, and the caret after it, where Redo leaves it. Both default
    // to the record's caret.
    const TSelection &Before() const { return FBefore; }
    void SetBefore(const TSelection &Value) { FBefore = Value; }
    TPoint After() const { return FAfter; }
    void SetAfter(TPoint Value) { FAfter = Value; }
    // Unique within its undo list; names the text state the record leads to.
    quint64 Serial() const { return FSerial; }
    void SetSerial(quint64 Value) { FSerial = Value; }

    void ApplyUndo(TEditList &Lines);
    void ApplyRedo(TEditList &Lines);

private:
    // Puts the record's line in place of the one there and keeps that one,
    // so that the opposite replay restores it (kind 12).
    void SwapLine(TEditList &Lines);

    QString FUndoString;
    TPoint FUndoPoint;
    TPoint FUndoCaret;
    quint8 FUndoFlag;
    bool FUndoBlock;
    int FUndoIndex;
    TSelection FBefore;
    TPoint FAfter;
    quint64 FSerial = 0;
};

class TUndoList {
public:
    void Clear();
    // Records added between BeginAddChange and EndAddChange form one group;
    // the pairs nest, and only the outermost pair closes the group. A group
    // without records uses up no number.
    void BeginAddChange() { ++FGroupDepth; }
    void EndAddChange();
    // Opens a group that goes on the newest one, so that the records added
    // next are undone with it; end it with EndAddChange. Without a newest
    // group of its own, or inside an open group, the same as BeginAddChange.
    void ReopenLastGroup();
    TUndoObject *Newest() const { return GetUndoItem(UndoCount() - 1); }
    // A stream record's string is replayed by its length in the text, so its
    // line breaks are CR LF as in the text (see TLineText).
    void AddChange(const QString &UndoString, TPoint UndoPoint, TPoint UndoCaret, quint8 UndoFlag, bool UndoBlock);
    // Replays the newest group and returns the caret to show; returns
    // Fallback unchanged when there is nothing to replay.
    TPoint Undo(TEditList &Lines, TPoint Fallback = {});
    TPoint Redo(TEditList &Lines, TPoint Fallback = {});

    TUndoObject *GetUndoItem(int Index) const;
    TUndoObject *GetRedoItem(int Index) const;
    int UndoCount() const { return int(FUndoObjects.size()); }
    int RedoCount() const { return int(FRedoObjects.size()); }
    bool CanUndo() const { return !FUndoObjects.empty(); }
    bool CanRedo() const { return !FRedoObjects.empty(); }
    int MaxUndo() const { return FMaxUndo; }
    void SetMaxUndo(int Value);
    // The number the next group gets.
    int NextGroup() const { return FUndoIndex; }
    // Names the text state the history stands at: equal ids mean the same
    // text. Each record leads to a state of its own; clearing and trimming
    // away records give new ids, so a state from before them never returns.
    quint64 StateId() const;

private:
    using TRecords = std::vector<std::unique_ptr<TUndoObject>>;
    // The newest record of Records belongs to Group.
    static bool IsNewestOf(const TRecords &Records, int Group);
    static void MoveNewest(TRecords &From, TRecords &To);
    void TrimUndo();

    quint64 FLastSerial = 0;
    quint64 FBaseId = 0; // the state with no undo record left
    int FMaxUndo = 99;
    int FUndoIndex = 0;
    int FGroupDepth = 0;
    TRecords FUndoObjects; // oldest first
    TRecords FRedoObjects;
};
