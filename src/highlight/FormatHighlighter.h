#pragma once
// The contract every highlighter fulfils. A highlighter is passive: it keeps
// no reference to the editor and is handed everything it needs per call.

#include "FormatColor.h"

#include <QRect>
#include <QString>
#include <QStringView>

class QPainter;
class QPrinter;
class TEditList;
class TIntegerList;

// One line to paint.
struct TLinePaint {
    QPainter *Canvas = nullptr; // font: the editor's fixed-pitch font
    TColor Color = 0xFFFFFF;    // background of the line
    TColor FontColor = 0;       // plain text
    int CharWidth = 8;          // every character takes one cell of CharWidth x ItemHeight
    int ItemHeight = 16;
    QRect Rect;                 // the line's cells; its right edge is the client width
    int FirstColumn = 0;        // the first column shown
    QStringView Text;           // the whole line, control characters already spaces
    qint32 LineBits = 0;        // the line's bits when its bit 31 is set, else 0
    bool Select = false;        // draw every token in FontColor
};

// Which part of a line the selection covers.
enum TSelFlags : int {
    selMiddle = 1, // the whole line
    selFirst = 2,  // from SelFromX to the end
    selLast = 4,   // from the start to SelToX
    selWithin = 8, // from SelFromX to SelToX
};

struct TLineSelection {
    TColor SelColor = 0;
    TColor SelFontColor = 0xFFFFFF;
    int SelFromX = 0; // selection columns minus the horizontal scroll offset
    int SelToX = 0;
    int SelFlags = selWithin;
    bool SelBlock = false; // a column selection: always drawn as selWithin
};

// The document to print and the editor font to print it in.
struct TPrintJob {
    QString Title;
    const TEditList *Lines = nullptr;
    const TIntegerList *LineBits = nullptr;
    QString FontName;
    int FontSize = 10;
    TColor FontColor = 0;
    // The word before the page number in each page's header.
    QString PageWord = QStringLiteral("Seite");
};

class TFormatHighlighter {
public:
    virtual ~TFormatHighlighter() = default;

    // Paints ARGS.Text into ARGS.Rect; every pixel of the rectangle is painted.
    virtual int DrawText(const TLinePaint &args) = 0;
    // Paints a line the selection touches, the selected part in the selection colours.
    virtual void DrawSelText(const TLinePaint &args, const TLineSelection &sel) = 0;
    // Prints the whole document on PRINTER, set up beforehand (printer, copies).
    // False when the printer could not start the document or a page.
    virtual bool PrintText(QPrinter &printer, const TPrintJob &job) = 0;
    // Whether typing or deleting CH can open or close a construct spanning
    // lines, and so change the states of the lines below.
    virtual bool CanChangeLineState(QChar ch) = 0;
    // Recomputes the states in the bits of lines FIRST..LAST; without ALL it
    // stops at the first line after FIRST whose state agrees already. True
    // when a state changed.
    virtual bool RecomputeLineStates(const TEditList &lines, TIntegerList &bits, int first, int last, bool all) = 0;
};
