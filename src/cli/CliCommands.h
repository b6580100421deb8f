#pragma once
// The companion's command table. Each file of subcommands lists its own;
// All() joins the lists.

#include "FormatStyles.h"
#include "TextFormat.h"

#include <QStringList>
#include <QTextStream>

#include <optional>
#include <vector>

struct CliCommand {
    QString name;
    QString usage; // the arguments after the name, for the help text
    int (*run)(const QStringList &args); // args exclude the subcommand name
};

namespace CliCommands {

// The subcommands of each file, and all of them by name.
std::vector<CliCommand> CommonCommands();
std::vector<CliCommand> CompileCommands();
std::vector<CliCommand> EditorCommands();
std::vector<CliCommand> HighlightCommands();
std::vector<CliCommand> L10nCommands();
std::vector<CliCommand> NavigateCommands();
std::vector<CliCommand> ProjectCommands();
std::vector<CliCommand> SearchCommands();
std::vector<CliCommand> ShotCommands();
std::vector<CliCommand> All();

QTextStream &Out();
QTextStream &Err();

// Prints "usage: tolvane-cli NAME USAGE" to standard error and returns 2.
int UsageError(const QString &name);

// The value after FLAG in ARGS (removing both), or FALLBACK when FLAG is absent.
QString TakeOption(QStringList &args, const QString &flag, const QString &fallback = {});

// The rule of "--encoding NAME" in ARGS (removing both): the file is read in
// NAME, as a page reopened in that encoding. Without the option the file's
// mark and UTF-8 validity decide. Nothing, after a message naming COMMAND,
// for an unknown name.
std::optional<TReadEncoding> TakeReadEncoding(QStringList &args, const QString &command);
// The styles of the style file where provided files are found; the built-in
// styles when there is none.
TPasTokenStyles ProvidedTokenStyles();

} // namespace CliCommands
