// Find in files for scripts and measurements. Each hit is one line as grep
// -n and rg --vimgrep print it, PATH:LINE:COLUMN:TEXT; with --list the
// result lines exactly as the find list holds them, markup included. The
// exit status is grep's: 0 with hits, 1 without, 2 for wrong arguments, a
// regular expression RE2 rejects, or anything that could not be read. The
// workers make the lines as UTF-8; this thread only writes them.
#include "CliCommands.h"
#include "FindInFiles.h"
#include "ProjectReader.h"
#include "SearchRegex.h"

#include <QFileInfo>

#include <cstdio>

namespace {

struct TFindArguments {
    QString Text;
    QString Project;
    QString Folder;
    QString Filters;
    bool HasFilters = false;
    bool SubFolders = false;
    bool MatchCase = false;
    bool WholeWords = false;
    bool List = false;
    bool Regex = false;
};

// False on anything but exactly one text and one of --project and --dir.
bool ParseFindArguments(QStringList args, TFindArguments &parsed)
{
    bool haveText = false;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        const bool takesValue = arg == QLatin1String("--project") || arg == QLatin1String("--dir")
                                || arg == QLatin1String("--filter");
        if (takesValue && args.isEmpty())
            return false;
        if (arg == QLatin1String("--project"))
            parsed.Project = args.takeFirst();
        else if (arg == QLatin1String("--dir"))
            parsed.Folder = args.takeFirst();
        else if (arg == QLatin1String("--filter")) {
            parsed.Filters = args.takeFirst();
            parsed.HasFilters = true;
        } else if (arg == QLatin1String("--subdirs"))
            parsed.SubFolders = true;
        else if (arg == QLatin1String("--case"))
            parsed.MatchCase = true;
        else if (arg == QLatin1String("--words"))
            parsed.WholeWords = true;
        else if (arg == QLatin1String("--list"))
            parsed.List = true;
        else if (arg == QLatin1String("--regex"))
            parsed.Regex = true;
        else if (arg == QLatin1String("--") && !args.isEmpty() && !haveText) {
            parsed.Text = args.takeFirst();
            haveText = true;
        } else if (arg.startsWith(u'-') || haveText)
            return false;
        else {
            parsed.Text = arg;
            haveText = true;
        }
    }
    const bool project = !parsed.Project.isEmpty(), folder = !parsed.Folder.isEmpty();
    const bool folderOnly = parsed.HasFilters || parsed.SubFolders;
    return haveText && project != folder && !(project && folderOnly);
}

// The project search's files; false with ERROR when the project cannot be read.
bool ProjectFiles(const QString &projectArgument, QStringList &files, QString &error)
{
    const QString projectFile = QFileInfo(projectArgument).absoluteFilePath();
    const TProjectRead read = ReadProjectUnits(projectFile);
    if (!read.Ok) {
        error = read.Error.Text();
        return false;
    }
    files = ExistingProjectFiles(projectFile, read);
    return true;
}

// What the search wrote so far.
struct TFindOutput {
    QByteArray Buffer;
    qsizetype Hits = 0;
    bool Skipped = false;
};

// Writes the hits, which the workers made as UTF-8, through one growing buffer.
void WriteOutcomes(const std::vector<TFileOutcome> &outcomes, TFindOutput &output)
{
    for (const TFileOutcome &outcome : outcomes) {
        if (outcome.Skipped) {
            CliCommands::Err() << "tolvane-cli: skipped " << outcome.FileName << ": " << outcome.Reason << Qt::endl;
            output.Skipped = true;
            continue;
        }
        output.Buffer += outcome.Utf8Lines;
        output.Hits += outcome.Hits;
    }
    if (output.Buffer.size() > (1 << 20)) {
        fwrite(output.Buffer.constData(), 1, output.Buffer.size(), stdout);
        // Keeps the buffer's memory for the lines that follow.
        output.Buffer.resize(0);
    }
}

int RunFind(const QStringList &args)
{
    TFindArguments parsed;
    if (!ParseFindArguments(args, parsed))
        return CliCommands::UsageError(QStringLiteral("find"));
    const TSearchRegex pattern(parsed.Regex ? parsed.Text : QString(), parsed.MatchCase, parsed.WholeWords);
    if (pattern.Error()) {
        CliCommands::Err() << "tolvane-cli: invalid regular expression at position " << pattern.Error()->Position + 1
                           << ": " << pattern.Error()->Reason << Qt::endl;
        return 2;
    }
    TFindInFilesOptions options{parsed.Text, parsed.MatchCase, parsed.WholeWords, 0, parsed.Regex};
    options.Form = parsed.List ? TResultForm::FindListUtf8 : TResultForm::GrepUtf8;
    TFindInFiles search(options);
    if (!parsed.Project.isEmpty()) {
        QStringList files;
        QString error;
        if (!ProjectFiles(parsed.Project, files, error)) {
            CliCommands::Err() << "tolvane-cli: " << error << Qt::endl;
            return 2;
        }
        search.StartFiles(files);
    } else {
        if (!QFileInfo(parsed.Folder).isDir()) {
            CliCommands::Err() << "tolvane-cli: no such folder: " << parsed.Folder << Qt::endl;
            return 2;
        }
        search.StartFolder(parsed.Folder, parsed.Filters, parsed.SubFolders);
    }
    TFindOutput output;
    for (;;) {
        const TFindBatch batch = search.Take(true);
        WriteOutcomes(batch.Files, output);
        if (batch.Finished)
            break;
    }
    fwrite(output.Buffer.constData(), 1, output.Buffer.size(), stdout);
    fflush(stdout);
    if (output.Skipped)
        return 2;
    return output.Hits > 0 ? 0 : 1;
}

} // namespace

std::vector<CliCommand> CliCommands::SearchCommands()
{
    return {
        {QStringLiteral("find"), QStringLiteral("TEXT (--project FILE | --dir DIR [--filter \"*.pas;*.dfm\"] [--subdirs]) [--case] [--words] " "[--list] [--regex]"), &RunFind},
    };
}
