#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace AppPaths {

QString ProgramFolder()
{
    const QString dir = QCoreApplication::applicationDirPath();
    return dir.isEmpty() ? QDir::currentPath() : dir;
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

QStringList ProvidedFileCandidates(const QString &name)
{
    QStringList candidates;
    for (const QString &folder : {UserDataFolder(), ProgramFolder()}) {
        if (QDir::isAbsolutePath(folder))
            candidates << QDir::cleanPath(folder + QLatin1Char('/') + name);
    }
    return candidates;
}

QString FindProvidedFile(const QString &name)
{
    for (const QString &path : ProvidedFileCandidates(name)) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

} // namespace AppPaths
