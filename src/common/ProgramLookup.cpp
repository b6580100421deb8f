/*
 * Resolves a program setting in one of two ways. A bare name is looked up on PATH through
 * QStandardPaths. A name with a "/" must be an absolute path of an existing file, once "~/" is
 * expanded.
 */
#include "ProgramLookup.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString FindProgram(const QString &setting)
{
    if (setting.isEmpty())
        return {};
    if (!setting.contains(QLatin1Char('/')))
        return QStandardPaths::findExecutable(setting);
    QString path = setting;
    if (path.startsWith(QLatin1String("~/")))
        path = QDir::homePath() + path.mid(1);
    const QFileInfo info(path);
    return info.isAbsolute() && info.isFile() ? QDir::cleanPath(path) : QString();
}
