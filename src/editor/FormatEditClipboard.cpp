// Drag-and-drop of the selection and the clipboard of TFormatEdit. The
// clipboard carries plain text and, beside it, a record that tells a paste
// whether the text was copied as a block.
#include "FormatEdit.h"

#include "BlockClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace {

int CountRows(const QString &T)
{
    QStringList rows;
    SplitText(T, QStringLiteral("\r\n"), rows);
    return int(rows.size());
}

} // namespace

void TFormatEdit::PasteBlock(const QString &T)
{
    // Rows below the last line would be lost; the lines they need are added
    // first, in the same undo group.
    const int rows = CountRows(T);
    const int missing = FCaretPoint.Y + rows - LineCount();
    if (missing > 0) {
        const int last = LineCount() - 1;
        QString breaks;
        for (int i = 0; i < missing; ++i)
            breaks += QLatin1String("\r\n");
        FUndoList.AddChange(breaks, TPoint{FLines->LineLength(last), last}, FCaretPoint, ufInsert, false);
        FLines->ReplaceText(FLines->TextLength() - 2, 0, breaks);
    }
    TrimBlockLines(FCaretPoint.Y, FCaretPoint.Y + rows - 1);
    FUndoList.AddChange(T, FCaretPoint, FCaretPoint, ufInsert, true);
    FUndoList.EndAddChange();
    InsertTextAt(*FLines, T, FFromPoint, true, FCaretPoint, FToPoint);
    GrowWorkChars(FFromPoint.Y, FToPoint.Y);
}

// --- Drag and drop of the selection ---------------------------------------------------

bool TFormatEdit::SelectionDropRange(TPoint &cp, TPoint &start, TPoint &stop) const
{
    if (FReadOnly || !FSelected || FSelBlock)
        return false;
    cp = TPoint{std::clamp(cp.X, 0, FWorkChars), std::clamp(cp.Y, 0, LineCount() - 1)};
    // Ends in virtual space stand for their line ends; padding the drop line
    // must not add spaces to the selected text.
    const auto atLine = [this](TPoint p) { return TPoint{std::min(p.X, FLines->LineLength(p.Y)), p.Y}; };
    start = atLine(FirstPoint(FFromPoint, FToPoint));
    stop = atLine(LastPoint(FFromPoint, FToPoint));
    return !PointInRange(start, stop, cp);
}

void TFormatEdit::CopySelText(TPoint cp)
{
    TPoint start, stop;
    if (!SelectionDropRange(cp, start, stop))
        return;
    FUpdate = false;
    FCaretPoint = cp;
    FFromPoint = start;
    FToPoint = stop;
    const QString text = SelText();
    FUndoList.BeginAddChange();
    PadLineTo(cp);
    const int c = PointToTextPos(*FLines, FCaretPoint);
    int n = 0, s = 0;
    PointsToRange(*FLines, FFromPoint, FToPoint, n, s);
    if (c < s || c > s + n) {
        const int oldCount = LineCount();
        FUndoList.AddChange(text, FCaretPoint, FCaretPoint, ufInsert, false);
        InsertTextAt(*FLines, text, FFromPoint, false, FCaretPoint, FToPoint);
        GrowWorkChars(FFromPoint.Y, FToPoint.Y);
        FSelected = !SamePoint(FFromPoint, FToPoint);
        RecomputeStates(FFromPoint.Y, FToPoint.Y, oldCount);
        MakeCaretVisible();
        UpdateScrollBars();
        FireSelectionChange();
    }
    FUndoList.EndAddChange();
    FUpdate = true;
}

void TFormatEdit::MoveSelText(TPoint cp)
{
    TPoint start, stop;
    if (!SelectionDropRange(cp, start, stop))
        return;
    FUpdate = false;
    DetachLineEvents(true);
    FCaretPoint = cp;
    FFromPoint = start;
    FToPoint = stop;
    const QString text = SelText();
    const int oldCount = LineCount();
    FUndoList.BeginAddChange();
    PadLineTo(cp);
    const int c = PointToTextPos(*FLines, FCaretPoint);
    int n = 0, s = 0;
    PointsToRange(*FLines, FFromPoint, FToPoint, n, s);
    if (c < s || c > s + n) {
        FUndoList.AddChange(text, FFromPoint, FCaretPoint, ufDelete, false);
        TPoint removed;
        DeleteTextRange(*FLines, FFromPoint, FToPoint, false, removed);
        if (c > s + n)
            FCaretPoint = PosToPoint(c - int(text.size()));
        FUndoList.AddChange(text, FCaretPoint, FCaretPoint, ufInsert, false);
        TPoint insertAt = FCaretPoint;
        InsertTextAt(*FLines, text, FFromPoint, false, insertAt, FToPoint);
        GrowWorkChars(FFromPoint.Y, FToPoint.Y);
        FSelected = !SamePoint(FFromPoint, FToPoint);
        RecomputeStates(std::min(start.Y, FFromPoint.Y), std::max(stop.Y, FToPoint.Y), oldCount);
        MakeCaretVisible();
        UpdateScrollBars();
        FireSelectionChange();
    }
    FUndoList.EndAddChange();
    AttachLineEvents(true);
    FUpdate = true;
}

// --- The clipboard ------------------------------------------------------------------

void TFormatEdit::CopyToClipBoard()
{
    if (!FSelected)
        return;
    const QString text = SelText();
    auto *mime = new QMimeData;
    // Other programs on this platform expect LF line breaks in plain text;
    // the private record keeps the text exactly as copied.
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    mime->setText(plain);
    BlockClipboard::SetClipboardBlock(*mime, FSelBlock, text);
    QGuiApplication::clipboard()->setMimeData(mime);
}

void TFormatEdit::CutToClipBoard()
{
    CopyToClipBoard();
    DeleteSelText();
}

void TFormatEdit::PasteFromClipBoard()
{
    if (FReadOnly)
        return;
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    if (!mime || !mime->hasText())
        return;
    const QString text = NormalizeLineBreaks(mime->text());
    if (text.isEmpty())
        return;
    // The record counts only while it describes the plain text: a newer copy
    // by another program is pasted as a stream.
    bool block = false;
    QString recorded;
    if (!BlockClipboard::GetClipboardBlock(mime, block, recorded) || NormalizeLineBreaks(recorded) != text)
        block = false;
    FUndoList.BeginAddChange();
    if (FSelected)
        DeleteSelText();
    FUpdate = false;
    const int oldCount = LineCount();
    const int first = FCaretPoint.Y;
    if (block)
        PasteBlock(text);
    else
        InsertStreamAtCaret(text);
    FFromPoint = FCaretPoint;
    FToPoint = FCaretPoint;
    FSelected = false;
    FSelBlock = false;
    RecomputeStates(first, FCaretPoint.Y, oldCount);
    MakeCaretVisible();
    UpdateScrollBars();
    FUpdate = true;
}
