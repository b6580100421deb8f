// Navigation for scripts and measurements: the declarations of a file, the
// declaration of a name, quick open, and the index of a project or folder.
#include "CliCommands.h"
#include "DeclResolver.h"
#include "IndexIncludes.h"
#include "ProjectIndexSources.h"
#include "QuickMatch.h"
#include "SymbolIndex.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <sys/resource.h>

namespace {

// Used by quickopen when no --limit is given; a given limit must parse as an integer of at least
// 1.
constexpr int DefaultQuickOpenLimit = 20;

// Prints "tolvane-cli NAME: MESSAGE" on standard error and returns 1, the status commands return
// for failures that are not usage errors.
int Fail(const QString &name, const QString &message)
{
    CliCommands::Err() << "tolvane-cli " << name << ": " << message << Qt::endl;
    return 1;
}

// What the index of a project covers: the project file and its units, its
// search path and its folder.
bool AddProject(const QString &name, const QString &project, const TSymbolIndex::TFileFinder &finder,
                TIndexSources &sources)
{
    TFileError error;
    if (!AddProjectSources(project, finder, sources, error)) {
        // The error is printed here, so callers only need to set their status and return.
        Fail(name, error.Text());
        return false;
    }
    return true;
}

// "--project P" or "--dir DIR" (one of them), taken from ARGS.
bool TakeSources(const QString &name, QStringList &args, const TSymbolIndex::TFileFinder &finder,
                 TIndexSources &sources, int &status)
{
    const QString project = CliCommands::TakeOption(args, QStringLiteral("--project"));
    const QString dir = CliCommands::TakeOption(args, QStringLiteral("--dir"));
    // Equal emptiness means both options or neither were given; exactly one is required, otherwise
    // the usage is printed and the status is 2.
    if (project.isEmpty() == dir.isEmpty()) {
        status = CliCommands::UsageError(name);
        return false;
    }
    if (!dir.isEmpty()) {
        if (!QFileInfo(dir).isDir()) {
            status = Fail(name, QStringLiteral("%1: no folder").arg(dir));
            return false;
        }
        // The folder is stored as an absolute path, so the index does not depend on the working
        // folder.
        sources.Folders.push_back({QFileInfo(dir).absoluteFilePath(), true});
        return true;
    }
    // AddProject has already printed its message, so only the status is set here.
    if (!AddProject(name, project, finder, sources)) {
        status = 1;
        return false;
    }
    return true;
}

// Parses an integer of at least 1: "12" gives 12 and true, while "0", "-3" and "x" give false.
// VALUE is written even when the answer is false.
bool ReadNumber(const QString &text, int &value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value >= 1;
}

// Lists one file's own declarations as LINE:COLUMN, kind, name and parent path, separated by tabs;
// it exits 1 when the file cannot be read.
int RunSymbols(const QStringList &args)
{
    const QString name = QStringLiteral("symbols");
    if (args.size() != 1)
        return CliCommands::UsageError(name);
    const QString file = QDir::cleanPath(QFileInfo(args[0]).absoluteFilePath());
    TSourceText source;
    if (!ReadSourceFile(file, source))
        return Fail(name, QStringLiteral("%1: cannot be read").arg(args[0]));
    // The index of the file's folder finds its include files.
    TSymbolIndex index(SharedPathFinder());
    // The scanned file is the only file, and its folder is the folder source; the snapshot is
    // taken after this so that it holds both.
    index.SetSources({{file}, {{QFileInfo(file).absolutePath(), false}}});
    const TSymbolIndex::TTable table = index.Snapshot();
    // INCLUDES reads from the snapshot table, which stays in scope until ScanSymbols and the
    // listing below are done.
    TIndexIncludes includes(*table);
    const TUnitSymbols unit = ScanSymbols(source, &includes);
    QTextStream &out = CliCommands::Out();
    // Declarations of include files have positions in those files: only the
    // file's own are listed.
    for (int i = 0; i < int(unit.Symbols.size()); ++i) {
        const TSymbol &symbol = unit.Symbols[size_t(i)];
        if (symbol.File == 0 && IsDeclarationKind(symbol.Kind))
            out << symbol.Line + 1 << ':' << symbol.Column + 1 << '\t' << KindName(symbol) << '\t' << unit.NameText(i)
                << '\t' << unit.ParentPath(i) << '\n';
    }
    out.flush();
    return 0;
}

// Prints every declaration target of the name at FILE LINE COLUMN, one PATH:LINE:COLUMN per line,
// and exits 1 when none is found.
int RunDecl(const QStringList &arguments)
{
    const QString name = QStringLiteral("decl");
    QStringList args = arguments;
    const TSymbolIndex::TFileFinder finder = SharedPathFinder();
    TIndexSources sources;
    // Options are taken out of ARGS before the positional check, so they may appear anywhere; each
    // repeated --path adds one folder.
    const QString project = CliCommands::TakeOption(args, QStringLiteral("--project"));
    for (QString dir = CliCommands::TakeOption(args, QStringLiteral("--path")); !dir.isEmpty();
         dir = CliCommands::TakeOption(args, QStringLiteral("--path")))
        sources.Folders.push_back({QFileInfo(dir).absoluteFilePath(), true});
    int line = 0, column = 0;
    // Exactly FILE LINE COLUMN must remain, with both numbers at least 1. A flag given without a
    // value is left in ARGS by TakeOption, so an argument starting with "--" is rejected here.
    if (args.size() != 3 || !ReadNumber(args[1], line) || !ReadNumber(args[2], column)
        || args[0].startsWith(QLatin1String("--")))
        return CliCommands::UsageError(name);
    const QString file = QDir::cleanPath(QFileInfo(args[0]).absoluteFilePath());
    if (!QFileInfo(file).isFile())
        return Fail(name, QStringLiteral("%1: no such file").arg(args[0]));
    if (!project.isEmpty() && !AddProject(name, project, finder, sources))
        return 1;
    // The file and its own folder are added after any project, so the index covers the file even
    // when neither --project nor --path is given.
    sources.Files.append(file);
    sources.Folders.push_back({QFileInfo(file).absolutePath(), false});
    TSymbolIndex index(finder);
    index.SetSources(sources);
    const TDeclAnswer answer = TDeclResolver(index).Resolve(file, line - 1, column - 1);
    QTextStream &out = CliCommands::Out();
    for (const TDeclTarget &target : answer.Targets)
        out << target.Path << ':' << target.Line + 1 << ':' << target.Column + 1 << '\n';
    out.flush();
    return answer.Targets.empty() ? 1 : 0;
}

int RunQuickOpen(const QStringList &arguments)
{
    const QString name = QStringLiteral("quickopen");
    QStringList args = arguments;
    const QString limitText = CliCommands::TakeOption(args, QStringLiteral("--limit"));
    int limit = DefaultQuickOpenLimit;
    // --limit 0 or a non-number is a usage error; without --limit the default of 20 applies.
    if (!limitText.isEmpty() && !ReadNumber(limitText, limit))
        return CliCommands::UsageError(name);
    const TSymbolIndex::TFileFinder finder = SharedPathFinder();
    TIndexSources sources;
    int status = 0;
    if (!TakeSources(name, args, finder, sources, status))
        return status;
    // After the options are removed, exactly the query must remain.
    if (args.size() != 1)
        return CliCommands::UsageError(name);
    TSymbolIndex index(finder);
    index.SetSources(sources);
    const TSymbolIndex::TTable table = index.Snapshot();
    std::vector<TQuickItem> items;
    // Each indexed file is offered with its file name as the first field and its full path as the
    // second: /a/b/Unit1.pas becomes Unit1.pas with that path.
    for (int id = 0; id < table->FileCount(); ++id) {
        const QString &path = table->File(id).Path;
        items.push_back({QFileInfo(path).fileName(), path});
    }
    TQuickMatcher matcher;
    matcher.Assign(std::move(items));
    QTextStream &out = CliCommands::Out();
    // This loop's index is a position in the matcher and hides the TSymbolIndex of the same name;
    // the path of each ranked item is printed in the order Rank returns them.
    for (const int index : matcher.Rank(args[0], {}, limit))
        out << matcher.Item(index).Path << '\n';
    out.flush();
    return 0;
}

// Builds the whole index of a project or folder and prints the file count, declaration count, wall
// seconds and peak memory, one tab-separated pair per line.
int RunIndex(const QStringList &arguments)
{
    const QString name = QStringLiteral("index");
    QStringList args = arguments;
    const TSymbolIndex::TFileFinder finder = SharedPathFinder();
    TIndexSources sources;
    int status = 0;
    if (!TakeSources(name, args, finder, sources, status))
        return status;
    if (!args.isEmpty())
        return CliCommands::UsageError(name);
    // The clock covers SetSources and ScanAll only; argument parsing and project reading in
    // TakeSources come before it.
    QElapsedTimer clock;
    clock.start();
    TSymbolIndex index(finder);
    const int files = index.SetSources(sources);
    // Scans with as many threads as Qt reports cores.
    index.ScanAll(QThread::idealThreadCount());
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    rusage usage{};
    // ru_maxrss is the process's peak resident size, which Linux reports in kilobytes, so 524288
    // prints as 512.
    getrusage(RUSAGE_SELF, &usage);
    QTextStream &out = CliCommands::Out();
    out << "files\t" << files << '\n'
        << "declarations\t" << index.Snapshot()->DeclarationCount() << '\n'
        << "seconds\t" << QString::number(seconds, 'f', 3) << '\n'
        << "peak-memory-mb\t" << usage.ru_maxrss / 1024 << '\n';
    out.flush();
    return 0;
}

} // namespace

// UsageError prints these usage texts for each command name.
std::vector<CliCommand> CliCommands::NavigateCommands()
{
    return {
        {QStringLiteral("symbols"), QStringLiteral("FILE"), &RunSymbols},
        {QStringLiteral("decl"), QStringLiteral("FILE LINE COLUMN [--project P] [--path DIR]..."), &RunDecl},
        {QStringLiteral("quickopen"), QStringLiteral("QUERY (--project P | --dir DIR) [--limit N]"), &RunQuickOpen},
        {QStringLiteral("index"), QStringLiteral("(--project P | --dir DIR)"), &RunIndex},
    };
}
