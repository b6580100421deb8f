// tolvane-cli shot: a picture of a file as the editor control shows it,
// gutter, line numbers and scroll bars included, made without a desktop.
#include "CliCommands.h"

#include "FileKinds.h"
#include "FormatEdit.h"

#include <QApplication>
#include <QRegularExpression>
#include <QScrollBar>

namespace {

// Accepts WIDTHxHEIGHT with 2 to 5 digits on each side: "1000x700" passes, "1x700" fails the
// pattern and "9000x700" fails the 8000 cap. SIZE is set even when the cap fails.
bool ParseSize(const QString &text, QSize &size)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    return size.width() <= 8000 && size.height() <= 8000;
}

int RunShot(const QStringList &arguments)
{
    QStringList args = arguments;
    // The defaults apply when a flag is missing or has no value; after the flags are removed, FILE
    // and OUT.png must remain.
    const QString lineText = CliCommands::TakeOption(args, QStringLiteral("--line"), QStringLiteral("1"));
    const QString sizeText = CliCommands::TakeOption(args, QStringLiteral("--size"), QStringLiteral("1000x700"));
    if (args.size() != 2)
        return CliCommands::UsageError(QStringLiteral("shot"));
    bool lineOk = false;
    const int line = lineText.toInt(&lineOk);
    QSize size;
    if (!lineOk || line < 1 || !ParseSize(sizeText, size)) {
        CliCommands::Err() << "tolvane-cli shot: --line takes a line number from 1, --size WIDTHxHEIGHT" << Qt::endl;
        // Bad values exit 2 like a usage error, while read and write failures below exit 1.
        return 2;
    }
    TFormatEdit edit;
    edit.SetTokenStyles(CliCommands::ProvidedTokenStyles());
    edit.SetShowLineNumbers(true);
    edit.SetEditChars(120);
    edit.SetFormatType(FormatTypeOf(args.at(0)));
    edit.resize(size);
    edit.show();
    if (!edit.Lines().LoadFromFile(args.at(0))) {
        CliCommands::Err() << "tolvane-cli shot: cannot read " << args.at(0) << ": " << edit.Lines().ErrorString()
                           << Qt::endl;
        return 1;
    }
    edit.verticalScrollBar()->setValue(line - 1);
    // Lets pending events from the resize, show, load and scroll run before grab renders the
    // control.
    QApplication::processEvents();
    if (!edit.grab().save(args.at(1), "PNG")) {
        CliCommands::Err() << "tolvane-cli shot: cannot write " << args.at(1) << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace

std::vector<CliCommand> CliCommands::ShotCommands()
{
    return {
        {QStringLiteral("shot"), QStringLiteral("FILE OUT.png [--line N] [--size WxH]"), &RunShot},
    };
}
