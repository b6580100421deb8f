#pragma once
// What an editor edits, apart from its window: the lines with their bits
// (marks and highlighter state), the undo history, the caret and selection,
// and the point at which the text was last saved. The editor widget is a
// view and an input over one document; tests, benchmarks and tools run the
// same commands on it.
//
// Every command is one undo group, so that one Undo takes back one user
// action and restores the text and the selection it started from; commands
// run between BeginGroup and EndGroup (or inside a TUndoGroup) join one
// group. OnChange tells of each outermost command once, when it ends, with
// the lines it changed. A change made on the lines directly, outside any
// command (loading, setting the text), empties the undo history and is told
// at once.
//
// Text goes in through the commands here, which take its line breaks apart
// once (see TLineText); below them every break is a CR LF.

#include "EditList.h"
#include "FormatUndo.h"
#include "TextSelection.h"

#include <climits>
#include <functional>
#include <span>
#include <vector>

// The stream range A..B and the text that takes its place.
struct TRangeReplacement {
    TPoint A;
    TPoint B;
    QString S;
};

// What one command, or one change made on the lines directly, did.
struct TEditChange {
    // The lines changed, as indexes after the change; a line removed counts
    // as a change of the line that moved into its place.
    int First = 0;
    int Last = -1;
    // The number of lines before the change.
    int OldCount = 0;
    // The caret and selection before the change.
    TSelection Before;
    // Made on the lines directly: the undo history is empty and nothing
    // known about the old text holds.
    bool Direct = false;
    bool Changed() const { return First <= Last; }
};

class TEditDocument {
public:
    // Milliseconds from any fixed start.
    using TClock = std::function<qint64()>;
    using TChangeEvent = std::function<void(const TEditChange &Change)>;
    // Typed characters further apart than this start a new undo group.
    static constexpr qint64 TypingPause = 1000;

    TEditDocument();
    // The lines report their changes to the document they belong to.
    TEditDocument(const TEditDocument &) = delete;
    TEditDocument &operator=(const TEditDocument &) = delete;

    // After every command that changed the lines, the caret or the
    // selection, and after every change made on the lines directly.
    TChangeEvent OnChange;

    // The lines; a change made on them directly is a change from outside.
    TEditList &Lines() { return FLines; }
    const TEditList &Lines() const { return FLines; }
    TIntegerList &LineBits() { return FLines.LineBits(); }
    const TIntegerList &LineBits() const { return FLines.LineBits(); }
    TUndoList &UndoList() { return FUndoList; }
    const TUndoList &UndoList() const { return FUndoList; }

    // The caret and the selection; the view moves them directly.
    TSelection &Sel() { return FSel; }
    const TSelection &Sel() const { return FSel; }
    TPoint Caret() const { return FSel.Caret; }
    void SetCaret(TPoint Caret) { FSel.Caret = Caret; }
    bool Selected() const { return FSel.Selected; }
    bool SelBlock() const { return FSel.Block; }
    // Selects From..To (a block when Block) and puts the caret at To.
    void Select(TPoint From, TPoint To, bool Block);
    void ClearSelection() { FSel.Clear(); }

    // The text between A and B: a stream range, or for a block one row per
    // line from A.Y to B.Y, padded to the block's width, each followed by CR LF.
    QString RangeText(TPoint A, TPoint B, bool Block) const;
    QString SelText() const;

    // Several commands as one undo group; pairs nest.
    void BeginGroup();
    void EndGroup();

    // Changed since saved: the text is not the one at the save point, as
    // the undo history tells it (an undo back to it counts as unchanged).
    bool Modified() const { return FUndoList.StateId() != FSavePoint; }
    // False makes the text as it stands the saved one; true forgets the
    // save point, so that the text counts as changed until the next save.
    void SetModified(bool Value);

    // Inserts S at P (a stream, or a block of rows) and puts the caret after it.
    void InsertText(const QString &S, TPoint P, bool Block);
    // Deletes from A to B (top-left and bottom-right for a block) and puts
    // the caret at A. A block first trims the blanks it would leave, so that
    // Undo brings them back.
    void DeleteText(TPoint A, TPoint B, bool Block);
    // The stream range A..B replaced by S, the caret after it; false when
    // the text would grow past its limit and nothing was done.
    bool ReplaceText(TPoint A, TPoint B, const QString &S);
    // Several ranges replaced in one command, given in text order without
    // overlaps and as the lines stand before it; columns past a line's end
    // count as its end. Each line the ranges reach is built once, however
    // many of them it holds, so the cost follows the lines changed. The
    // caret ends after the last range, with nothing selected; when no line
    // would change, nothing does, the caret and selection included. False
    // then, and when the text would grow past its limit.
    bool ReplaceRanges(std::span<const TRangeReplacement> Ranges);
    // What a paste does: the selection is deleted, then S goes in at the
    // caret as a stream (padding virtual space) or as a block (adding the
    // lines its rows need). The caret ends after it; Select keeps the
    // inserted stream selected.
    void InsertAtCaret(const QString &S, bool Block, bool Select = false);
    // False without a selection.
    bool DeleteSelection();
    // Edits of single lines that keep the caret where it is.
    void InsertInLine(int X, int Y, const QString &S);
    void DeleteInLine(int X, int Y, int Len);
    void ReplaceLine(int Y, const QString &S);

    // The editing keys; WorkChars is the longest a line may grow. Each
    // returns false when it changed nothing.
    bool TypeChar(QChar Key, int WorkChars);
    bool Backspace(int WorkChars);
    bool DeleteChar(int WorkChars);
    void BreakLine();
    // Ctrl+Shift+I and U: two spaces in or out on every selected line.
    bool Indent(bool In, int WorkChars);
    // Typed characters after this start a new undo group.
    void BreakTypingRun() { FRunOpen = false; }
    // Text positions are 32-bit: an edit that would grow the text (every
    // line counted with CR LF) past the limit is refused whole.
    static constexpr qint64 MaxTextLength = INT_MAX;
    void SetMaxTextLength(qint64 Value) { FMaxTextLength = Value; }
    void SetClock(TClock Clock) { FClock = std::move(Clock); }

    // False when there was nothing to replay. Undo restores the caret and
    // selection from before the group; Redo leaves the caret after it.
    bool Undo();
    bool Redo();

private:
    friend class TDocumentCommand;
    // The two halves of a command; Open returns what Close needs.
    quint64 Open(bool Records, bool Continue);
    void Close(bool Records, quint64 State);
    // Every change of the lines: gathered while a command runs, told at
    // once when made on the lines directly.
    void LinesChanged(const TLineSplice &Splice);
    void Tell(const TEditChange &Change);
    // Records a change made with the current caret and selection.
    void Record(const QString &S, TPoint P, quint8 Flag, bool Block);
    // Line Y filled with blanks up to column X, the blanks recorded with
    // FLAG so that Undo takes them away again.
    QString PaddedLine(int Y, int X, quint8 Flag);
    void PadLineTo(TPoint P);
    void TrimBlockLines(int First, int Last);
    void InsertStream(const TLineText &S, TPoint P);
    void InsertBlock(const TLineText &S, TPoint P);
    void PasteBlock(const TLineText &S);
    void JoinLines(int Y, const QString &Joined, TPoint Record);
    // Line Y becomes S, recorded as one change of that line.
    void PutLine(int Y, const QString &S);
    bool TypingRunGoesOn() const;
    // Whether the text may grow by Extra characters.
    bool Fits(qint64 Extra) const { return FLines.TextLength() + Extra <= FMaxTextLength; }

    TEditList FLines;
    TUndoList FUndoList;
    TSelection FSel;
    TEditChange FChange; // what the running command did so far
    TClock FClock;
    quint64 FSavePoint = 0;
    qint64 FMaxTextLength = MaxTextLength;
    int FDepth = 0;
    std::vector<quint64> FGroups;
    bool FRunOpen = false;
    TPoint FRunCaret;
    qint64 FRunTime = 0;
    quint64 FRunState = 0;
};

// Scoped BeginGroup/EndGroup.
class TUndoGroup {
public:
    explicit TUndoGroup(TEditDocument &Doc)
        : FDoc(Doc)
    {
        FDoc.BeginGroup();
    }
    ~TUndoGroup() { FDoc.EndGroup(); }
    TUndoGroup(const TUndoGroup &) = delete;
    TUndoGroup &operator=(const TUndoGroup &) = delete;

private:
    TEditDocument &FDoc;
};
