/*
 * Prints documents to PDF through the highlighters' PrintText and inspects the result with the
 * pdfinfo, pdftotext, pdffonts and pdftoppm command-line tools. The Printing fixture fills a
 * TEditList and allocates one line-state entry per line. It recomputes the states over all lines
 * and only then prints, so a comment spanning lines starts each line in the right state. The
 * document is cleared afterwards, and each print goes to its own numbered file in a temporary
 * directory. The tests cover page count and headers, the page word, header style, copies,
 * wrapping, colours per format, an oversized font and an unwritable target.
 */
#include "EditList.h"
#include "FormatPASHighlighter.h"
#include "FormatStyles.h"
#include "FormatTXTHighlighter.h"
#include "HighlighterFactory.h"
#include "Lists.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

class Printing : public ::testing::Test {
protected:
    // Every PDF and rendered page lives in dir, so nothing below works without it.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Prints LINES to a PDF with COPIES copies; returns the PDF's path.
    QString Print(TFormatHighlighter &highlighter, const QStringList &lines, int copies = 1,
                  const QString &pageWord = QStringLiteral("Seite"))
    {
        // The pre-incremented count gives each print its own name (out1.pdf, out2.pdf), so a test
        // that prints twice keeps both files.
        const QString path = dir.filePath(QStringLiteral("out%1.pdf").arg(++count));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setCopyCount(copies);
        for (const QString &line : lines)
            doc.Add(line);
        // One state entry per line is allocated before RecomputeLineStates fills entries 0 to the
        // last line. For an empty document that range is 0 to -1, which
        // EmptyDocumentPrintsOneHeaderPagePerCopy exercises.
        lineBits.AllocBy(doc.Count());
        highlighter.RecomputeLineStates(doc, lineBits, 0, doc.Count() - 1, true);
        EXPECT_TRUE(highlighter.PrintText(printer, {QStringLiteral("Unit1.pas"), &doc, &lineBits,
                                                    QStringLiteral("Courier New"), 10, 0, pageWord}));
        // Cleared so the next Print starts from an empty document; AllocBy is called again on each
        // print.
        doc.Clear();
        return path;
    }

    // Printed lines that fit on one page, as the layout computes them.
    static int LinesPerPage()
    {
        // Repeats the layout's arithmetic on a throwaway full-page printer. The margin mv is
        // 20/297 of the page height, and three margins are taken off before dividing by the line
        // height. For example, a page 7016 pixels high gives mv = 472 and (7016 - 1416) / h lines.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("/dev/null"));
        printer.setFullPage(true);
        QPainter painter(&printer);
        painter.setFont(QFont(QStringLiteral("Courier New"), 10));
        const int h = painter.fontMetrics().height();
        const int mv = int(std::lrint(printer.height() * 20.0 / 297));
        painter.end();
        return (printer.height() - mv - 2 * mv) / h;
    }

    static QString Run(const QString &program, const QStringList &args)
    {
        // Waits up to 30 seconds and returns standard output only. A tool that does not start
        // yields an empty string, which the callers' checks then reject.
        QProcess process;
        process.start(program, args);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // The first page of PDF as a picture at 100 dots per inch.
    QImage FirstPage(const QString &pdf)
    {
        // -singlefile writes exactly page.png into dir, with no page suffix, so the name can be
        // read back. Each call overwrites that file.
        Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
        return QImage(dir.filePath(QStringLiteral("page.png")));
    }

    static int Pages(const QString &pdf)
    {
        const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
        const qsizetype at = info.indexOf(QStringLiteral("Pages:"));
        // Takes the text after the six characters of 'Pages:' up to the line end and returns -1
        // when pdfinfo printed no such field.
        return at < 0 ? -1 : info.mid(at + 6).section(u'\n', 0, 0).trimmed().toInt();
    }

    static QString PageText(const QString &pdf, int page)
    {
        const QString n = QString::number(page);
        // -layout keeps the header on one row with its page word, -f and -l select the single
        // page, and '-' sends the text to standard output.
        return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), n,
                                                 QStringLiteral("-l"), n, pdf, QStringLiteral("-")});
    }

    QTemporaryDir dir;
    TEditList doc;
    TIntegerList lineBits;
    int count = 0;
};

} // namespace

TEST_F(Printing, ThreePagesWithTitleAndPageNumbers)
{
    QStringList lines;
    const int perPage = LinesPerPage();
    ASSERT_GT(perPage, 10);
    // Two and a half pages of lines force a third page. Numbers are zero-padded to three digits,
    // so 'Zeile 001' matches exactly.
    for (int i = 1; i <= perPage * 5 / 2; ++i)
        lines << QStringLiteral("Zeile %1 begin { x } end;").arg(i, 3, 10, QLatin1Char('0'));
    TFormatPASHighlighter pas{TPasTokenStyles()};
    const QString pdf = Print(pas, lines);
    ASSERT_EQ(Pages(pdf), 3);
    for (int page = 1; page <= 3; ++page) {
        const QString text = PageText(pdf, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Unit1.pas"))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Seite %1").arg(page))) << text.toStdString();
    }
    EXPECT_TRUE(PageText(pdf, 1).contains(QStringLiteral("Zeile 001 begin { x } end;")));
    EXPECT_TRUE(PageText(pdf, 3).contains(lines.last()));
}

TEST_F(Printing, TheHeaderNamesThePageInTheWordItIsGiven)
{
    TFormatTXTHighlighter txt;
    const QString text = PageText(Print(txt, {QStringLiteral("only line")}, 1, QStringLiteral("Page")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Seite"))) << text.toStdString();
}

// The header must not take the style of the token before the page break: a
// keyword at the foot of a page would make the next header bold.
TEST_F(Printing, TheHeaderKeepsItsPlainStyleAfterABoldToken)
{
    const int perPage = LinesPerPage();
    // perPage - 1 filler lines put 'begin' at the foot of page 1 and 'y' on page 2. The header of
    // page 2 is therefore the next thing printed after the keyword.
    QStringList lines(perPage - 1, QStringLiteral("x"));
    lines << QStringLiteral("begin") << QStringLiteral("y");
    TFormatPASHighlighter pas{TPasTokenStyles()};
    const QString pdf = Print(pas, lines);
    ASSERT_EQ(Pages(pdf), 2);
    ASSERT_TRUE(PageText(pdf, 1).contains(QStringLiteral("begin")));
    ASSERT_TRUE(PageText(pdf, 2).contains(QStringLiteral("Seite 2")));
    const auto fonts = [&pdf](int page) {
        const QString n = QString::number(page);
        return Run(QStringLiteral("pdffonts"), {QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf});
    };
    // Page 1 must use a bold font for the keyword, while page 2, holding only the header and 'y',
    // must not.
    EXPECT_TRUE(fonts(1).contains(QStringLiteral("Bold"))) << fonts(1).toStdString();
    EXPECT_FALSE(fonts(2).contains(QStringLiteral("Bold"))) << fonts(2).toStdString();
}

TEST_F(Printing, EmptyDocumentPrintsOneHeaderPagePerCopy)
{
    TFormatTXTHighlighter txt;
    // Even with no lines, one page with the header is printed. With two copies, the second copy
    // restarts at 'Seite 1' and repeats the text.
    const QString one = Print(txt, {});
    EXPECT_EQ(Pages(one), 1);
    EXPECT_TRUE(PageText(one, 1).contains(QStringLiteral("Seite 1")));
    const QString two = Print(txt, {QStringLiteral("only line")}, 2);
    EXPECT_EQ(Pages(two), 2);
    EXPECT_TRUE(PageText(two, 2).contains(QStringLiteral("Seite 1")));
    EXPECT_TRUE(PageText(two, 2).contains(QStringLiteral("only line")));
}

TEST_F(Printing, LongLinesWrapAtSpacesAndOverlongWordsAreCut)
{
    // Twelve rounds of four words are far wider than a printed line, which forces wraps. The 250
    // W's contain no space, so they must be cut.
    const QString words = QStringLiteral("alpha beta gamma delta ").repeated(12);
    const QString word = QString(250, u'W');
    TFormatTXTHighlighter txt;
    const QString text = PageText(Print(txt, {words, word, QStringLiteral("tail")}), 1);
    for (const QString &w : {QStringLiteral("alpha"), QStringLiteral("gamma"), QStringLiteral("delta")})
        EXPECT_EQ(text.count(w), 12) << w.toStdString(); // no word is split
    const QStringList rows = text.split(u'\n');
    qsizetype cut = 0;
    // Rows starting with W are the pieces of the cut word; their lengths must add up to 250. At
    // least three rows must hold a run of W's, so the word spans at least three rows.
    for (const QString &row : rows) {
        if (row.trimmed().startsWith(u'W'))
            cut += row.trimmed().size();
    }
    EXPECT_EQ(cut, 250);
    EXPECT_GE(rows.filter(QStringLiteral("WWW")).size(), 3);
}

TEST_F(Printing, PascalPrintsInTheScreenColours)
{
    TPasTokenStyles styles;
    styles.Value.Color = 0x0000FF;   // red
    styles.Comment.Color = 0x00C000; // green
    styles.Key.Color = 0xFF0000;     // blue
    TFormatPASHighlighter pas(styles);
    const QString pdf = Print(pas, {QStringLiteral("begin 'WWWW' { WWWW"), QStringLiteral("WWWW } MMMM")});
    const QImage page = FirstPage(pdf);
    ASSERT_FALSE(page.isNull());
    int red = 0, green = 0, blue = 0, black = 0;
    // Sorts the pixels of the 100 dpi page into rough hues with loose thresholds, so anti-aliased
    // glyph pixels still count.
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
            green += c.green() > 120 && c.red() < 90 && c.blue() < 90;
            blue += c.blue() > 180 && c.red() < 90 && c.green() < 90;
            black += c.red() < 60 && c.green() < 60 && c.blue() < 60;
        }
    }
    EXPECT_GT(red, 10);   // the string
    EXPECT_GT(green, 20); // the comment over two lines
    EXPECT_GT(blue, 5);   // the keyword
    EXPECT_GT(black, 10); // header and the text after the comment closes
}

TEST_F(Printing, WebMarkupAndUniversalPrintInTheirScreenColours)
{
    struct Case {
        TFormatType type;
        QStringList lines;
        std::vector<TColor> colours; // each must show up on the page
    };
    // Each format is printed with default styles, and every listed colour must show up somewhere
    // on the page. This ties token classes to their screen colours without fixing which token gets
    // which.
    const Case cases[] = {
        {ftWeb,
         {QStringLiteral("<TABLE class=\"WWWW\">"), QStringLiteral("<!-- WWWW"),
          QStringLiteral("WWWW --> <?php WWWW ?>"), QStringLiteral("/* WWWW */")},
         {clBlue, clFuchsia, clRed, clPurple, clMaroon, clGray}},
        {ftHtml, {QStringLiteral("<TABLE border=\"WWWW\""), QStringLiteral("WWWW>MMMM")}, {clBlue, clFuchsia, clRed, clGreen, clBlack}},
        {ftUni, {QStringLiteral("TABLE { 'WWWW' /* WWWW"), QStringLiteral("WWWW */ MMMM")}, {clBlue, clNavy, clBlack}},
    };
    for (const Case &c : cases) {
        const QImage page = FirstPage(Print(*CreateFormatHighlighter(c.type, TPasTokenStyles()), c.lines));
        ASSERT_FALSE(page.isNull());
        for (TColor colour : c.colours) {
            const QColor want = ColorFromTColor(colour);
            int near = 0;
            for (int y = 0; y < page.height(); ++y) {
                for (int x = 0; x < page.width(); ++x) {
                    const QColor p = page.pixelColor(x, y);
                    // A pixel is near when its summed channel distance is under 100. For example,
                    // (30,20,230) against blue (0,0,255) gives 30 + 20 + 25 = 75, so it counts.
                    near += std::abs(p.red() - want.red()) + std::abs(p.green() - want.green())
                                + std::abs(p.blue() - want.blue()) < 100;
                }
            }
            EXPECT_GT(near, 10) << c.type << " colour " << std::hex << colour;
        }
    }
}

TEST_F(Printing, AFontWiderThanThePageStillEnds)
{
    // Guards the per-line character count against reaching zero.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("huge.pdf")));
    doc.Add(QStringLiteral("WW"));
    lineBits.AllocBy(1);
    TFormatTXTHighlighter txt;
    // At size 2000 a single character is wider than the page. The test only requires PrintText to
    // finish and return true.
    EXPECT_TRUE(txt.PrintText(printer, {QString(), &doc, &lineBits, QStringLiteral("Courier New"), 2000, 0}));
}

TEST_F(Printing, UnwritableTargetIsReportedAsAFailure)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("no/such/folder/x.pdf")));
    TFormatPASHighlighter pas{TPasTokenStyles()};
    // The folder does not exist inside dir, so the PDF cannot be written and PrintText must return
    // false, here with an empty document.
    EXPECT_FALSE(pas.PrintText(printer, {QString(), &doc, &lineBits, QStringLiteral("Courier New"), 10, 0}));
}
