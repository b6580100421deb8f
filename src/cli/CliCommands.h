#pragma once
// The companion's command table. A subcommand registers itself from its own
// file with a namespace-scope `const bool` initialised by CliCommands::Add.

#include "FormatStyles.h"

#include <QStringList>
#include <QTextStream>

#include <vector>

struct CliCommand {
    QString name;
    QString usage; // the arguments after the name, for the help text
    int (*run)(const QStringList &args); // args exclude the subcommand name
};

namespace CliCommands {

bool Add(const CliCommand &command);
const std::vector<CliCommand> &All();

QTextStream &Out();
QTextStream &Err();

// Prints "usage: tolvane-cli NAME USAGE" to standard error and returns 2.
int UsageError(const QString &name);

// The value after FLAG in ARGS (removing both), or FALLBACK when FLAG is absent.
QString TakeOption(QStringList &args, const QString &flag, const QString &fallback = {});

// The styles of the style file where provided files are found; the built-in
// styles when there is none.
TPasTokenStyles ProvidedTokenStyles();

} // namespace CliCommands
