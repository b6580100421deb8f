// The project reader for scripts: the units of a project in the tree's order,
// and the line count of its sources.
#include "CliCommands.h"
#include "ProjectNodes.h"
#include "ProjectReader.h"
#include "SourceLines.h"

#include <QFileInfo>
#include <QTreeWidget>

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

bool IsExistingFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isAbsolute() && info.isFile();
}

int Fail(const QString &message)
{
    CliCommands::Err() << "tolvane-cli: " << message << Qt::endl;
    return 1;
}

// Runs PRINT on the tree of the project named by ARGS, the one argument of
// the subcommand NAME, built as the project panel builds it, so that every
// subcommand sees the units in the tree's own order.
int RunOnProjectTree(const QString &name, const QStringList &args, int (*print)(QTreeWidget &tree))
{
    if (args.size() != 1)
        return CliCommands::UsageError(name);
    const QString projectFile = QFileInfo(args[0]).absoluteFilePath();
    const TProjectRead read = ReadProjectUnits(projectFile);
    if (!read.Ok)
        return Fail(read.Error);
    QTreeWidget tree;
    FillProjectTree(&tree, projectFile, read.Units);
    return print(tree);
}

int PrintUnits(QTreeWidget &tree)
{
    const QTreeWidgetItem *project = ProjectNode(&tree);
    QTextStream &out = CliCommands::Out();
    for (int u = 0; u < project->childCount(); ++u) {
        const QTreeWidgetItem *unit = project->child(u);
        const QString unitFile = NodeData(unit)->FileName;
        QStringList forms;
        for (int f = 0; f < unit->childCount(); ++f)
            forms.append(Field(NodeData(unit->child(f))->FileName, true));
        out << Field(unitFile, false) << '\t' << (IsExistingFile(unitFile) ? '1' : '0') << '\t'
            << forms.join(QLatin1Char(';')) << '\n';
    }
    out.flush();
    return 0;
}

// The number of non-blank lines of the project file and its units.
int PrintCount(QTreeWidget &tree)
{
    const TLineCount count = CountSourceLines(ProjectSourceFiles(&tree));
    if (!count.Ok)
        return Fail(count.Error);
    CliCommands::Out() << count.Total << '\n';
    CliCommands::Out().flush();
    return 0;
}

const bool registeredUnits = CliCommands::Add(
    {QStringLiteral("units"), QStringLiteral("PROJECT"),
     [](const QStringList &args) { return RunOnProjectTree(QStringLiteral("units"), args, &PrintUnits); }});
const bool registeredCount = CliCommands::Add(
    {QStringLiteral("count"), QStringLiteral("PROJECT"),
     [](const QStringList &args) { return RunOnProjectTree(QStringLiteral("count"), args, &PrintCount); }});

} // namespace
