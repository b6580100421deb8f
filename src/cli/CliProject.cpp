// The project reader for scripts: the units of a project in the tree's order,
// and the line count of its sources.
#include "CliCommands.h"
#include "ProjectReader.h"
#include "SourceLines.h"

#include <QFileInfo>

namespace {

// One field of a line: a backslash, tab, CR or LF inside a path (possible on
// this file system, and from a name spanning lines in the project) is
// written as \\, \t, \r or \n so that every unit stays on one line; in the
// form list a ";" inside a path is written \; as well.
QString Field(const QString &path, bool inList)
{
    QString out;
    out.reserve(path.size());
    for (const QChar c : path) {
        switch (c.unicode()) {
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u';': out += inList ? QLatin1String("\\;") : QLatin1String(";"); break;
        default: out += c;
        }
    }
    return out;
}

int Fail(const QString &message)
{
    CliCommands::Err() << "tolvane-cli: " << message << Qt::endl;
    return 1;
}

// Reads the project named by ARGS, the one argument of the subcommand NAME,
// and runs PRINT on its units, which the reader gives in the tree's order.
int RunOnProject(const QString &name, const QStringList &args,
                 int (*print)(const QString &projectFile, const TProjectRead &read))
{
    if (args.size() != 1)
        return CliCommands::UsageError(name);
    const QString projectFile = QFileInfo(args[0]).absoluteFilePath();
    const TProjectRead read = ReadProjectUnits(projectFile);
    if (!read.Ok)
        return Fail(read.Error.Text());
    return print(projectFile, read);
}

int PrintUnits(const QString &, const TProjectRead &read)
{
    QTextStream &out = CliCommands::Out();
    for (const TProjectUnit &unit : read.Units) {
        QStringList forms;
        for (const QString &form : unit.FormFiles)
            forms.append(Field(form, true));
        out << Field(unit.FileName, false) << '\t' << (unit.Exists ? '1' : '0') << '\t' << forms.join(QLatin1Char(';'))
            << '\n';
    }
    out.flush();
    return 0;
}

// The number of non-blank lines of the project file and its units.
int PrintCount(const QString &projectFile, const TProjectRead &read)
{
    const TLineCount count = CountSourceLines(ExistingProjectFiles(projectFile, read));
    if (!count.Ok)
        return Fail(count.Error.Text());
    CliCommands::Out() << count.Total << '\n';
    CliCommands::Out().flush();
    return 0;
}

} // namespace

std::vector<CliCommand> CliCommands::ProjectCommands()
{
    return {
        {QStringLiteral("units"), QStringLiteral("PROJECT"), [](const QStringList &args) { return RunOnProject(QStringLiteral("units"), args, &PrintUnits); }},
        {QStringLiteral("count"), QStringLiteral("PROJECT"), [](const QStringList &args) { return RunOnProject(QStringLiteral("count"), args, &PrintCount); }},
    };
}
