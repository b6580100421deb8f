#pragma once
// Page layout for printing: 20 mm margins scaled to the paper, a header with
// the title and the page number, and word wrap of the tokens at the right
// margin. The printer's painter is set up and driven by PrintDocument.

#include "FormatHighlighter.h"
#include "TokenSink.h"

#include <QFont>
#include <QString>

#include <functional>

class QPainter;
class QPrinter;

class TPrintLayout final : public TTokenSink {
public:
    // PAINTER is active on PRINTER with the print font set. Each page's
    // header shows TITLE and PAGEWORD with the page number.
    TPrintLayout(QPainter &painter, QPrinter &printer, const QString &title, const QString &pageWord,
                 TColor fontColor);

    // Starts a copy of the document: a new page (except for the first copy),
    // page numbers from 1 again.
    void BeginCopy(bool first);
    // Prints one token with word wrap, in its colour and style.
    void Token(const TTokenStyle &style, QStringView text) override;
    // Ends a source line: the next one starts at the left margin below.
    void EndLine();
    // False once the printer refused a new page.
    bool Ok() const { return FOk; }

private:
    void BreakLine();
    void StartNewPage();
    void PrintHeader();
    void PrintAt(QStringView text);
    int TextWidth(QStringView text) const;

    QPainter &FPainter;
    QPrinter &FPrinter;
    QString FTitle;
    QString FPageWord;
    TColor FFontColor;
    QFont FFont;
    TFontStyles FStyle = 0;
    int FLeft = 0;
    int FRight = 0;
    int FTop = 0;    // the vertical margin: the header's line
    int FBottom = 0;
    int FLineHeight = 1;
    int FAscent = 0;
    int FCharsPerLine = 1;
    int FX = 0;
    int FY = 0;
    int FPage = 0;
    bool FOk = true;
};

// Prints line INDEX (its text TEXT) as tokens into SINK.
using TLinePrinter = std::function<void(int index, QStringView text, TTokenSink &sink)>;

// Prints the lines of JOB on PRINTER once per requested copy (unless the
// printer makes the copies itself). False when the printer could not start
// the document or a page.
bool PrintDocument(QPrinter &printer, const TPrintJob &job, const TLinePrinter &printLine);
