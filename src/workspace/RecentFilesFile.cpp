/*
 * Reads and writes the recent-files list as UTF-8 lines: Load accepts any line ending and a
 * leading byte-order mark, Save writes CR LF through QSaveFile.
 */
#include "RecentFilesFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace RecentFilesFile {

QStringList Load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // The UTF-8 byte-order mark is stripped so the first path does not begin with it.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = QString::fromUtf8(bytes).split(lineBreak);
    // Drops the one empty entry a final line break leaves; blank lines elsewhere stay.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool Save(const QString &path, const QStringList &files)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString &line : files)
        file.write((line + QStringLiteral("\r\n")).toUtf8());
    // commit replaces the file only when every write succeeded.
    return file.commit();
}

} // namespace RecentFilesFile
