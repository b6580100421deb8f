// Subcommands of the editor core: the load/save round trip and what the
// loader found in a file.
#include "CliCommands.h"
#include "EditList.h"
#include "TextCodec.h"

#include <algorithm>

namespace {

bool Load(TEditList &Lines, const QString &FileName)
{
    if (Lines.LoadFromFile(FileName))
        return true;
    CliCommands::Err() << "tolvane-cli: " << Lines.ErrorString() << Qt::endl;
    return false;
}

int RunResave(const QStringList &args)
{
    if (args.size() != 2)
        return CliCommands::UsageError(QStringLiteral("resave"));
    TEditList lines;
    if (!Load(lines, args[0]))
        return 1;
    if (!lines.SaveToFile(args[1])) {
        CliCommands::Err() << "tolvane-cli: " << lines.ErrorString() << Qt::endl;
        return 1;
    }
    return 0;
}

QString LineBreakStyle(const TTextFileFormat &Format, int LineCount)
{
    if (Format.MixedLineBreaks)
        return QStringLiteral("mixed");
    if (LineCount == 0 || (LineCount == 1 && !Format.FinalLineBreak))
        return QStringLiteral("none");
    return TextCodec::LineBreakName(Format.LineBreak);
}

int RunInfo(const QStringList &args)
{
    if (args.size() != 1)
        return CliCommands::UsageError(QStringLiteral("info"));
    TEditList lines;
    if (!Load(lines, args[0]))
        return 1;
    qsizetype longest = 0;
    lines.ForEachLine([&](int, const TLineView &view) { longest = std::max(longest, view.Size); });
    const TTextFileFormat &format = lines.Format();
    QTextStream &out = CliCommands::Out();
    out << "encoding: " << TextCodec::EncodingName(format.Encoding) << '\n'
        << "byte-order mark: " << (format.ByteOrderMark ? "yes" : "no") << '\n'
        << "line breaks: " << LineBreakStyle(format, lines.Count()) << '\n'
        << "final line break: " << (format.FinalLineBreak ? "yes" : "no") << '\n'
        << "lines: " << lines.Count() << '\n'
        << "longest line: " << longest << '\n';
    return 0;
}

const bool registeredResave = CliCommands::Add({"resave", "IN OUT", &RunResave});
const bool registeredInfo = CliCommands::Add({"info", "FILE", &RunInfo});

} // namespace
