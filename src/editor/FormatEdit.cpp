// The editing model of TFormatEdit: construction, the update protocol,
// selection and caret commands, and the whole-text commands. The view
// (geometry, painting, scrolling, caret) is in FormatEditView.cpp.
#include "FormatEdit.h"

#include "HighlighterFactory.h"

#include <QPrinter>

#include <algorithm>

TFormatEdit::TFormatEdit(QWidget *parent)
    : QAbstractScrollArea(parent),
      FFormatHighlighter(CreateFormatHighlighter(ftTxt)),
      FLines(std::make_unique<TEditList>())
{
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

    FLines->Add(QString());
    FMarks.AllocBy(FLines->Count());
    AttachLineEvents(false);
    FLines->OnLoadFromStream = [this](TEditList *) { LinesBeforeLoad(); };
    FLines->OnSaveToStream = [this](TEditList *) { LinesBeforeSave(); };

    QFont editorFont(QStringLiteral("Courier New"));
    editorFont.setPointSize(10);
    editorFont.setStyleHint(QFont::TypeWriter);
    setFont(editorFont);
    FontChanged();
}

TFormatEdit::~TFormatEdit()
{
    // The list outlives nothing that could still call back into the editor.
    FLines->OnChanging = nullptr;
    FLines->OnChange = nullptr;
    FLines->OnLoadFromStream = nullptr;
    FLines->OnSaveToStream = nullptr;
}

// --- The update protocol -----------------------------------------------------

void TFormatEdit::DetachLineEvents(bool Record)
{
    if (Record)
        LinesChanging();
    FLines->OnChanging = nullptr;
    FLines->OnChange = nullptr;
}

void TFormatEdit::AttachLineEvents(bool Notify)
{
    FLines->OnChanging = [this](TEditList *) { LinesChanging(); };
    FLines->OnChange = [this](TEditList *) { LinesChanged(); };
    if (Notify)
        LinesChanged();
}

void TFormatEdit::LinesChanging()
{
    if (!FUpdate)
        return;
    if (FOperationState == 0)
        FUndoList.AddChange(FLines->Text(), TPoint{0, 0}, FCaretPoint, ufReplace, false);
    FOperationState = 0;
}

void TFormatEdit::LinesChanged()
{
    if (FLines->Count() == 0) {
        // Adding the line raises the events again; they must not recurse.
        DetachLineEvents(false);
        FLines->Add(QString());
        AttachLineEvents(false);
    }
    if (FLines->Count() != FMarks.Count())
        FMarks.AllocBy(FLines->Count());
    RecomputeLeftFrame();
    if (OnChange)
        OnChange(this);
    if (!FUpdate)
        return;
    ClearSelection();
    FFormatHighlighter->LineOptions(*FLines, FMarks, 0, FLines->Count() - 1, true);
    // Lines longer than CharCount are kept whole (cutting them would be
    // saved and corrupt the file); the working width grows instead.
    RecomputeWorkChars();
    FUndoList.Clear();
    MakeCaretVisible();
    ResizeHandling();
}

void TFormatEdit::ResetToStart()
{
    FSelected = false;
    FSelBlock = false;
    FCaretPoint = FFromPoint = FToPoint = TPoint{0, 0};
    FLeftIndex = 0;
    FTopIndex = 0;
    FUndoList.Clear();
}

void TFormatEdit::LinesBeforeLoad()
{
    ResetToStart();
    FOperationState = 1;
}

void TFormatEdit::LinesBeforeSave()
{
    FUndoList.Clear();
}

void TFormatEdit::BeginUpdate(bool Flag)
{
    if (Flag) {
        LinesChanging();
        FUpdate = false;
    } else {
        FUpdate = false;
        LinesChanging();
        FUndoList.BeginAddChange();
    }
}

void TFormatEdit::EndUpdate(bool Flag)
{
    if (Flag) {
        FUpdate = true;
        LinesChanged();
    } else {
        FUndoList.EndAddChange();
        LinesChanged();
        FUpdate = true;
    }
}

void TFormatEdit::UpdateLineStates(int FirstLine, int LastLine, bool All)
{
    if (FFormatHighlighter->LineOptions(*FLines, FMarks, FirstLine, FLines->Count() - 1, All))
        RepaintAll();
    else
        RepaintLines(FirstLine, LastLine);
}

void TFormatEdit::RecomputeWorkChars()
{
    int longest = 0;
    for (int i = 0, count = FLines->Count(); i < count; ++i)
        longest = std::max(longest, FLines->LineLength(i));
    FLongestLine = longest;
    FWorkChars = std::max(FCharCount, FLongestLine);
}

// --- Lines and text ----------------------------------------------------------

void TFormatEdit::SetLines(const TEditList &Source)
{
    FLines->Assign(Source);
}

QString TFormatEdit::Text() const
{
    return FLines->Text();
}

void TFormatEdit::SetText(const QString &Value)
{
    // Comparing lengths first spares building the text for most changes.
    if (Value.size() == FLines->TextLength() && Value == FLines->Text())
        return;
    FLines->SetText(Value);
}

QString TFormatEdit::TextLine(int Index) const
{
    return FLines->Strings(Index);
}

bool TFormatEdit::IsTextEmpty() const
{
    return FLines->Count() == 1 && FLines->LineLength(0) == 0;
}

// --- Selection and caret ------------------------------------------------------

void TFormatEdit::FireSelectionChange()
{
    if (OnSelectionChange)
        OnSelectionChange(this);
}

void TFormatEdit::ClearSelection()
{
    FFromPoint = FCaretPoint;
    FToPoint = FCaretPoint;
    FSelected = false;
    FSelBlock = false;
    viewport()->setCursor(Qt::IBeamCursor);
}

bool TFormatEdit::GetSelBounds(TPoint &Start, TPoint &Stop) const
{
    if (!FSelected)
        return false;
    if (FSelBlock) {
        Start = TopLeftPoint(FFromPoint, FToPoint);
        Stop = BottomRightPoint(FFromPoint, FToPoint);
    } else {
        Start = FirstPoint(FFromPoint, FToPoint);
        Stop = LastPoint(FFromPoint, FToPoint);
    }
    return true;
}

TPoint TFormatEdit::BlockStart() const
{
    TPoint start = FCaretPoint, stop = FCaretPoint;
    GetSelBounds(start, stop);
    return start;
}

TPoint TFormatEdit::BlockEnd() const
{
    TPoint start = FCaretPoint, stop = FCaretPoint;
    GetSelBounds(start, stop);
    return stop;
}

void TFormatEdit::SelectBlock(TPoint FromPoint, TPoint ToPoint)
{
    const auto clamp = [this](TPoint p) {
        return TPoint{std::clamp(p.X, 0, FWorkChars), std::clamp(p.Y, 0, FLines->Count() - 1)};
    };
    FFromPoint = clamp(FromPoint);
    FToPoint = clamp(ToPoint);
    FSelected = !SamePoint(FFromPoint, FToPoint);
    FSelBlock = false;
    if (FSelected)
        FCaretPoint = FToPoint;
    MakeCaretVisible();
    UpdateScrollBars();
    FireSelectionChange();
}

void TFormatEdit::SelectAll()
{
    const int last = FLines->Count() - 1;
    SelectBlock(TPoint{0, 0}, TPoint{FLines->LineLength(last), last});
}

void TFormatEdit::SetSelPoint(TPoint Value)
{
    if (SamePoint(Value, FCaretPoint) || Value.X > FWorkChars || Value.Y > FLines->Count() - 1)
        return;
    FCaretPoint = Value;
    if (MakeCaretVisible())
        RepaintAll();
    SetScrollRanges();
    PlaceCaret();
}

int TFormatEdit::SelStart() const
{
    TPoint start, stop;
    if (GetSelBounds(start, stop))
        return PointToTextPos(*FLines, start);
    return PointToTextPos(*FLines, FCaretPoint);
}

void TFormatEdit::SetSelStart(int Value)
{
    const int length = FLines->TextLength();
    int v = std::min(Value, length);
    if (v == length)
        v -= 2;
    if (v < 0 || v > length)
        return;
    if (v > 0 && FLines->TextRange(v - 1, 1) == QLatin1String("\r"))
        v -= 1;
    TPoint a, b;
    RangeToPoints(*FLines, a, b, 0, v);
    FCaretPoint = a;
    if (MakeCaretVisible())
        RepaintAll();
    SetScrollRanges();
    PlaceCaret();
}

int TFormatEdit::SelLength() const
{
    if (!FSelected || FSelBlock)
        return 0;
    int len = 0, pos = 0;
    PointsToRange(*FLines, FirstPoint(FFromPoint, FToPoint), LastPoint(FFromPoint, FToPoint), len, pos);
    return len;
}

void TFormatEdit::SetSelLength(int Value)
{
    const int length = FLines->TextLength();
    int v = std::min(Value, length);
    if (v == length)
        v -= 2;
    const int p = PointToTextPos(*FLines, FCaretPoint);
    if (v < 0 || length - 2 - p < v)
        return;
    if (p + v > 0 && FLines->TextRange(p + v - 1, 1) == QLatin1String("\r"))
        v -= 1;
    RangeToPoints(*FLines, FFromPoint, FToPoint, v, p);
    FSelected = !SamePoint(FFromPoint, FToPoint);
    FSelBlock = false;
    RepaintAll();
    FireSelectionChange();
}

QString TFormatEdit::SelText() const
{
    TPoint start, stop;
    if (!GetSelBounds(start, stop))
        return {};
    if (!FSelBlock) {
        int len = 0, pos = 0;
        PointsToRange(*FLines, start, stop, len, pos);
        return FLines->TextRange(pos, len);
    }
    const int width = stop.X - start.X;
    QString rows;
    for (int y = start.Y; y <= stop.Y; ++y) {
        rows += FLines->Strings(y).mid(start.X, width).leftJustified(width, QLatin1Char(' '));
        rows += QLatin1String("\r\n");
    }
    return rows;
}

int TFormatEdit::PointToPos(TPoint pt) const
{
    int len = 0, pos = 0;
    PointsToRange(*FLines, pt, pt, len, pos);
    return pos;
}

TPoint TFormatEdit::PosToPoint(int pos) const
{
    TPoint a, b;
    RangeToPoints(*FLines, a, b, 0, pos);
    return a;
}

// --- Whole-text commands -------------------------------------------------------

void TFormatEdit::New()
{
    ResetToStart();
    FUpdate = false;
    DetachLineEvents(true);
    FLines->Clear();
    AttachLineEvents(true);
    FUpdate = true;
    RecomputeWorkChars();
    MakeCaretVisible();
    UpdateScrollBars();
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
    FUpdate = false;
    DetachLineEvents(false);
    const TUndoObject *newest = Forward ? FUndoList.GetRedoItem(FUndoList.RedoCount() - 1)
                                        : FUndoList.GetUndoItem(FUndoList.UndoCount() - 1);
    int first = std::max(0, newest->UndoPoint().Y);
    const int oldCount = LineCount();
    FLines->ResetTouchedLines();
    FCaretPoint = Forward ? FUndoList.Redo(*FLines, FCaretPoint) : FUndoList.Undo(*FLines, FCaretPoint);
    int touchedFirst = first, last = first;
    if (FLines->TouchedLines(touchedFirst, last))
        first = std::min(first, touchedFirst);
    RecomputeStates(first, last, oldCount);
    ClearSelection();
    MakeCaretVisible();
    UpdateScrollBars();
    AttachLineEvents(true);
    FUpdate = true;
}

bool TFormatEdit::Print(const QString &Title, QPrinter &Printer, const QString &PageWord)
{
    TPrintJob job;
    job.Title = Title;
    job.PageWord = PageWord;
    job.Lines = FLines.get();
    job.Marks = &FMarks;
    job.FontName = font().family();
    job.FontSize = font().pointSize();
    job.FontColor = FFontColor;
    return FFormatHighlighter->PrintText(Printer, job);
}
