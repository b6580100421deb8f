#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace AppPaths {

QString ProgramFolder()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

QString InstalledFolder(ProvidedKind kind)
{
    const QString program = ProgramFolder();
    if (program.isEmpty())
        return {};
    // Paths from the installed programs' folder, fixed when the build is configured.
    const QLatin1String fromProgram(kind == ProvidedKind::Data ? TOLVANE_DATA_FROM_PROGRAM : TOLVANE_CODE_FROM_PROGRAM);
    return QDir::cleanPath(program + QLatin1Char('/') + fromProgram);
}

QString UserDataFolder()
{
    // Built from the generic location so that the answer does not depend on
    // whether the calling program (main program, companion tool, test) has
    // set its organisation and application names.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base + QLatin1Char('/') + QLatin1String(OrganizationName) + QLatin1Char('/')
           + QLatin1String(ApplicationName);
}

QString WritableDataFile(const QString &name)
{
    const QString folder = UserDataFolder();
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

QStringList ProvidedFileCandidates(const QString &name, ProvidedKind kind)
{
    QStringList candidates;
    for (const QString &folder : {UserDataFolder(), InstalledFolder(kind), ProgramFolder()}) {
        if (QDir::isAbsolutePath(folder))
            candidates << QDir::cleanPath(folder + QLatin1Char('/') + name);
    }
    return candidates;
}

QString FindProvidedFile(const QString &name, ProvidedKind kind)
{
    for (const QString &path : ProvidedFileCandidates(name, kind)) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

} // namespace AppPaths
