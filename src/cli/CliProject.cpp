// The project reader for scripts: the units of a project in the tree's order.
#include "CliCommands.h"
#include "ProjectNodes.h"
#include "ProjectReader.h"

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

int RunUnits(const QStringList &args)
{
    if (args.size() != 1)
        return CliCommands::UsageError(QStringLiteral("units"));
    const QString projectFile = QFileInfo(args[0]).absoluteFilePath();
    const TProjectRead read = ReadProjectUnits(projectFile);
    if (!read.Ok) {
        CliCommands::Err() << "tolvane-cli: " << read.Error << Qt::endl;
        return 1;
    }
    // The order is the tree's own, so the tree is built and walked.
    QTreeWidget tree;
    FillProjectTree(&tree, projectFile, read.Units);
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

const bool registered = CliCommands::Add({QStringLiteral("units"), QStringLiteral("PROJECT"), &RunUnits});

} // namespace
