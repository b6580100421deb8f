// The project reader for scripts: the units of a project in the tree's order.
#include "CliCommands.h"
#include "ProjectReader.h"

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
    // The reader gives the units in the tree's order.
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

const bool registered = CliCommands::Add({QStringLiteral("units"), QStringLiteral("PROJECT"), &RunUnits});

} // namespace
