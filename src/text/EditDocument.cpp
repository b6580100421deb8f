#include "EditDocument.h"

#include "DocumentCommand.h"
#include "TextEditing.h"

#include <QDateTime>

#include <algorithm>

namespace {

// The lines of CHANGE after SPLICE: lines below the splice move with it, and
// the lines it put in join the change.
void Follow(TEditChange &Change, const TLineSplice &Splice)
{
    const int last = Splice.First + std::max(Splice.Added, 1) - 1;
    if (!Change.Changed()) {
        Change.First = Splice.First;
        Change.Last = last;
        return;
    }
    const int end = Splice.First + Splice.Removed;
    const auto moved = [&](int Line, int Replaced) {
        return Line < Splice.First ? Line : Line >= end ? Line + Splice.Added - Splice.Removed : Replaced;
    };
    Change.First = std::min(moved(Change.First, Splice.First), Splice.First);
    Change.Last = std::max(moved(Change.Last, last), last);
}

TPoint ClampToText(const TEditList &Lines, TPoint P)
{
    const int y = std::clamp(P.Y, 0, Lines.Count() - 1);
    return TPoint{std::clamp(P.X, 0, Lines.LineLength(y)), y};
}

// Lines First..Last of a document, joined by CR LF, and the text they
// become with the replacements of their ranges made.
struct TLineRun {
    int First = 0;
    int Last = 0;
    QString Old;
    QString Text;
    int CaretOffset = 0; // in Text, after the last replacement
    bool Changed() const { return Text != Old; }
    int NewCount() const { return int(Text.count(u'\n')) + 1; }
};

// Builds the run that starts with Ranges[Index] and takes every range
// sharing a line with it; Index moves past them.
TLineRun BuildRun(const TEditList &Lines, std::span<const TRangeReplacement> Ranges, std::size_t &Index)
{
    TLineRun run;
    TPoint at = ClampToText(Lines, Ranges[Index].A);
    run.First = run.Last = at.Y;
    at.X = 0;
    QString line = Lines.Strings(at.Y);
    // Appends the old text from AT up to P and moves AT there.
    const auto copyTo = [&](TPoint P) {
        for (; at.Y < P.Y; at = TPoint{0, at.Y + 1}) {
            run.Text.append(QStringView(line).mid(at.X));
            run.Text.append(u"\r\n");
            line = Lines.Strings(at.Y + 1);
        }
        run.Text.append(QStringView(line).mid(at.X, std::max(P.X - at.X, 0)));
        at.X = std::max(at.X, P.X);
    };
    for (; Index < Ranges.size(); ++Index) {
        const TPoint a = ClampToText(Lines, Ranges[Index].A);
        if (a.Y > run.Last)
            break;
        const TPoint b = ClampToText(Lines, Ranges[Index].B);
        copyTo(a);
        run.Text.append(NormalizeLineBreaks(Ranges[Index].S));
        run.CaretOffset = int(run.Text.size());
        if (b.Y > at.Y) {
            at = TPoint{0, b.Y};
            line = Lines.Strings(b.Y);
        }
        at.X = std::max(at.X, b.X);
        run.Last = std::max(run.Last, b.Y);
    }
    copyTo(TPoint{int(line.size()), run.Last});
    const int start = Lines.PositionOfLine(run.First);
    run.Old = Lines.TextRange(start, Lines.PositionOfLine(run.Last) + Lines.LineLength(run.Last) - start);
    return run;
}

} // namespace

TEditDocument::TEditDocument()
    : FClock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    FLines.Add(QString());
    FLines.OnChange = [this](const TLineSplice &Splice) { LinesChanged(Splice); };
}

quint64 TEditDocument::Open(bool Records, bool Continue)
{
    if (FDepth++ == 0)
        FChange = TEditChange{0, -1, FLines.Count(), FSel, false};
    if (Records && Continue)
        FUndoList.ReopenLastGroup();
    else if (Records)
        FUndoList.BeginAddChange();
    return FUndoList.StateId();
}

void TEditDocument::Close(bool Records, quint64 State)
{
    if (Records) {
        if (FUndoList.StateId() != State)
            FUndoList.Newest()->SetAfter(FSel.Caret);
        FUndoList.EndAddChange();
    }
    if (FDepth > 1) {
        --FDepth;
        return;
    }
    // A document always has a line.
    if (FLines.Count() == 0)
        FLines.Add(QString());
    --FDepth;
    if (FChange.Changed() || FSel != FChange.Before)
        Tell(FChange);
}

void TEditDocument::LinesChanged(const TLineSplice &Splice)
{
    if (FDepth > 0) {
        Follow(FChange, Splice);
        return;
    }
    // Changed on the lines directly: the history no longer fits the text.
    FChange = TEditChange{0, -1, FLines.Count() - Splice.Added + Splice.Removed, FSel, true};
    Follow(FChange, Splice);
    if (FLines.Count() == 0) {
        ++FDepth; // the line is part of this change
        FLines.Add(QString());
        --FDepth;
    }
    FUndoList.Clear();
    FRunOpen = false;
    FSel.Clear();
    Tell(FChange);
}

void TEditDocument::Tell(const TEditChange &Change)
{
    TEditChange change = Change;
    if (change.Changed()) {
        change.First = std::min(change.First, FLines.Count() - 1);
        change.Last = std::max(std::min(change.Last, FLines.Count() - 1), change.First);
    }
    if (OnChange)
        OnChange(change);
}

void TEditDocument::SetModified(bool Value)
{
    // State ids count up from 0, so the largest one never names a state.
    FSavePoint = Value ? ~quint64(0) : FUndoList.StateId();
}

void TEditDocument::BeginGroup()
{
    FGroups.push_back(Open(true, false));
}

void TEditDocument::EndGroup()
{
    if (FGroups.empty())
        return;
    const quint64 state = FGroups.back();
    FGroups.pop_back();
    Close(true, state);
}

void TEditDocument::Select(TPoint From, TPoint To, bool Block)
{
    FSel.From = From;
    FSel.To = To;
    FSel.Caret = To;
    FSel.Selected = From != To;
    FSel.Block = FSel.Selected && Block;
}

QString TEditDocument::RangeText(TPoint A, TPoint B, bool Block) const
{
    if (!Block) {
        int len = 0, pos = 0;
        PointsToRange(FLines, A, B, len, pos);
        return FLines.TextRange(pos, len);
    }
    const int width = qMax(B.X - A.X, 0);
    QString rows;
    for (int i = qMax(A.Y, 0); i <= qMin(B.Y, FLines.Count() - 1); ++i) {
        rows.append(FLines.Strings(i).mid(qMax(A.X, 0), width).leftJustified(width, u' '));
        rows.append(u"\r\n");
    }
    return rows;
}

QString TEditDocument::SelText() const
{
    TPoint start, stop;
    return FSel.Bounds(start, stop) ? RangeText(start, stop, FSel.Block) : QString();
}

// --- Recording -------------------------------------------------------------------

void TEditDocument::Record(const QString &S, TPoint P, quint8 Flag, bool Block)
{
    FUndoList.AddChange(S, P, FSel.Caret, Flag, Block);
    // What Undo restores is the state before the whole command, whatever
    // the command did before its first record.
    FUndoList.Newest()->SetBefore(FChange.Before);
}

QString TEditDocument::PaddedLine(int Y, int X, quint8 Flag)
{
    QString line = FLines.Strings(Y);
    if (line.size() < X) {
        const QString pad = Spaces(X - int(line.size()));
        Record(pad, TPoint{int(line.size()), Y}, Flag, false);
        line += pad;
    }
    return line;
}

void TEditDocument::PadLineTo(TPoint P)
{
    if (P.Y < 0 || P.Y >= FLines.Count() || FLines.LineLength(P.Y) >= P.X)
        return;
    FLines.Put(P.Y, PaddedLine(P.Y, P.X, ufInsert));
}

void TEditDocument::TrimBlockLines(int First, int Last)
{
    for (int y = std::max(First, 0); y <= std::min(Last, FLines.Count() - 1); ++y) {
        const QString line = FLines.Strings(y);
        const QString trimmed = TrimTrailingBlanks(line);
        if (trimmed.size() == line.size())
            continue;
        Record(line.mid(trimmed.size()), TPoint{int(trimmed.size()), y}, ufInLine | ufDelete, false);
        FLines.Put(y, trimmed);
    }
}

// --- Ranges ------------------------------------------------------------------------

void TEditDocument::InsertStream(const TLineText &S, TPoint P)
{
    PadLineTo(P);
    Record(S.Text(), P, ufInsert, false);
    FSel.Caret = InsertTextAt(FLines, S, P, false);
}

void TEditDocument::InsertBlock(const TLineText &S, TPoint P)
{
    // The trimming the insert does is recorded, so that Undo brings the blanks back.
    TrimBlockLines(P.Y, P.Y + S.Rows() - 1);
    Record(S.Text(), P, ufInsert, true);
    FSel.Caret = InsertTextAt(FLines, S, P, true);
}

void TEditDocument::InsertText(const QString &S, TPoint P, bool Block)
{
    const TLineText text(S);
    if (text.IsEmpty() || !Fits(2 * text.Size() + qint64(qMax(P.X, 0)) * text.Rows()))
        return;
    TDocumentCommand command(*this);
    if (Block)
        InsertBlock(text, P);
    else
        InsertStream(text, P);
    FSel.Clear();
}

void TEditDocument::DeleteText(TPoint A, TPoint B, bool Block)
{
    const QString deleted = RangeText(A, B, Block);
    if (deleted.isEmpty())
        return;
    TDocumentCommand command(*this);
    if (Block) {
        TrimBlockLines(A.Y, B.Y);
        Record(RangeText(A, B, true), A, ufDelete, true);
    } else {
        // A stream record is replayed at its point's text position. A start
        // in virtual space is recorded at the line's end: the deletion may
        // join a longer line onto it, and the unclamped column would then
        // point into the joined text.
        Record(deleted, TPoint{qBound(0, A.X, FLines.LineLength(A.Y)), A.Y}, ufDelete, false);
    }
    DeleteTextRange(FLines, A, B, Block);
    FSel.Caret = A;
    FSel.Clear();
}

bool TEditDocument::ReplaceText(TPoint A, TPoint B, const QString &S)
{
    const TLineText text(S);
    if (!Fits(2 * text.Size() + qMax(A.X, 0)))
        return false;
    TDocumentCommand command(*this);
    DeleteText(A, B, false);
    FSel.Caret = A;
    if (!text.IsEmpty())
        InsertStream(text, A);
    FSel.Clear();
    return true;
}

bool TEditDocument::ReplaceRanges(std::span<const TRangeReplacement> Ranges)
{
    std::vector<TLineRun> runs;
    qint64 growth = 0;
    for (std::size_t i = 0; i < Ranges.size();) {
        runs.push_back(BuildRun(FLines, Ranges, i));
        growth += runs.back().Text.size() - runs.back().Old.size();
    }
    if (std::none_of(runs.begin(), runs.end(), [](const TLineRun &run) { return run.Changed(); }) || !Fits(growth))
        return false;
    TDocumentCommand command(*this);
    const int oldCount = FLines.Count();
    // From the last run up, so that each run's lines are still where they were.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        if (!run->Changed())
            continue;
        if (run->First == run->Last && !run->Text.contains(u'\n')) {
            PutLine(run->First, run->Text);
            continue;
        }
        Record(run->Old, TPoint{0, run->First}, ufDelete, false);
        Record(run->Text, TPoint{0, run->First}, ufInsert, false);
        FLines.ReplaceText(FLines.PositionOfLine(run->First), int(run->Old.size()), run->Text);
    }
    // The runs above the last one moved its lines by what they added or removed.
    const TLineRun &last = runs.back();
    const QStringView before = QStringView(last.Text).left(last.CaretOffset);
    const int shift = FLines.Count() - oldCount - (last.NewCount() - (last.Last - last.First + 1));
    FSel.Caret = TPoint{int(before.size() - before.lastIndexOf(u'\n') - 1),
                        last.First + int(before.count(u'\n')) + shift};
    FSel.Clear();
    return true;
}

bool TEditDocument::DeleteSelection()
{
    TPoint start, stop;
    if (!FSel.Bounds(start, stop))
        return false;
    DeleteText(start, stop, FSel.Block);
    // A selection of nothing but virtual space deletes nothing; it goes all the same.
    FSel.Caret = start;
    FSel.Clear();
    return true;
}

void TEditDocument::PasteBlock(const TLineText &S)
{
    // Rows below the last line would be lost; the lines they need are added first.
    const int missing = FSel.Caret.Y + S.Rows() - FLines.Count();
    if (missing > 0) {
        const int last = FLines.Count() - 1;
        const QString breaks = QStringLiteral("\r\n").repeated(missing);
        Record(breaks, TPoint{FLines.LineLength(last), last}, ufInsert, false);
        FLines.ReplaceText(FLines.TextLength() - 2, 0, TLineText(breaks));
    }
    InsertBlock(S, FSel.Caret);
}

void TEditDocument::InsertAtCaret(const QString &S, bool Block, bool Select)
{
    const TLineText text(S);
    const int rows = Block ? text.Rows() : 1;
    if (!Fits(text.Size() + qint64(qMax(FSel.Caret.X, 0)) * rows + 2 * rows))
        return;
    TDocumentCommand command(*this);
    DeleteSelection();
    if (text.IsEmpty())
        return;
    const TPoint from = FSel.Caret;
    if (Block)
        PasteBlock(text);
    else
        InsertStream(text, from);
    FSel.Clear();
    if (Select && !Block)
        this->Select(from, FSel.Caret, false);
}

// --- Single lines ------------------------------------------------------------------

void TEditDocument::InsertInLine(int X, int Y, const QString &S)
{
    if (Y < 0 || Y >= FLines.Count() || X < 0 || S.isEmpty() || !Fits(S.size() + X))
        return;
    TDocumentCommand command(*this);
    QString line = PaddedLine(Y, X, ufInLine | ufInsert);
    Record(S, TPoint{X, Y}, ufInLine | ufInsert, false);
    FLines.Put(Y, line.insert(X, S));
}

void TEditDocument::DeleteInLine(int X, int Y, int Len)
{
    if (Y < 0 || Y >= FLines.Count() || Len <= 0 || X < 0 || X >= FLines.LineLength(Y))
        return;
    TDocumentCommand command(*this);
    QString line = FLines.Strings(Y);
    Record(line.mid(X, Len), TPoint{X, Y}, ufInLine | ufDelete, false);
    FLines.Put(Y, line.remove(X, Len));
}

void TEditDocument::ReplaceLine(int Y, const QString &S)
{
    if (Y < 0 || Y >= FLines.Count() || FLines.Strings(Y) == S || !Fits(S.size()))
        return;
    TDocumentCommand command(*this);
    PutLine(Y, S);
}

void TEditDocument::PutLine(int Y, const QString &S)
{
    Record(FLines.Strings(Y), TPoint{0, Y}, ufInLine | ufReplace, false);
    FLines.Put(Y, S);
}

// --- Undo and Redo -----------------------------------------------------------------

bool TEditDocument::Undo()
{
    if (!FUndoList.CanUndo())
        return false;
    TDocumentCommand command(*this, false);
    FUndoList.Undo(FLines, FSel.Caret);
    FSel = FUndoList.GetRedoItem(FUndoList.RedoCount() - 1)->Before();
    FRunOpen = false;
    return true;
}

bool TEditDocument::Redo()
{
    if (!FUndoList.CanRedo())
        return false;
    TDocumentCommand command(*this, false);
    FUndoList.Redo(FLines, FSel.Caret);
    FSel.Caret = FUndoList.Newest()->After();
    FSel.Clear();
    FRunOpen = false;
    return true;
}
