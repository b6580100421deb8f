// Drag-and-drop of the selection and the clipboard of TFormatEdit. The
// clipboard carries plain text and, beside it, a record that tells a paste
// whether the text was copied as a block.
#include "FormatEdit.h"

#include "BlockClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

// --- Drag and drop of the selection ---------------------------------------------------

bool TFormatEdit::SelectionDropRange(TPoint &cp, TPoint &start, TPoint &stop) const
{
    if (FReadOnly || !Sel().Selected || Sel().Block)
        return false;
    cp = TPoint{std::clamp(cp.X, 0, FWorkChars), std::clamp(cp.Y, 0, LineCount() - 1)};
    // Ends in virtual space stand for their line ends; padding the drop line
    // must not add spaces to the selected text.
    const auto atLine = [this](TPoint p) { return TPoint{std::min(p.X, FDoc.Lines().LineLength(p.Y)), p.Y}; };
    start = atLine(FirstPoint(Sel().From, Sel().To));
    stop = atLine(LastPoint(Sel().From, Sel().To));
    return !PointInRange(start, stop, cp);
}

void TFormatEdit::CopySelText(TPoint cp)
{
    TPoint start, stop;
    if (!SelectionDropRange(cp, start, stop))
        return;
    const TUndoGroup group(FDoc);
    FDoc.InsertText(FDoc.RangeText(start, stop, false), cp, false);
    FDoc.Select(cp, Sel().Caret, false);
}

void TFormatEdit::MoveSelText(TPoint cp)
{
    TPoint start, stop;
    if (!SelectionDropRange(cp, start, stop))
        return;
    // One undo step: the text leaves its place and arrives at the drop point.
    const TUndoGroup group(FDoc);
    const QString text = FDoc.RangeText(start, stop, false);
    FDoc.DeleteText(start, stop, false);
    // A drop point behind the selection moved with the text after it.
    if (cp.Y == stop.Y && cp.X > stop.X)
        cp = TPoint{start.X + cp.X - stop.X, start.Y};
    else if (cp.Y > stop.Y)
        cp.Y -= stop.Y - start.Y;
    FDoc.InsertText(text, cp, false);
    // The moved text stays selected, the caret at its start.
    FDoc.Select(cp, Sel().Caret, false);
    Sel().Caret = cp;
}

// --- The clipboard ------------------------------------------------------------------

void TFormatEdit::CopyToClipBoard()
{
    if (!Sel().Selected)
        return;
    const QString text = SelText();
    auto *mime = new QMimeData;
    // Other programs on this platform expect LF line breaks in plain text;
    // the private record keeps the text exactly as copied.
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    mime->setText(plain);
    BlockClipboard::SetClipboardBlock(*mime, Sel().Block, text);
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
    const QString text = mime->text();
    if (text.isEmpty())
        return;
    // The record counts only while it describes the plain text: a newer copy
    // by another program is pasted as a stream.
    bool block = false;
    QString recorded;
    if (!BlockClipboard::GetClipboardBlock(mime, block, recorded) || !SameLines(recorded, text))
        block = false;
    // The document takes the text apart at its line breaks, once.
    FDoc.InsertAtCaret(text, block);
}
