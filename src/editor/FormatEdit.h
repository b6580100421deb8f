#pragma once
// TFormatEdit: the program's own text editor control, a view and an input
// over one TEditDocument. It shows the document's lines on a fixed-pitch
// grid with syntax colouring, a gutter with marks and line numbers and a
// margin line. It listens to the document alone: after every change, whoever
// made it, the line states, the working width and the view follow. A change
// made on the lines directly (Lines, Text, loading) recomputes every line
// state; after a command the line states are recomputed from the first
// changed line until they agree again.

#include "EditDocument.h"
#include "FormatColor.h"
#include "FormatHighlighter.h"
#include "FormatStyles.h"
#include "FormatType.h"
#include "FormatUtils.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QDeadlineTimer>

#include <functional>
#include <memory>

class QFontMetrics;
class QPainter;
class QPrinter;
class TEditScrollBar;

enum TMarkStyle { msEllipse, msRectangle, msTriangle };
enum TBorderStyle { bsNone, bsSingle };

class TFormatEdit : public QAbstractScrollArea {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TFormatEdit *Sender)>;
    using TChangeEvent = std::function<void(TFormatEdit *Sender, const TEditChange &Text)>;
    using TKeyEvent = std::function<void(TFormatEdit *Sender, int Key, Qt::KeyboardModifiers Shift)>;
    using TKeyPressEvent = std::function<void(TFormatEdit *Sender, QChar Key)>;
    using TPointEvent = std::function<void(TFormatEdit *Sender, TPoint At)>;

    explicit TFormatEdit(QWidget *parent = nullptr);
    ~TFormatEdit() override;

    // Events (Sender = the editor).
    // Once after each key, click, command or change of the document that
    // changed the text, the caret or the selection. TEXT holds the lines the
    // document changed; none when only the caret or the selection moved.
    TChangeEvent OnChange;
    TNotifyEvent OnMark;
    // After the editor handled a key (Key is a Qt::Key) or typed a character.
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    // A left click with Ctrl (and no other modifier) on the text, once the
    // caret stands at AT; while set, such a click neither selects nor drags.
    TPointEvent OnCtrlClick;

    // The document edited. Its commands update this view; other code may run
    // them too, for instance to group several edits as one undo step.
    TEditDocument &Document() { return FDoc; }
    const TEditDocument &Document() const { return FDoc; }
    // The lines. Changing them directly is an outside change.
    TEditList &Lines() { return FDoc.Lines(); }
    const TEditList &Lines() const { return FDoc.Lines(); }
    TIntegerList &LineBits() { return FDoc.LineBits(); }
    const TIntegerList &LineBits() const { return FDoc.LineBits(); }
    TUndoList &UndoList() { return FDoc.UndoList(); }

    QString Text() const;
    void SetText(const QString &Value);
    QString TextLine(int Index) const;
    bool IsTextEmpty() const;

    // Selection and caret.
    TPoint SelPoint() const { return Sel().Caret; }
    void SetSelPoint(TPoint Value);
    int SelStart() const;
    void SetSelStart(int Value);
    int SelLength() const;
    void SetSelLength(int Value);
    QString SelText() const;
    bool Selected() const { return Sel().Selected; }
    bool SelBlock() const { return Sel().Block; }
    TPoint BlockStart() const;
    TPoint BlockEnd() const;
    void SelectBlock(TPoint FromPoint, TPoint ToPoint);
    // A block (column) selection between two corners, clamped like SelectBlock.
    void SelectColumns(TPoint FromPoint, TPoint ToPoint);
    void SelectAll();
    int PointToPos(TPoint pt) const;
    TPoint PosToPoint(int pos) const;

    // Whole-text commands.
    void New();
    void Undo();
    void Redo();
    bool CanUndo() const { return FDoc.UndoList().CanUndo(); }
    bool CanRedo() const { return FDoc.UndoList().CanRedo(); }
    int MaxUndo() const { return FDoc.UndoList().MaxUndo(); }
    void SetMaxUndo(int Value) { FDoc.UndoList().SetMaxUndo(Value); }

    // Commands that change part of the text (FormatEditCommands.cpp,
    // FormatEditClipboard.cpp for drag-and-drop and the clipboard).
    void SetSelText(const QString &Value);
    void DeleteSelText();
    void InsertText(const QString &str, int pos);
    void DeleteText(int pos, int len);
    void InsertLineText(const QString &str, int x, int y);
    void DeleteLineText(int x, int y, int len);
    void SetTextLine(int Index, const QString &Value);
    // Drops the stream selection at cp as a copy or moves it there.
    void CopySelText(TPoint cp);
    void MoveSelText(TPoint cp);
    void CopyToClipBoard();
    void CutToClipBoard();
    void PasteFromClipBoard();

    // Marks and search (FormatEditMarks.cpp). Bits 0..3 of each line's bits.
    bool GetMarks(int Index, int Bit) const;
    void SetMarks(int Index, int Bit, bool Value);
    bool Marks(int Index, int Bit) const { return GetMarks(Index, Bit); }
    // Text position of the first case-insensitive (ASCII letters) match of
    // SearchStr within Length characters from StartPos, or -1.
    int FindText(const QString &SearchStr, int StartPos, int Length) const;

    // Prints the whole text through the highlighter, with PAGEWORD before
    // the page number in each page's header; false when the printer could
    // not start the document or a page.
    bool Print(const QString &Title, QPrinter &Printer, const QString &PageWord = QStringLiteral("Seite"));

    // Appearance.
    TFormatType FormatType() const { return FFormatType; }
    void SetFormatType(TFormatType Value);
    // The styles the Pascal highlighter paints and prints with; the built-in
    // ones until set.
    const TPasTokenStyles &TokenStyles() const { return FTokenStyles; }
    void SetTokenStyles(const TPasTokenStyles &Value);
    TFormatHighlighter &Highlighter() { return *FFormatHighlighter; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor Value);
    TColor SelectColor() const { return FSelectColor; }
    void SetSelectColor(TColor Value);
    TColor SelectFontColor() const { return FSelectFontColor; }
    void SetSelectFontColor(TColor Value);
    TColor MarkColor() const { return FMarkColor; }
    void SetMarkColor(TColor Value);
    TColor MarkLineColor() const { return FMarkLineColor; }
    void SetMarkLineColor(TColor Value);
    TMarkStyle MarkStyle() const { return FMarkStyle; }
    void SetMarkStyle(TMarkStyle Value);
    int EditChars() const { return FEditChars; }
    void SetEditChars(int Value);
    bool ShowLineNumbers() const { return FShowLineNumbers; }
    void SetShowLineNumbers(bool Value);
    // The line length limit as set (never below 1024).
    int CharCount() const { return FCharCount; }
    void SetCharCount(int Value);
    // The rightmost caret column: CharCount, or the longest line when an
    // outside change brought in a longer one (such lines are never cut).
    int WorkChars() const { return FWorkChars; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    bool CanMark() const { return FCanMark; }
    void SetCanMark(bool Value) { FCanMark = Value; }

    // View state.
    int LeftIndex() const { return FLeftIndex; }
    int TopIndex() const { return FTopIndex; }
    int CharWidth() const { return FCharWidth; }
    int ItemHeight() const { return FItemHeight; }
    int ShowChars() const { return FShowChars; }
    int ShowItems() const { return FShowItems; }
    int LeftFrame() const { return FLeftFrame; }
    // Shows line LINE in the middle of the view (as near as the text's ends
    // allow) when it lay outside the rows the view showed from line TOP on,
    // and at TOP otherwise. Callers pass the first line shown before they
    // moved the caret to LINE, since that move already scrolled it to an
    // edge of the view.
    void ShowLineCentred(int Line, int Top);
    // The caret rectangle in viewport pixels (x is -5 while its column is scrolled out).
    QRect CaretRect() const;
    bool CaretVisible() const { return FCaretShown; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent *event) override;

    // Keyboard (FormatEditInput.cpp) and mouse (FormatEditMouse.cpp).
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void KeyDown(int Key, Qt::KeyboardModifiers Shift);
    void KeyPress(QChar Key, Qt::KeyboardModifiers Shift);
    TPoint MouseToPoint(int X, int Y) const;
    TPoint MouseToDropPoint(int X, int Y) const;

    void ClearSelection();
    bool GetSelBounds(TPoint &Start, TPoint &Stop) const;

    // The view.
    bool MakeCaretVisible();
    void UpdateScrollBars();
    void SetScrollRanges();
    void PlaceCaret();
    void ResizeHandling();
    void FontChanged();
    void PaintGutter(QPainter &Painter, int Index, bool Erase);
    void PaintMark(QPainter &Painter, int Top);
    void PaintLine(QPainter &Painter, int Index);
    void RepaintLines(int First, int Last);
    void RepaintGutterLines(int First, int Last);
    void RepaintAll();
    // Moves the first visible column or line to NewValue (clamped), moving
    // the pixels already painted instead of painting everything again.
    void ScrollHorizontally(int NewValue);
    void ScrollVertically(int NewValue);

    int FCharCount = 1024;
    int FWorkChars = 1024;

private:
    TSelection &Sel() { return FDoc.Sel(); }
    const TSelection &Sel() const { return FDoc.Sel(); }

    // The document's one listener (FormatEditCommands.cpp): every change,
    // whoever made it, brings the line states, the working width and the
    // view up to date and is told on through OnChange.
    void DocumentChanged(const TEditChange &Change);
    // Tells OnChange of the document change not yet told and of a caret or
    // selection that moved since it last told; nothing when neither.
    void Notify();
    // Recomputes the line states of the changed lines First..Last and below
    // until they agree again; true when a state below Last changed.
    bool RecomputeStates(int First, int Last);
    // Lets the caret reach the end of lines an edit made longer than CharCount.
    void GrowWorkChars(int First, int Last);
    // The closing steps of a change (FormatEditShow.cpp). Caret into view,
    // scroll bars, whole repaint: for changes that may reach many rows.
    void ShowEdit();
    // Rows that only moved, with their lines or with the view, are moved as
    // pixels; only the rows that changed or came into view are painted.
    // OLDFRAME is the gutter's width before the change.
    void ShowChange(const TEditChange &Change, int OldFrame);
    // False when the moves cannot be told apart from the changed rows; TOP
    // is the first line the view showed before the change.
    bool MoveRows(const TEditChange &Change, int Top);
    // Moves the pixels of rows From..To-1 (clamped to the view) by Rows rows,
    // in the columns that belong to the lines (text and marks) or, with
    // Lines false, in the line number column, which belongs to the rows.
    void MoveRowPixels(int From, int To, int Rows, bool Lines);
    void MoveColumns(int From, int To, int Rows, int Left, int Right);
    // Marks (FormatEditMarks.cpp).
    void ToggleMark(int Line);
    // Keyboard (FormatEditInput.cpp, FormatEditTyping.cpp); each returns the
    // row to repaint, RepaintNone or RepaintAllRows, or stops the key itself.
    static constexpr int RepaintNone = -1;
    static constexpr int RepaintAllRows = -2;
    bool PreambleStops(int Key, Qt::KeyboardModifiers Shift);
    int CtrlKey(int Key);
    int ShiftKey(int Key);
    // The caret moves of the plain and the Shift table.
    void MoveCaret(int Key);
    int PlainKey(int Key);
    // Ctrl+Shift and Alt+Shift keys; false for keys they do not handle.
    bool CtrlShiftKey(int Key);
    bool BlockShiftKey(int Key);
    // Moves the selection's end to the caret, which moved from Old.
    void ExtendSelection(TPoint Old, bool Block);
    void IndentLines(bool Indent);
    // Whether a key event's text types something.
    static bool TypesText(const QString &Text, Qt::KeyboardModifiers Shift);
    // Backspace, Delete or Enter through the document.
    void EditKey(int Key);
    // The caret brought into view after a key or a change of the font, with
    // row REPAINTLINE, or every row, painted again.
    void FollowCaret(int RepaintLine);
    // Mouse (FormatEditMouse.cpp).
    void PressInText(QMouseEvent *Event);
    // Whether the character cell CELL is part of the stream selection; a
    // press there may start dragging it.
    bool CellInSelection(TPoint Cell) const;
    // The caret to CARET, any selection gone.
    void PlaceCaretAt(TPoint Caret);
    void SelectWordAt(int X, int Y);
    void SelectLineAt(int Y);
    // A stream selection from FROM to TO with the caret at TO, made by a click.
    void SelectByMouse(TPoint From, TPoint To);
    // The end of a drag of the selection: moved or, with COPY, copied to the caret.
    void DropSelection(bool Copy);
    bool DragPass(int X, int Y);
    void ExtendMouseSelection();
    void TrackMouse(int X, int Y);
    void SetMouseCursor(int X, int Y);
    void AutoScrollTick();

    // For dropping the stream selection at CP: clamps CP and gives the
    // selection's ends on their lines; false when there is nothing to drop
    // (read-only, no stream selection, or CP inside the selection).
    bool SelectionDropRange(TPoint &cp, TPoint &start, TPoint &stop) const;
    // Undo (Forward false) or Redo of one group, with the view brought up to date.
    void Replay(bool Forward);
    void RecomputeLeftFrame();
    // Where the line numbers end, right-aligned after the marks' column.
    int LineNumbersRight(const QFontMetrics &Metrics) const;
    // The face of the gutter and the margin line, from the editor's colours.
    QColor GutterColor() const;
    void RecomputeWorkChars();
    int LineCount() const { return FDoc.Lines().Count(); }
    int MaxLeftIndex() const;
    int MaxTopIndex() const;
    void SyncScrollBars();
    void StartCaretBlink();
    void StopCaret();
    void UpdateCaretRect();
    TColor BackgroundOf(int Index) const;
    QRect RowRect(int Index) const;

    // What the mouse is doing in this editor.
    struct TMouseState {
        bool LeftButtonDown = false;
        bool DoubleClicked = false;
        // The button went down on the selection; it is dragged once the
        // mouse has moved the platform's drag distance from PressAt.
        bool PressedInSelection = false;
        bool DraggingSelection = false;
        QPoint PressAt;
        TPoint CaretBeforeDrag;
        // A press near DoubleClickAt before TripleClickUntil is a triple click.
        QPoint DoubleClickAt;
        QDeadlineTimer TripleClickUntil;
        bool BlockSelecting = false;
        TPoint SelAnchor;
        TPoint SelEnd;
        // Where the mouse was last seen while the button is held.
        QPoint LastPos;
    };

    TEditDocument FDoc;
    TMouseState FMouse;
    TEditScrollBar *FHorzBar;
    TEditScrollBar *FVertBar;
    // Scrolls while the button is held with the mouse at or beyond an edge.
    QBasicTimer FAutoScrollTimer;
    static constexpr int AutoScrollInterval = 20;
    TEditChange FUntold; // the document change OnChange has not told yet
    TSelection FTold;    // the caret and selection OnChange told last
    TBorderStyle FBorderStyle = bsSingle;
    TFormatType FFormatType = ftTxt;
    TPasTokenStyles FTokenStyles;
    std::unique_ptr<TFormatHighlighter> FFormatHighlighter;
    bool FCanMark = false;
    TColor FColor = 0xFFFFFF;
    TColor FFontColor = 0x000000;
    TColor FSelectColor = 0x800000;     // navy
    TColor FSelectFontColor = 0xFFFFFF; // white
    TColor FMarkColor = 0x0000FF;       // red
    TColor FMarkLineColor = 0x00FFFF;   // yellow
    TMarkStyle FMarkStyle = msEllipse;
    int FLeftIndex = 0;
    int FTopIndex = 0;
    int FCharWidth = 8;
    int FItemHeight = 16;
    int FShowChars = 0;
    int FShowItems = 0;
    // The gutter's column of marks; the line numbers, when shown, follow it.
    static constexpr int MarkWidth = 20;
    int FLeftFrame = MarkWidth;
    int FEditChars = 80;
    bool FShowLineNumbers = false;
    bool FReadOnly = false;
    bool FSyncingScrollBars = false;
    bool FFontChanging = false;
    int FLongestLine = 0;
    int FWheelRemainder = 0;
    QBasicTimer FCaretTimer;
    bool FCaretShown = false;
    QRect FCaretRect;
};
