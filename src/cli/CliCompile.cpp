// tolvane-cli compile PROJECT [--compiler PROGRAM]: builds a project as the
// window's compile command does and prints each message the compiler gave
// as PATH:LINE:COLUMN: KIND: TEXT, then a summary line. It exits with the
// compiler's status.
#include "CliCommands.h"

#include "AppPaths.h"
#include "ProgramLookup.h"
#include "ProjectBuild.h"

#include <QEventLoop>
#include <QFileInfo>

#include <algorithm>

namespace {

// Used both for the usage error and for the command table entry, so the name shown in help and in
// usage messages stays the same.
const QString Name = QStringLiteral("compile");

// Writes the message to standard error and returns 2, the status for failures before or while
// starting the compiler.
int Fail(const QString &message)
{
    CliCommands::Err() << "tolvane-cli: " << message << Qt::endl;
    return 2;
}

// A message's place: the file found on disk, else as the compiler wrote it;
// a form without a column gives column 1.
void PrintMessage(const TBuildLine &line)
{
    const TCompilerMessage &message = *line.Message;
    CliCommands::Out() << (line.Path.isEmpty() ? message.File : line.Path) << ':' << message.Line << ':'
                       << std::max(message.Column, 1) << ": " << MessageKindName(message.Kind) << ": "
                       << message.Text << '\n';
}

int RunCompile(const QStringList &arguments)
{
    QStringList args = arguments;
    // A "--compiler" with no word after it is rejected here as a usage error, before TakeOption
    // removes the option from the list.
    const qsizetype flag = args.indexOf(QStringLiteral("--compiler"));
    if (flag >= 0 && flag + 1 >= args.size())
        return CliCommands::UsageError(Name);
    const QString setting = CliCommands::TakeOption(args, QStringLiteral("--compiler"));
    // Exactly the project must remain once the option is taken, and it may not start with '-', so
    // an unknown flag is reported as misuse rather than taken for a project path.
    if (args.size() != 1 || args[0].startsWith(QLatin1Char('-')))
        return CliCommands::UsageError(Name);
    const QString projectFile = QFileInfo(args[0]).absoluteFilePath();
    if (!QFileInfo(projectFile).isFile())
        return Fail(QStringLiteral("no project file %1").arg(projectFile));
    // With no --compiler the provided fpc-delphi is used; otherwise FindProgram looks up the given
    // program.
    const QString compiler = setting.isEmpty() ? AppPaths::FindProvidedFile(QStringLiteral("fpc-delphi"),
                                                                            AppPaths::ProvidedKind::Code)
                                               : FindProgram(setting);
    if (compiler.isEmpty())
        return Fail(QStringLiteral("compiler %1 not found").arg(setting.isEmpty() ? QStringLiteral("fpc-delphi") : setting));

    TProjectBuild build;
    QEventLoop loop;
    // The build reports output in batches; only lines carrying a compiler message are printed, and
    // the stream is flushed after each batch so messages appear while the build runs.
    QObject::connect(&build, &TProjectBuild::LinesRead, [](const QList<TBuildLine> &lines) {
        for (const TBuildLine &line : lines) {
            if (line.Message)
                PrintMessage(line);
        }
        CliCommands::Out().flush();
    });
    // The loop runs until Finished, so the counts and the process state read below are final.
    QObject::connect(&build, &TProjectBuild::Finished, &loop, &QEventLoop::quit);
    QString error;
    if (!build.Start(compiler, projectFile, error))
        return Fail(QStringLiteral("cannot start %1: %2").arg(compiler, error));
    loop.exec();
    const TMessageCounts counts = build.Counts();
    CliCommands::Out() << QStringLiteral("Errors: %1, warnings: %2, hints: %3, time: %4 s, exit status: %5")
                              .arg(counts.Errors)
                              .arg(counts.Warnings)
                              .arg(counts.Hints)
                              .arg(build.Process().Seconds(), 0, 'f', 1)
                              .arg(build.Process().EndText(QStringLiteral("crashed"), QStringLiteral("stopped")))
                       << '\n';
    const TLineProcess &process = build.Process();
    // A compiler that crashed or was stopped gives 1, since it has no exit code of its own.
    return process.End() == TLineProcess::Exited ? process.ExitCode() : 1;
}

} // namespace

std::vector<CliCommand> CliCommands::CompileCommands()
{
    return {
        {Name, QStringLiteral("PROJECT [--compiler PROGRAM]"), &RunCompile},
    };
}
