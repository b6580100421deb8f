// The editing model of TFormatEdit: construction, selection and caret
// commands, and the whole-text commands. The view (geometry, painting,
// scrolling, caret) is in FormatEditView.cpp; what follows a change of the
// document in FormatEditCommands.cpp.
#include "FormatEdit.h"

#include "EditScrollBar.h"
#include "HighlighterFactory.h"

#include <QPrinter>

#include <algorithm>

TFormatEdit::TFormatEdit(QWidget *parent)
    : QAbstractScrollArea(parent),
      FHorzBar(new TEditScrollBar(Qt::Horizontal)),
      FVertBar(new TEditScrollBar(Qt::Vertical)),
      FFormatHighlighter(CreateFormatHighlighter(FFormatType, FTokenStyles))
{
    // The scroll area owns them from here on.
    setHorizontalScrollBar(FHorzBar);
    setVerticalScrollBar(FVertBar);
    // The viewport paints every pixel itself, so Qt neither clears it first nor fills its
    // background.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::IBeamCursor);
    // Moves without a button set the cursor shape; input methods commit text.
    viewport()->setMouseTracking(true);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SetBorderStyle(bsSingle);

    FDoc.OnChange = [this](const TEditChange &Change) { DocumentChanged(Change); };

    // The editor uses Courier New at 10 points, or any typewriter face when that font is missing;
    // FontChanged then brings the view in line with it.
    QFont editorFont(QStringLiteral("Courier New"));
    editorFont.setPointSize(10);
    editorFont.setStyleHint(QFont::TypeWriter);
    setFont(editorFont);
    FontChanged();
}

TFormatEdit::~TFormatEdit()
{
    // Nothing the document does on its way out reaches the editor.
    FDoc.OnChange = nullptr;
}

void TFormatEdit::RecomputeWorkChars()
{
    // One pass over every line: with CharCount 1024 and a line of 1500 characters, FWorkChars
    // becomes 1500 and the caret can reach that line's end.
    int longest = 0;
    for (int i = 0, count = FDoc.Lines().Count(); i < count; ++i)
        longest = std::max(longest, FDoc.Lines().LineLength(i));
    FLongestLine = longest;
    FWorkChars = std::max(FCharCount, FLongestLine);
}

// --- Lines and text ----------------------------------------------------------

QString TFormatEdit::Text() const
{
    return FDoc.Lines().Text();
}

void TFormatEdit::SetText(const QString &Value)
{
    // Comparing lengths first spares building the text for most changes.
    if (Value.size() == FDoc.Lines().TextLength() && Value == FDoc.Lines().Text())
        return;
    FDoc.Lines().SetText(Value);
}

QString TFormatEdit::TextLine(int Index) const
{
    return FDoc.Lines().Strings(Index);
}

bool TFormatEdit::IsTextEmpty() const
{
    // An empty text is exactly one line of length zero.
    return FDoc.Lines().Count() == 1 && FDoc.Lines().LineLength(0) == 0;
}

// --- Selection and caret ------------------------------------------------------

void TFormatEdit::ClearSelection()
{
    Sel().Clear();
    viewport()->setCursor(Qt::IBeamCursor);
}

bool TFormatEdit::GetSelBounds(TPoint &Start, TPoint &Stop) const
{
    return Sel().Bounds(Start, Stop);
}

TPoint TFormatEdit::BlockStart() const
{
    // Both ends start at the caret, so the caret is the result whenever GetSelBounds writes
    // neither end.
    TPoint start = Sel().Caret, stop = Sel().Caret;
    GetSelBounds(start, stop);
    return start;
}

TPoint TFormatEdit::BlockEnd() const
{
    TPoint start = Sel().Caret, stop = Sel().Caret;
    GetSelBounds(start, stop);
    return stop;
}

void TFormatEdit::SelectBlock(TPoint FromPoint, TPoint ToPoint)
{
    // With WorkChars 1024 in a text of 10 lines, the point (5000, 99) becomes (1024, 9).
    const auto clamp = [this](TPoint p) {
        return TPoint{std::clamp(p.X, 0, FWorkChars), std::clamp(p.Y, 0, FDoc.Lines().Count() - 1)};
    };
    Sel().From = clamp(FromPoint);
    Sel().To = clamp(ToPoint);
    Sel().Selected = !SamePoint(Sel().From, Sel().To);
    // This is always a stream selection; SelectColumns turns it into a block afterwards.
    Sel().Block = false;
    // Without a selection, the caret stays where it was.
    if (Sel().Selected)
        Sel().Caret = Sel().To;
    MakeCaretVisible();
    UpdateScrollBars();
    Notify();
}

void TFormatEdit::SelectColumns(TPoint FromPoint, TPoint ToPoint)
{
    SelectBlock(FromPoint, ToPoint);
    Sel().Block = Sel().Selected;
    RepaintAll();
}

void TFormatEdit::SelectAll()
{
    const int last = FDoc.Lines().Count() - 1;
    SelectBlock(TPoint{0, 0}, TPoint{FDoc.Lines().LineLength(last), last});
}

void TFormatEdit::SetSelPoint(TPoint Value)
{
    if (SamePoint(Value, Sel().Caret) || Value.X > FWorkChars || Value.Y > FDoc.Lines().Count() - 1)
        return;
    Sel().Caret = Value;
    // The whole view is painted again only when MakeCaretVisible answers true.
    if (MakeCaretVisible())
        RepaintAll();
    SetScrollRanges();
    PlaceCaret();
}

int TFormatEdit::SelStart() const
{
    TPoint start, stop;
    if (GetSelBounds(start, stop))
        return PointToTextPos(FDoc.Lines(), start);
    return PointToTextPos(FDoc.Lines(), Sel().Caret);
}

void TFormatEdit::SetSelStart(int Value)
{
    // A negative answer from PositionOnLine makes the command do nothing.
    const int v = PositionOnLine(FDoc.Lines(), Value);
    if (v < 0)
        return;
    TPoint a, b;
    RangeToPoints(FDoc.Lines(), a, b, 0, v);
    Sel().Caret = a;
    if (MakeCaretVisible())
        RepaintAll();
    SetScrollRanges();
    PlaceCaret();
}

int TFormatEdit::SelLength() const
{
    // A block selection has no stream length, so it reports 0, the same as no selection.
    if (!Sel().Selected || Sel().Block)
        return 0;
    int len = 0, pos = 0;
    PointsToRange(FDoc.Lines(), FirstPoint(Sel().From, Sel().To), LastPoint(Sel().From, Sel().To), len, pos);
    return len;
}

void TFormatEdit::SetSelLength(int Value)
{
    const int length = FDoc.Lines().TextLength();
    int v = std::min(Value, length);
    // With length 100, caret position 10 and Value 200, v becomes 98, which exceeds 100 - 2 - 10 =
    // 88, so the call changes nothing.
    if (v == length)
        v -= 2;
    const int p = PointToTextPos(FDoc.Lines(), Sel().Caret);
    if (v < 0 || length - 2 - p < v)
        return;
    // PositionOnLine snaps the end to a position on a line, and v becomes its distance from p.
    v = PositionOnLine(FDoc.Lines(), p + v) - p;
    RangeToPoints(FDoc.Lines(), Sel().From, Sel().To, v, p);
    Sel().Selected = !SamePoint(Sel().From, Sel().To);
    Sel().Block = false;
    RepaintAll();
    Notify();
}

QString TFormatEdit::SelText() const
{
    return FDoc.SelText();
}

int TFormatEdit::PointToPos(TPoint pt) const
{
    int len = 0, pos = 0;
    PointsToRange(FDoc.Lines(), pt, pt, len, pos);
    return pos;
}

TPoint TFormatEdit::PosToPoint(int pos) const
{
    TPoint a, b;
    RangeToPoints(FDoc.Lines(), a, b, 0, pos);
    return a;
}

// --- Whole-text commands -------------------------------------------------------

void TFormatEdit::New()
{
    // These are reset before the lines are cleared, so the change that Clear sets off finds no
    // selection and a view at the top-left.
    Sel() = TSelection();
    FLeftIndex = 0;
    FTopIndex = 0;
    // The document's change brings the one empty line, an empty undo
    // history and the view.
    FDoc.Lines().Clear();
}

void TFormatEdit::Undo()
{
    if (CanUndo())
        Replay(false);
}

void TFormatEdit::Redo()
{
    if (CanRedo())
        Replay(true);
}

void TFormatEdit::Replay(bool Forward)
{
    if (Forward)
        FDoc.Redo();
    else
        FDoc.Undo();
}

bool TFormatEdit::Print(const QString &Title, QPrinter &Printer, const QString &PageWord)
{
    // The job points at the document's lines and line bits instead of copying them; they only need
    // to last through the PrintText call.
    TPrintJob job;
    job.Title = Title;
    job.PageWord = PageWord;
    job.Lines = &FDoc.Lines();
    job.LineBits = &FDoc.LineBits();
    job.FontName = font().family();
    job.FontSize = font().pointSize();
    job.FontColor = FFontColor;
    return FFormatHighlighter->PrintText(Printer, job);
}
