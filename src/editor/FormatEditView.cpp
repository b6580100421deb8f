// The visible side of TFormatEdit: the character cell, what part of the
// text is in view, the scroll bars, painting rows through the highlighter,
// the gutter and the caret.
#include "FormatEdit.h"

#include "EditScrollBar.h"
#include "HighlighterFactory.h"
#include "StringHelpers.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVarLengthArray>
#include <QStyleHints>
#include <QWheelEvent>

#include <algorithm>

// --- Properties that change the look ------------------------------------------

void TFormatEdit::SetFormatType(TFormatType Value)
{
    // Setting the same type again returns at once, so the line states are not recomputed and
    // nothing is repainted for nothing.
    if (Value == FFormatType)
        return;
    FFormatType = Value;
    FFormatHighlighter = CreateFormatHighlighter(Value, FTokenStyles);
    // The old highlighter's states mean nothing to the new one: every line
    // starts over from the bits a fresh load gives it, marks kept.
    TIntegerList &bits = FDoc.LineBits();
    for (int i = 0; i < bits.Count(); ++i)
        bits.SetValue(i, SetBit(bits.GetValue(i) & ~LineBit::StateMask, LineBit::ContinuedBit, false));
    // The new highlighter recomputes the states of every line, from 0 to the last, before the
    // repaint uses them.
    FFormatHighlighter->RecomputeLineStates(FDoc.Lines(), bits, 0, FDoc.Lines().Count() - 1, true);
    RepaintAll();
}

void TFormatEdit::SetTokenStyles(const TPasTokenStyles &Value)
{
    // Equal styles return early; only a real change builds a new highlighter and repaints.
    if (Value == FTokenStyles)
        return;
    FTokenStyles = Value;
    // A highlighter of the same type: the line states stay valid.
    FFormatHighlighter = CreateFormatHighlighter(FFormatType, FTokenStyles);
    RepaintAll();
}

void TFormatEdit::SetBorderStyle(TBorderStyle Value)
{
    FBorderStyle = Value;
    // bsSingle gives a sunken styled panel; every other style gets no frame.
    setFrameStyle(Value == bsSingle ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
}

void TFormatEdit::SetColor(TColor Value)
{
    FColor = Value;
    RepaintAll();
}

void TFormatEdit::SetFontColor(TColor Value)
{
    FFontColor = Value;
    RepaintAll();
}

void TFormatEdit::SetSelectColor(TColor Value)
{
    FSelectColor = Value;
    RepaintAll();
}

void TFormatEdit::SetSelectFontColor(TColor Value)
{
    FSelectFontColor = Value;
    RepaintAll();
}

void TFormatEdit::SetMarkColor(TColor Value)
{
    FMarkColor = Value;
    RepaintAll();
}

void TFormatEdit::SetMarkLineColor(TColor Value)
{
    FMarkLineColor = Value;
    RepaintAll();
}

void TFormatEdit::SetMarkStyle(TMarkStyle Value)
{
    FMarkStyle = Value;
    RepaintAll();
}

void TFormatEdit::SetEditChars(int Value)
{
    // FEditChars is the column where PaintLine draws the margin line, so a new value needs a full
    // repaint.
    FEditChars = Value;
    RepaintAll();
}

void TFormatEdit::SetReadOnly(bool Value)
{
    FReadOnly = Value;
    RepaintAll();
}

void TFormatEdit::SetShowLineNumbers(bool Value)
{
    FShowLineNumbers = Value;
    // Line numbers change the gutter's width, so FLeftFrame is computed first and ResizeHandling
    // then derives the text columns from it.
    RecomputeLeftFrame();
    ResizeHandling();
}

void TFormatEdit::SetCharCount(int Value)
{
    // There are at least 1024 working columns, and the scroll extent FWorkChars also covers the
    // longest line: Value 500 with a 3000-character line gives FCharCount 1024 and FWorkChars
    // 3000.
    FCharCount = std::max(1024, Value);
    FWorkChars = std::max(FCharCount, FLongestLine);
    ResizeHandling();
}

void TFormatEdit::RecomputeLeftFrame()
{
    if (!FShowLineNumbers) {
        FLeftFrame = MarkWidth;
        return;
    }
    // Half a character and the separator line between the numbers and the text.
    const QFontMetrics metrics(font());
    // With LineNumbersRight at 60 and an 8-pixel 'W', the text starts at 60 + 4 + 3 = 67 pixels.
    FLeftFrame = LineNumbersRight(metrics) + metrics.horizontalAdvance(QLatin1Char('W')) / 2 + 3;
}

int TFormatEdit::LineNumbersRight(const QFontMetrics &Metrics) const
{
    // The largest number is LineCount() itself, so the gutter widens when the count gains a digit,
    // for example going from 999 to 1000 lines.
    return MarkWidth + 5 + Metrics.horizontalAdvance(QString::number(LineCount()));
}

QColor TFormatEdit::GutterColor() const
{
    // The editor's background a little towards its text colour: the gutter
    // stands apart from the text and its numbers stay readable whatever the
    // desktop's palette.
    const QColor back = ColorFromTColor(FColor);
    const QColor ink = ColorFromTColor(FFontColor);
    // Integer mix, 6% of the way to the ink: a white background with black ink gives 255 + (0 -
    // 255) * 6 / 100 = 240 per channel.
    const auto mix = [](int Back, int Ink) { return Back + (Ink - Back) * 6 / 100; };
    return QColor(mix(back.red(), ink.red()), mix(back.green(), ink.green()), mix(back.blue(), ink.blue()));
}

// --- Geometry ----------------------------------------------------------------------

int TFormatEdit::MaxLeftIndex() const
{
    // This is the last possible first-visible column, 0 while everything fits: 1024 working
    // columns with 100 shown gives 924.
    return std::max(0, FWorkChars - FShowChars);
}

int TFormatEdit::MaxTopIndex() const
{
    return std::max(0, LineCount() - FShowItems);
}

void TFormatEdit::ResizeHandling()
{
    const QFontMetrics metrics(font());
    // The width of 'W' is the cell width for every character, which the fixed-pitch font that
    // FontChanged enforces makes true. max(1, ...) keeps the division below from dividing by zero.
    FCharWidth = std::max(1, metrics.horizontalAdvance(QLatin1Char('W')));
    FItemHeight = metrics.height() + 2;
    FShowChars = std::max(0, (viewport()->width() - FLeftFrame) / FCharWidth);
    // Only whole rows count here, although painting covers FShowItems + 1 rows to include the
    // partly shown last one.
    FShowItems = viewport()->height() / FItemHeight;
    // After the view grows, the first column and line are pulled back so the last page stays full.
    // The >= tests keep them from going negative when everything fits.
    if (FWorkChars >= FShowChars && FLeftIndex > FWorkChars - FShowChars)
        FLeftIndex = FWorkChars - FShowChars;
    if (LineCount() >= FShowItems && FTopIndex > LineCount() - FShowItems)
        FTopIndex = LineCount() - FShowItems;
    UpdateScrollBars();
}

void TFormatEdit::FontChanged()
{
    // setFont below raises another FontChange event that comes back here; the flag makes that
    // nested call return at once.
    if (FFontChanging)
        return;
    FFontChanging = true;
    QFont changed = font();
    // A proportional font is replaced by a 10-point fixed-pitch typewriter font, because the
    // column arithmetic assumes equal character widths.
    if (!QFontInfo(changed).fixedPitch()) {
        changed = QFont(QStringLiteral("Courier New"));
        changed.setStyleHint(QFont::TypeWriter);
        changed.setPointSize(10);
    }
    // Any size outside 8 to 24 points falls back to 10; a 30-point font becomes 10.
    if (changed.pointSize() < 8 || changed.pointSize() > 24)
        changed.setPointSize(10);
    if (changed != font())
        setFont(changed);
    viewport()->setFont(changed);
    FFontChanging = false;
    // The gutter width and the cell size are computed only after the guard is cleared, from the
    // final font.
    RecomputeLeftFrame();
    ResizeHandling();
    // Fewer rows and columns fit a larger font: the caret may have left the view.
    FollowCaret(RepaintNone);
}

bool TFormatEdit::MakeCaretVisible()
{
    const int oldLeft = FLeftIndex;
    const int oldTop = FTopIndex;
    // The caret is clamped into the working columns and the lines first, so the view is computed
    // for a caret that exists.
    Sel().Caret.X = std::min(Sel().Caret.X, FWorkChars);
    Sel().Caret.Y = std::min(Sel().Caret.Y, LineCount() - 1);
    // A caret right of the last shown column puts it in the last column: with 80 shown columns and
    // caret X 100, FLeftIndex becomes 21.
    if (FLeftIndex >= Sel().Caret.X)
        FLeftIndex = Sel().Caret.X;
    else if (FLeftIndex + FShowChars - 1 < Sel().Caret.X)
        FLeftIndex = Sel().Caret.X - FShowChars + 1;
    if (FTopIndex >= Sel().Caret.Y)
        FTopIndex = Sel().Caret.Y;
    else if (FTopIndex + FShowItems - 1 < Sel().Caret.Y)
        FTopIndex = Sel().Caret.Y - FShowItems + 1;
    if (FWorkChars >= FShowChars && FLeftIndex > FWorkChars - FShowChars)
        FLeftIndex = FWorkChars - FShowChars;
    if (LineCount() >= FShowItems && FTopIndex > LineCount() - FShowItems)
        FTopIndex = LineCount() - FShowItems;
    FLeftIndex = std::max(0, FLeftIndex);
    FTopIndex = std::max(0, FTopIndex);
    // True when either index moved.
    return FLeftIndex != oldLeft || FTopIndex != oldTop;
}

void TFormatEdit::ShowLineCentred(int Line, int Top)
{
    const bool wasShown = Line >= Top && Line < Top + FShowItems;
    ScrollVertically(wasShown ? Top : Line - (FShowItems - 1) / 2);
}

void TFormatEdit::UpdateScrollBars()
{
    const qint64 clientWidth = viewport()->width();
    const qint64 clientHeight = viewport()->height();
    // qint64 keeps the pixel extent from overflowing int. When every column or every line fits,
    // the view snaps back to the start.
    if (clientWidth >= qint64(FWorkChars) * FCharWidth)
        FLeftIndex = 0;
    if (clientHeight >= qint64(LineCount()) * FItemHeight)
        FTopIndex = 0;
    RepaintAll();
    SetScrollRanges();
    PlaceCaret();
}

void TFormatEdit::SetScrollRanges()
{
    // Qt's bars carry 32-bit positions, so the ranges are exact; the maximum
    // is the last first-visible index, so the thumb at the end shows the
    // last page.
    SyncScrollBars();
}

void TFormatEdit::SyncScrollBars()
{
    // While the flag is set, scrollContentsBy returns at once, so bar changes made by Sync do not
    // scroll the view a second time.
    FSyncingScrollBars = true;
    // The page step is at least 1 even when no full column or row fits.
    FHorzBar->Sync(MaxLeftIndex(), std::max(1, FShowChars), FLeftIndex);
    FVertBar->Sync(MaxTopIndex(), std::max(1, FShowItems), FTopIndex);
    FSyncingScrollBars = false;
}

// --- Scrolling -------------------------------------------------------------------

void TFormatEdit::scrollContentsBy(int, int)
{
    if (FSyncingScrollBars)
        return;
    // Both bars are read back; the one that did not move returns early because its value equals
    // the current index.
    ScrollHorizontally(horizontalScrollBar()->value());
    ScrollVertically(verticalScrollBar()->value());
}

void TFormatEdit::wheelEvent(QWheelEvent *event)
{
    // Three lines a notch whatever the desktop's setting; fine-grained wheels
    // add up to notches.
    FWheelRemainder += event->angleDelta().y();
    // 120 units make one notch. Three events of 40 add up to one notch, which moves the view up 3
    // lines; -200 gives -1 notch and keeps -80 for the next event.
    const int notches = FWheelRemainder / 120;
    FWheelRemainder -= notches * 120;
    if (notches != 0)
        ScrollVertically(FTopIndex - 3 * notches);
    // The event is accepted even when no notch is complete, so it does not pass on to a parent.
    event->accept();
}

void TFormatEdit::ScrollHorizontally(int NewValue)
{
    NewValue = std::clamp(NewValue, 0, MaxLeftIndex());
    if (NewValue == FLeftIndex)
        return;
    // A positive dx moves the pixels right: going from column 10 to 7 with 8-pixel cells gives dx
    // 24.
    const int dx = (FLeftIndex - NewValue) * FCharWidth;
    // The caret is removed before the pixels move, so the scroll cannot carry a copy of it.
    StopCaret();
    FLeftIndex = NewValue;
    const QRect textArea(FLeftFrame, 0, std::max(0, viewport()->width() - FLeftFrame), viewport()->height());
    // Only the text area scrolls sideways while the gutter stays. A shift as wide as the area
    // leaves nothing to reuse, so the whole area is repainted instead.
    if (std::abs(dx) < textArea.width())
        viewport()->scroll(dx, 0, textArea);
    else
        viewport()->update(textArea);
    SetScrollRanges();
    PlaceCaret();
}

void TFormatEdit::ScrollVertically(int NewValue)
{
    NewValue = std::clamp(NewValue, 0, MaxTopIndex());
    if (NewValue == FTopIndex)
        return;
    // Rows scroll over the whole viewport, because gutter rows move with their lines.
    const int dy = (FTopIndex - NewValue) * FItemHeight;
    StopCaret();
    FTopIndex = NewValue;
    if (std::abs(dy) < viewport()->height())
        viewport()->scroll(0, dy);
    else
        viewport()->update();
    SetScrollRanges();
    PlaceCaret();
}

// --- Caret --------------------------------------------------------------------------

QRect TFormatEdit::CaretRect() const
{
    int x = (Sel().Caret.X - FLeftIndex) * FCharWidth + FLeftFrame;
    // A caret left of the first shown column goes to x -5, outside the viewport, rather than over
    // the gutter.
    if (x < FLeftFrame)
        x = -5;
    const int y = (Sel().Caret.Y - FTopIndex) * FItemHeight;
    return QRect(x, y, 2, FItemHeight);
}

void TFormatEdit::PlaceCaret()
{
    Sel().Caret.Y = std::clamp(Sel().Caret.Y, 0, LineCount() - 1);
    Sel().Caret.X = std::clamp(Sel().Caret.X, 0, FWorkChars);
    if (hasFocus())
        StartCaretBlink();
    Notify();
}

void TFormatEdit::StartCaretBlink()
{
    UpdateCaretRect();
    FCaretShown = true;
    viewport()->update(FCaretRect);
    // Each timer tick flips FCaretShown, so one on-and-off cycle takes the whole flash time. A
    // flash time of 0 or less stops the timer, and the caret stays shown.
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (flash > 0)
        FCaretTimer.start(flash / 2, this);
    else
        FCaretTimer.stop();
}

void TFormatEdit::StopCaret()
{
    // Stopping the timer first keeps a pending tick from showing the caret again.
    FCaretTimer.stop();
    if (FCaretShown) {
        FCaretShown = false;
        viewport()->update(FCaretRect);
    }
}

void TFormatEdit::UpdateCaretRect()
{
    const QRect next = CaretRect();
    if (next != FCaretRect) {
        // A caret that StopCaret took away left nothing there to paint over.
        if (FCaretShown)
            viewport()->update(FCaretRect);
        FCaretRect = next;
    }
}

void TFormatEdit::timerEvent(QTimerEvent *event)
{
    // One handler serves the auto-scroll timer, the blink timer and the base class's timers.
    if (event->timerId() == FAutoScrollTimer.timerId()) {
        AutoScrollTick();
        return;
    }
    if (event->timerId() != FCaretTimer.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    FCaretShown = !FCaretShown;
    viewport()->update(FCaretRect);
}

void TFormatEdit::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    PlaceCaret();
}

void TFormatEdit::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    StopCaret();
}

void TFormatEdit::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    ResizeHandling();
}

void TFormatEdit::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FontChanged();
}

// --- Painting -----------------------------------------------------------------------

void TFormatEdit::RepaintAll()
{
    viewport()->update();
}

QRect TFormatEdit::RowRect(int Index) const
{
    // Index is a line of the document; lines above FTopIndex give a negative y.
    return QRect(0, (Index - FTopIndex) * FItemHeight, viewport()->width(), FItemHeight);
}

void TFormatEdit::RepaintLines(int First, int Last)
{
    // Lines are clipped to the rows that can be on screen, the partly shown last row included; if
    // none remain, nothing is marked.
    First = std::max(First, FTopIndex);
    Last = std::min(Last, FTopIndex + FShowItems);
    if (Last < First)
        return;
    const QRect rows = RowRect(First).united(RowRect(Last));
    // Only the part right of the gutter is marked; RepaintGutterLines marks the gutter part.
    viewport()->update(rows.adjusted(FLeftFrame, 0, 0, 0));
}

void TFormatEdit::RepaintGutterLines(int First, int Last)
{
    First = std::max(First, FTopIndex);
    Last = std::min(Last, FTopIndex + FShowItems);
    if (Last < First)
        return;
    const QRect rows = RowRect(First).united(RowRect(Last));
    viewport()->update(QRect(0, rows.top(), FLeftFrame, rows.height()));
}

TColor TFormatEdit::BackgroundOf(int Index) const
{
    // A line with the marked-line bit gets FMarkLineColor. Lines past the bits list get the normal
    // background.
    return Index < FDoc.LineBits().Count() && GetBit(FDoc.LineBits().GetValue(Index), LineBit::MarkLineBit)
             ? FMarkLineColor
             : FColor;
}

void TFormatEdit::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.setFont(font());
    // Each row the region reaches is painted once, its gutter and its text
    // only where the region reaches them: after rows were moved, the region
    // is a few rows far apart.
    enum : quint8 { Gutter = 1, Text = 2 };
    // One flag byte per row, FShowItems + 1 rows in all; up to 128 rows stay on the stack.
    QVarLengthArray<quint8, 128> parts(FShowItems + 1, 0);
    for (const QRect &rect : event->region()) {
        // A rectangle reaching left of FLeftFrame needs the gutter, and one reaching FLeftFrame or
        // beyond needs the text. With 16-pixel rows, a rectangle from y 40 to 79 covers rows 2 to
        // 4.
        const quint8 part = (rect.left() < FLeftFrame ? Gutter : 0) | (rect.right() >= FLeftFrame ? Text : 0);
        for (int row = std::max(rect.top() / FItemHeight, 0); row <= std::min(rect.bottom() / FItemHeight, FShowItems); ++row)
            parts[row] |= part;
    }
    for (int row = 0; row <= FShowItems; ++row) {
        if (parts[row] & Gutter)
            PaintGutter(painter, FTopIndex + row, true);
        if (parts[row] & Text)
            PaintLine(painter, FTopIndex + row);
    }
    const QRect clip = event->rect();
    // The caret is painted last, on top of the rows. White in difference mode inverts the pixels
    // under it, so it shows on any background.
    if (FCaretShown && hasFocus() && FCaretRect.intersects(clip)) {
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        painter.fillRect(FCaretRect, Qt::white);
    }
}

void TFormatEdit::PaintLine(QPainter &Painter, int Index)
{
    if (Index < 0 || Index < FTopIndex || Index > FTopIndex + FShowItems)
        return;
    const QRect row = RowRect(Index);
    const QRect rect(FLeftFrame, row.top(), std::max(0, row.width() - FLeftFrame), FItemHeight);
    const TColor background = BackgroundOf(Index);
    if (Index < LineCount()) {
        // Control characters become spaces, so each character still takes exactly one cell.
        const QString text = ControlCharsToSpaces(FDoc.Lines().Strings(Index));
        const qint32 bits = FDoc.LineBits().GetValue(Index);
        TLinePaint args;
        args.Canvas = &Painter;
        args.Color = background;
        args.FontColor = FFontColor;
        args.CharWidth = FCharWidth;
        args.ItemHeight = FItemHeight;
        args.Rect = rect;
        args.FirstColumn = FLeftIndex;
        args.Text = text;
        args.LineBits = GetBit(bits, LineBit::ContinuedBit) ? bits : 0;
        TPoint start, stop;
        // Selection columns are made relative to the first shown column. A one-line selection is
        // selWithin; a longer one is marked as first, last or middle line.
        if (GetSelBounds(start, stop) && start.Y <= Index && Index <= stop.Y) {
            TLineSelection sel;
            sel.SelColor = FSelectColor;
            sel.SelFontColor = FSelectFontColor;
            sel.SelFromX = start.X - FLeftIndex;
            sel.SelToX = stop.X - FLeftIndex;
            sel.SelFlags = start.Y == stop.Y ? selWithin : Index == start.Y ? selFirst : Index == stop.Y ? selLast : selMiddle;
            sel.SelBlock = Sel().Block;
            FFormatHighlighter->DrawSelText(args, sel);
        } else {
            FFormatHighlighter->DrawText(args);
        }
    } else {
        Painter.fillRect(rect, ColorFromTColor(background));
    }
    // The margin line sits at column FEditChars. With FEditChars 80, FLeftIndex 10, 8-pixel cells
    // and a 40-pixel gutter it falls at x 600, and it is drawn only while inside the row.
    const int margin = (FEditChars - FLeftIndex) * FCharWidth + FLeftFrame;
    if (margin >= FLeftFrame && margin <= row.right() + 1) {
        Painter.setPen(GutterColor());
        Painter.drawLine(margin, row.top(), margin, row.top() + FItemHeight - 1);
    }
}

void TFormatEdit::PaintGutter(QPainter &Painter, int Index, bool Erase)
{
    if (Index < 0 || Index < FTopIndex || Index > FTopIndex + FShowItems)
        return;
    const int top = (Index - FTopIndex) * FItemHeight;
    const QColor face = GutterColor();
    // Rows with a line get a mark and a right-aligned number; rows past the text get a plain face
    // across the whole gutter.
    if (Index < FDoc.LineBits().Count() && Index < LineCount()) {
        if (Erase)
            Painter.fillRect(QRect(0, top, MarkWidth, FItemHeight), face);
        if (GetBit(FDoc.LineBits().GetValue(Index), LineBit::MarkBit))
            PaintMark(Painter, top);
        if (FShowLineNumbers) {
            const QFontMetrics metrics(font());
            const QString number = QString::number(Index + 1);
            const int right = LineNumbersRight(metrics);
            Painter.fillRect(QRect(MarkWidth, top, std::max(0, FLeftFrame - MarkWidth), FItemHeight), face);
            Painter.setPen(ColorFromTColor(FFontColor));
            Painter.drawText(right - metrics.horizontalAdvance(number), top + metrics.ascent(), number);
        }
    } else {
        Painter.fillRect(QRect(0, top, FLeftFrame, FItemHeight), face);
    }
    Painter.setPen(ColorFromTColor(FColor));
    // The separator runs two pixels left of the text, in the background colour, on every gutter
    // row.
    Painter.drawLine(FLeftFrame - 2, top, FLeftFrame - 2, top + FItemHeight - 1);
}

// An unmarked line shows the gutter's face only, which is there already.
void TFormatEdit::PaintMark(QPainter &Painter, int Top)
{
    Painter.setBrush(ColorFromTColor(FMarkColor));
    Painter.setPen(QColor(Qt::black));
    // Antialiasing is on for the ellipse and triangle only, so the rectangle keeps sharp edges; it
    // is switched off again at the end.
    Painter.setRenderHint(QPainter::Antialiasing, FMarkStyle != msRectangle);
    const int x0 = 5;
    // An 8-pixel shape is centred in the row: an 18-pixel row gives y0 = top + 5.
    const int y0 = (FItemHeight - 8) / 2 + Top;
    switch (FMarkStyle) {
    case msEllipse:
        Painter.drawEllipse(QRect(x0, y0, 7, 7));
        break;
    case msRectangle:
        Painter.drawRect(QRect(x0, y0, 6, 6));
        break;
    case msTriangle: {
        const QPoint corners[3] = {QPoint(7, y0), QPoint(11, y0 + 4), QPoint(7, y0 + 8)};
        Painter.drawPolygon(corners, 3);
        break;
    }
    }
    Painter.setRenderHint(QPainter::Antialiasing, false);
}
