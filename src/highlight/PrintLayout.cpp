/*
 * Lays out printed pages from a token stream. PrintDocument opens a painter on the printer and,
 * for each copy, calls BeginCopy, feeds each line's tokens to the layout and ends the line with
 * EndLine. The layout moves a pen position FX, FY inside margins taken from the device size. It
 * wraps words at the right margin and starts a new page with its header when a line would pass the
 * bottom margin. A refused page clears FOk, which stops both loops.
 */
#include "PrintLayout.h"

#include "EditList.h"
#include "Lists.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

// 20 mm of a 297 x 210 mm sheet, scaled to PIXELS of the paper's side.
int Margin(int pixels, int millimetres)
{
    // Example: 4960 pixels across 210 mm gives 4960 * 20 / 210 = 472.4, rounded to 472.
    return int(std::lrint(double(pixels) * 20.0 / millimetres));
}

} // namespace

TPrintLayout::TPrintLayout(QPainter &painter, QPrinter &printer, const QString &title, const QString &pageWord,
                           TColor fontColor)
    : FPainter(painter), FPrinter(printer), FTitle(title), FPageWord(pageWord), FFontColor(fontColor),
      FFont(painter.font())
{
    const int width = painter.device()->width();
    const int height = painter.device()->height();
    const int mh = Margin(width, 210);
    FTop = Margin(height, 297);
    FLeft = mh;
    FRight = width - mh;
    FBottom = height - FTop;
    const QFontMetrics metrics = painter.fontMetrics();
    FLineHeight = std::max(1, metrics.height());
    FAscent = metrics.ascent();
    // At least one character per printed line, or a font wider than the
    // page would never get a word onto it.
    FCharsPerLine = std::max(1, (FRight - FLeft) / std::max(1, metrics.horizontalAdvance(u'W')));
}

void TPrintLayout::BeginCopy(bool first)
{
    if (!first && !FPrinter.newPage())
        FOk = false;
    FPage = 1;
    FX = FLeft;
    // Body text starts one margin below the header, which sits at FTop.
    FY = 2 * FTop;
    PrintHeader();
}

void TPrintLayout::PrintHeader()
{
    // The header has its own plain style, not that of the token before the
    // page break; the tokens' font comes back afterwards.
    QFont plain = FFont;
    ApplyFontStyles(plain, 0);
    FPainter.setFont(plain);
    FPainter.setPen(ColorFromTColor(FFontColor));
    FPainter.drawText(QPointF(FLeft, FTop + FAscent), FTitle);
    const QString number = FPageWord + QLatin1Char(' ') + QString::number(FPage);
    FPainter.drawText(QPointF(FRight - TextWidth(number), FTop + FAscent), number);
    FPainter.setFont(FFont);
}

void TPrintLayout::StartNewPage()
{
    if (!FPrinter.newPage())
        FOk = false;
    ++FPage;
    FX = FLeft;
    FY = 2 * FTop;
    PrintHeader();
}

void TPrintLayout::BreakLine()
{
    FX = FLeft;
    FY += FLineHeight;
    // Moves to a new page when the line now starting at FY would end below the bottom margin.
    if (FLineHeight + FY > FBottom)
        StartNewPage();
}

void TPrintLayout::EndLine()
{
    BreakLine();
}

int TPrintLayout::TextWidth(QStringView text) const
{
    return FPainter.fontMetrics().horizontalAdvance(text.toString());
}

void TPrintLayout::PrintAt(QStringView text)
{
    if (!text.isEmpty())
        FPainter.drawText(QPointF(FX, FY + FAscent), text.toString());
}

void TPrintLayout::Token(const TTokenStyle &style, QStringView text)
{
    FPainter.setPen(ColorFromTColor(style.Color));
    if (style.Style != FStyle) {
        FStyle = style.Style;
        ApplyFontStyles(FFont, FStyle);
        FPainter.setFont(FFont);
    }
    const int width = FRight - FLeft;
    QList<QStringView> pieces = text.split(u' ');
    if (text.endsWith(u' '))
        pieces.removeLast(); // nothing counts after a final space
    for (qsizetype k = 0; k < pieces.size(); ++k) {
        QStringView piece = pieces[k];
        // A piece wider than the whole print width is cut into chunks of FCharsPerLine characters,
        // each starting a fresh line. The remainder is then placed like any other piece.
        while (TextWidth(piece) > width) {
            if (FX > FLeft)
                BreakLine();
            const QStringView head = piece.left(FCharsPerLine);
            PrintAt(head);
            FX += TextWidth(head);
            piece = piece.mid(head.size());
        }
        if (FX > FLeft && FX + TextWidth(piece) > FRight)
            BreakLine();
        PrintAt(piece);
        const bool spaceAfter = k + 1 < pieces.size() || text.endsWith(u' ');
        // The space that split the pieces is never drawn, but it still moves the pen by its width.
        FX += TextWidth(spaceAfter ? piece.toString() + u' ' : piece.toString());
    }
}

bool PrintDocument(QPrinter &printer, const TPrintJob &job, const TLinePrinter &printLine)
{
    printer.setDocName(job.Title);
    printer.setFullPage(true); // the margins are the layout's own
    // A printer that makes its own copies gets the document once; otherwise it is drawn copyCount
    // times, at least once.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setFont(QFont(job.FontName, job.FontSize));
    TPrintLayout layout(painter, printer, job.Title, job.PageWord, job.FontColor);
    // A job with no line list prints only one header page per copy.
    const int count = job.Lines ? job.Lines->Count() : 0;
    for (int copy = 0; copy < copies && layout.Ok(); ++copy) {
        layout.BeginCopy(copy == 0);
        for (int i = 0; i < count && layout.Ok(); ++i) {
            printLine(i, job.Lines->Strings(i), layout);
            layout.EndLine();
        }
    }
    // end() runs even after a refused page, so the painter is closed once it has begun.
    return painter.end() && layout.Ok();
}
