/*
 * Implements TIncludeReader for index scans. ReadInclude first tries the including file's folder,
 * then each of the table's folders that has no subfolders, both through FindInFolder. When those
 * fail, it falls back to FindIndexed among the indexed files. The first path found is read with
 * ReadSourceFile.
 */
#include "IndexIncludes.h"

#include "PathUtils.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QString TIndexIncludes::FindInFolder(const QString &folder, const QString &name) const
{
    // A name starting with '/' is taken as absolute, and the folder is ignored.
    const QString path = name.startsWith(QLatin1Char('/')) ? QDir::cleanPath(name)
                                                          : QDir::cleanPath(AppendBackslash(folder) + name);
    QStringList tries{path};
    // Extensions are tried only when the name has none. E.g. "defs" tries defs, defs.inc, defs.pas
    // and defs.pp, in that order.
    if (FileExtension(FileNamePart(path)).isEmpty()) {
        for (const char *extension : {".inc", ".pas", ".pp"})
            tries.append(path + QLatin1String(extension));
    }
    for (const QString &attempt : tries) {
        if (QFileInfo(attempt).isFile())
            return attempt;
        // FFindFile is an optional hook of the table, asked after each plain existence test of a
        // path fails.
        const QString found = FTable.FFindFile ? FTable.FFindFile(attempt) : QString();
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QString TIndexIncludes::FindIndexed(const QString &includingFile, const QString &name) const
{
    QString fileName = FileNamePart(name);
    std::vector<int> ids = FTable.FilesNamed(fileName);
    if (ids.empty() && FileExtension(fileName).isEmpty())
        ids = FTable.FilesNamed(fileName + QLatin1String(".inc"));
    QString best;
    qsizetype bestShared = -1;
    for (const int id : ids) {
        const QString &path = FTable.File(id).Path;
        // Counts the length of the common start of the two paths; the longest wins, and ties keep
        // the earlier id. E.g. when including from /p/src/a.pas, /p/src/inc/x.inc shares 7
        // characters and /p/lib/x.inc shares 3.
        const qsizetype shared = std::mismatch(path.begin(), path.end(), includingFile.begin(), includingFile.end()).first - path.begin();
        if (shared > bestShared) {
            best = path;
            bestShared = shared;
        }
    }
    return best;
}

bool TIndexIncludes::ReadInclude(const QString &includingFile, const QString &name, TSourceText &source)
{
    QString written = name;
    // Backslashes become slashes so that names written with them resolve as paths.
    written.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString found = FindInFolder(ParentFolder(includingFile), written);
    for (std::size_t i = 0; found.isEmpty() && i < FTable.Folders().size(); ++i) {
        if (!FTable.Folders()[i].WithSubfolders)
            found = FindInFolder(FTable.Folders()[i].Path, written);
    }
    if (found.isEmpty())
        found = FindIndexed(includingFile, written);
    return !found.isEmpty() && ReadSourceFile(found, source);
}
