// Highlighting from the command line: the line states a file gets, a picture
// of its lines as the editor paints them, and a printout to PDF.
#include "CliCommands.h"

#include "EditList.h"
#include "FileKinds.h"
#include "FormatUtils.h"
#include "HighlighterFactory.h"
#include "Lists.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int MaxRenderedLines = 2000;
constexpr int MaxRenderedColumns = 1000;

// Maps a --type word to its format; on an unknown word TYPE is left as it was and false is
// returned.
bool ParseType(const QString &name, TFormatType &type)
{
    static const std::pair<const char *, TFormatType> names[] = {
        {"txt", ftTxt}, {"html", ftHtml}, {"pas", ftPas}, {"uni", ftUni}, {"web", ftWeb}};
    for (const auto &[text, value] : names) {
        if (name == QLatin1String(text)) {
            type = value;
            return true;
        }
    }
    return false;
}

// A loaded file with its highlighter and line states after a full pass.
struct TDocument {
    // The file's lines as loaded with the chosen encoding rule.
    TEditList Lines;
    // One highlighter state per line, filled by the full pass in Load and read by states, render
    // and print.
    TIntegerList LineBits;
    std::unique_ptr<TFormatHighlighter> Highlighter;
};

// Loads ARGS' file (ARGS keep the rest); 0 on success, else the exit status.
int Load(const QString &command, QStringList &args, TDocument &doc)
{
    // Both options are removed first, so what remains in ARGS are the positional words, the file
    // being the first.
    const QString typeName = CliCommands::TakeOption(args, QStringLiteral("--type"));
    const std::optional<TReadEncoding> rule = CliCommands::TakeReadEncoding(args, command);
    if (!rule)
        return 2;
    if (args.isEmpty())
        return CliCommands::UsageError(command);
    // The extension gives the type; a valid --type overrides it.
    TFormatType type = FormatTypeOf(args.first());
    if (!typeName.isEmpty() && !ParseType(typeName, type)) {
        CliCommands::Err() << "tolvane-cli " << command << ": unknown type '" << typeName
                           << "' (txt, pas, html, uni, web)" << Qt::endl;
        return 2;
    }
    if (!doc.Lines.LoadFromFile(args.first(), *rule)) {
        CliCommands::Err() << "tolvane-cli " << command << ": cannot read " << args.first() << ": "
                           << doc.Lines.ErrorString() << Qt::endl;
        return 1;
    }
    doc.Highlighter = CreateFormatHighlighter(type, CliCommands::ProvidedTokenStyles());
    doc.LineBits.AllocBy(doc.Lines.Count());
    doc.Highlighter->RecomputeLineStates(doc.Lines, doc.LineBits, 0, doc.Lines.Count() - 1, true);
    return 0;
}

int RunStates(const QStringList &arguments)
{
    QStringList args = arguments;
    TDocument doc;
    if (const int status = Load(QStringLiteral("states"), args, doc))
        return status;
    // Written in blocks: a stream call per line would cost more than the pass.
    CliCommands::Out().flush();
    // Each value is written as decimal text with std::to_chars; a 16-character buffer holds any
    // 32-bit value with its sign. A block is written once it passes 64 KiB or at the last line, so
    // an empty file writes nothing.
    std::string text;
    for (int i = 0; i < doc.LineBits.Count(); ++i) {
        char number[16];
        text.append(number, std::to_chars(number, number + sizeof number, doc.LineBits.GetValue(i)).ptr);
        text += '\n';
        if (text.size() > (1 << 16) || i + 1 == doc.LineBits.Count()) {
            std::fwrite(text.data(), 1, text.size(), stdout);
            text.clear();
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// "FIRST:LAST", from 1, clamped to the document; false when malformed.
bool ParseLineRange(const QString &text, int count, int &first, int &last)
{
    // With no --lines the whole document is used; for an empty document that gives first 1, last
    // 0.
    first = 1;
    last = count;
    if (text.isEmpty())
        return true;
    const QStringList parts = text.split(u':');
    bool ok1 = false;
    bool ok2 = false;
    if (parts.size() != 2)
        return false;
    first = parts[0].toInt(&ok1);
    last = parts[1].toInt(&ok2);
    if (!ok1 || !ok2 || first < 1 || last < first)
        return false;
    // Only LAST is clamped: "3:10" on a 5-line file gives 3 to 5, while "8:10" gives 8 to 5, which
    // RunRender reports as past the end.
    last = std::min(last, count);
    return true;
}

int RunRender(const QStringList &arguments)
{
    QStringList args = arguments;
    const QString range = CliCommands::TakeOption(args, QStringLiteral("--lines"));
    bool widthOk = false;
    // Width defaults to 120 columns; whether the number parsed is checked below together with the
    // other arguments.
    const int columns = CliCommands::TakeOption(args, QStringLiteral("--width"), QStringLiteral("120")).toInt(&widthOk);
    TDocument doc;
    if (const int status = Load(QStringLiteral("render"), args, doc))
        return status;
    int first = 0;
    int last = 0;
    // After Load only FILE and OUT.png may remain.
    if (args.size() != 2 || !widthOk || columns < 1 || columns > MaxRenderedColumns
        || !ParseLineRange(range, doc.Lines.Count(), first, last))
        return CliCommands::UsageError(QStringLiteral("render"));
    if (first > last) {
        CliCommands::Err() << "tolvane-cli render: " << args.first() << " has " << doc.Lines.Count()
                           << " lines" << Qt::endl;
        return 1;
    }
    last = std::min(last, first + MaxRenderedLines - 1); // keeps the picture within reason
    const QFont font(QStringLiteral("Courier New"), 10);
    const QFontMetrics metrics(font);
    // The cell width is the advance of 'W', and every column gets this width.
    const int charWidth = metrics.horizontalAdvance(u'W');
    const int itemHeight = metrics.height() + 2;
    const int rows = std::max(1, last - first + 1);
    // The picture is columns × charWidth by rows × itemHeight pixels; a null image means it could
    // not be allocated.
    QImage image(columns * charWidth, rows * itemHeight, QImage::Format_RGB32);
    if (image.isNull()) {
        CliCommands::Err() << "tolvane-cli render: a picture of " << columns << " x " << rows
                           << " cells is too large" << Qt::endl;
        return 1;
    }
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    for (int i = first - 1; i < last; ++i) {
        const QString text = ControlCharsToSpaces(doc.Lines.Strings(i));
        const qint32 bits = doc.LineBits.GetValue(i);
        TLinePaint line;
        line.Canvas = &painter;
        line.CharWidth = charWidth;
        line.ItemHeight = itemHeight;
        line.Rect = QRect(0, (i - first + 1) * itemHeight, image.width(), itemHeight);
        line.Text = text;
        // A line's state is handed to the highlighter only when ContinuedBit is set in it;
        // otherwise it draws from state 0.
        line.LineBits = GetBit(bits, LineBit::ContinuedBit) ? bits : 0;
        doc.Highlighter->DrawText(line);
    }
    painter.end();
    if (!image.save(args.at(1), "PNG")) {
        CliCommands::Err() << "tolvane-cli render: cannot write " << args.at(1) << Qt::endl;
        return 1;
    }
    return 0;
}

int RunPrint(const QStringList &arguments)
{
    QStringList args = arguments;
    const QString title = CliCommands::TakeOption(args, QStringLiteral("--title"));
    TDocument doc;
    if (const int status = Load(QStringLiteral("print"), args, doc))
        return status;
    if (args.size() != 2)
        return CliCommands::UsageError(QStringLiteral("print"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(args.at(1));
    // Without --title the page title is the file's name without its directory.
    const TPrintJob job{title.isEmpty() ? QFileInfo(args.first()).fileName() : title, &doc.Lines, &doc.LineBits,
                        QStringLiteral("Courier New"), 10, 0};
    if (!doc.Highlighter->PrintText(printer, job)) {
        CliCommands::Err() << "tolvane-cli print: cannot print to " << args.at(1) << Qt::endl;
        return 1;
    }
    return 0;
}

// Without --type the file's extension decides; without --encoding the file's mark and UTF-8 validity.
const QString TypeOption = QStringLiteral("[--type txt|pas|html|uni|web] [--encoding NAME]");
} // namespace

// TypeOption is shared by the three usage strings, so the options listed stay the same for each
// command.
std::vector<CliCommand> CliCommands::HighlightCommands()
{
    return {
        {QStringLiteral("states"), QStringLiteral("FILE ") + TypeOption, &RunStates},
        {QStringLiteral("render"), QStringLiteral("FILE OUT.png %1 [--lines FIRST:LAST] [--width COLUMNS]").arg(TypeOption), &RunRender},
        {QStringLiteral("print"), QStringLiteral("FILE OUT.pdf [--title TEXT] ") + TypeOption, &RunPrint},
    };
}
