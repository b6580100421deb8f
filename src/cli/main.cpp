// tolvane-cli: headless access to the program's core for scripts and
// measurements. It shares every library with the program.
#include "CliCommands.h"
#include "TextEncoding.h"

#include "AppPaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace CliCommands {

// Gathers the commands of every group and sorts them by name, which is also the help's order. The
// table is rebuilt on each call.
std::vector<CliCommand> All()
{
    std::vector<CliCommand> table;
    for (const auto &list : {CommonCommands, CompileCommands, EditorCommands, HighlightCommands, L10nCommands,
                             NavigateCommands, ProjectCommands, SearchCommands, ShotCommands}) {
        const std::vector<CliCommand> commands = list();
        table.insert(table.end(), commands.begin(), commands.end());
    }
    std::sort(table.begin(), table.end(),
              [](const CliCommand &a, const CliCommand &b) { return a.name < b.name; });
    return table;
}

// Function-local statics are created on first use and shared by every command; main flushes both
// after a command returns.
QTextStream &Out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &Err()
{
    static QTextStream stream(stderr);
    return stream;
}

int UsageError(const QString &name)
{
    // Prints the usage of every command named NAME. An unknown name prints nothing but still
    // returns 2.
    for (const CliCommand &command : All()) {
        if (command.name == name)
            Err() << "usage: tolvane-cli " << name << ' ' << command.usage << Qt::endl;
    }
    return 2;
}

// Removes the first FLAG and the value after it from ARGS and returns that value. A missing flag,
// or a flag in last place, returns FALLBACK and leaves ARGS unchanged: ["a", "--limit"] stays as
// it is.
QString TakeOption(QStringList &args, const QString &flag, const QString &fallback)
{
    const qsizetype at = args.indexOf(flag);
    if (at < 0 || at + 1 >= args.size())
        return fallback;
    const QString value = args.at(at + 1);
    args.remove(at, 2);
    return value;
}

std::optional<TReadEncoding> TakeReadEncoding(QStringList &args, const QString &command)
{
    // Without --encoding the default TReadEncoding is returned. An unknown name prints the
    // accepted names and returns no value, so the caller can stop.
    const QString name = TakeOption(args, QStringLiteral("--encoding"));
    if (name.isEmpty())
        return TReadEncoding{};
    const std::optional<TTextEncoding> encoding = TextEncoding::FromName(name);
    if (!encoding) {
        Err() << "tolvane-cli " << command << ": unknown encoding '" << name
              << "' (utf-8, utf-16le, utf-16be, windows-1250 ... windows-1258, 874, shift_jis, gbk, uhc, big5)"
              << Qt::endl;
        return std::nullopt;
    }
    return TReadEncoding{TTextEncoding::Windows1252, *encoding};
}

TPasTokenStyles ProvidedTokenStyles()
{
    return ReadFormatStyles(AppPaths::FindProvidedFile(StyleFileName));
}

} // namespace CliCommands

// Qt warns on standard error when the session has no runtime folder, which
// would mix into the companion's own messages; give it a private one.
static void EnsureRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    // The folder is named by user id, for example /tmp/tolvane-cli-runtime-1000, and made
    // owner-only below, as the runtime folder has to be.
    const QString folder = QDir::tempPath() + QStringLiteral("/tolvane-cli-runtime-") + QString::number(getuid());
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
}

static int PrintHelp(QTextStream &stream)
{
    stream << "usage: tolvane-cli COMMAND [ARGUMENTS]\n\ncommands:\n";
    for (const CliCommand &command : CliCommands::All())
        stream << "  " << command.name << ' ' << command.usage << '\n';
    stream.flush();
    return 0;
}

// The platform is set before QApplication is constructed, because the platform is chosen then; a
// QT_QPA_PLATFORM already set is kept.
int main(int argc, char **argv)
{
    // Headless: never needs a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    EnsureRuntimeFolder();
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // No arguments prints the help on standard error and exits 2; --help or -h prints it on
    // standard output and exits 0.
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h"))
        return args.isEmpty() ? (PrintHelp(CliCommands::Err()), 2) : PrintHelp(CliCommands::Out());
    const QString name = args.takeFirst();
    for (const CliCommand &command : CliCommands::All()) {
        if (command.name == name) {
            // The command gets ARGS without its own name; both buffered streams are flushed before
            // the status becomes the exit code.
            const int status = command.run(args);
            CliCommands::Out().flush();
            CliCommands::Err().flush();
            return status;
        }
    }
    // An unknown command name exits 2, the same as a usage error.
    CliCommands::Err() << "tolvane-cli: unknown command '" << name << "' (see tolvane-cli --help)" << Qt::endl;
    return 2;
}
