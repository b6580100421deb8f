#include "ProjectReader.h"

#include "CaptionOrder.h"
#include "EditList.h"
#include "PathLookup.h"
#include "PathUtils.h"
#include "StringHelpers.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The next ".PAS'" at or after FROM, letters compared in ASCII upper case
// only, so that no other script's case folding can make a match.
qsizetype FindPasQuote(const QString &text, qsizetype from)
{
    static constexpr char16_t marker[] = u".PAS'";
    constexpr qsizetype length = 5;
    for (qsizetype at = text.indexOf(QLatin1Char('.'), from); at >= 0 && at + length <= text.size();
         at = text.indexOf(QLatin1Char('.'), at + 1)) {
        qsizetype i = 1;
        while (i < length && AsciiUpper(text.at(at + i).unicode()) == marker[i])
            ++i;
        if (i == length)
            return at;
    }
    return -1;
}

QString UnitPathOf(const QString &projectFolder, QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString up = QStringLiteral("../");
    const QString extension = QStringLiteral(".pas");
    if (name.startsWith(up)) {
        QString folder = projectFolder;
        while (name.startsWith(up)) {
            name.remove(0, up.size());
            folder = ParentFolder(folder);
        }
        return AppendBackslash(folder) + name + extension;
    }
    if (name.contains(QLatin1Char(':')))
        return name + extension;
    return AppendBackslash(projectFolder) + name + extension;
}

// The unit found on disk, else the named path (cleaned when absolute, so
// that the tree and scripts see one spelling of it).
TProjectUnit ResolveUnit(TPathLookup &lookup, const QString &path)
{
    TProjectUnit unit;
    unit.FileName = lookup.FindFile(path);
    unit.Exists = !unit.FileName.isEmpty();
    if (!unit.Exists)
        unit.FileName = path.startsWith(QLatin1Char('/')) ? QDir::cleanPath(path) : path;
    for (const char *extension : {".dfm", ".fmx"}) {
        const QString form = lookup.FindFile(ChangeExtension(unit.FileName, QLatin1String(extension)));
        if (!form.isEmpty())
            unit.FormFiles.append(form);
    }
    return unit;
}

bool ReadProjectText(const QString &projectFile, QString &text, TFileError &error)
{
    const QFileInfo info(projectFile);
    if (info.isFile() && info.size() > MaxProjectFileSize) {
        error.Kind = TFileError::TooLarge;
        error.Path = projectFile;
        error.Size = info.size();
        error.Limit = MaxProjectFileSize;
        return false;
    }
    TEditList lines;
    if (!lines.LoadFromFile(projectFile)) {
        error = lines.Error();
        return false;
    }
    text = lines.Text();
    return true;
}

} // namespace

void ReadUsesClause(const QString &projectFolder, const QString &projectText, QStringList &list)
{
    list.clear();
    for (qsizetype p = FindPasQuote(projectText, 0); p >= 0; p = FindPasQuote(projectText, p + 1)) {
        // lastIndexOf counts a negative start from the end, so a marker at
        // the very start has no quote before it.
        const qsizetype quote = p > 0 ? projectText.lastIndexOf(QLatin1Char('\''), p - 1) : -1;
        if (quote < 0)
            continue;
        list.append(UnitPathOf(projectFolder, projectText.mid(quote + 1, p - quote - 1)));
    }
}

TProjectRead ReadProjectUnits(const QString &projectFile)
{
    TProjectRead result;
    QString text;
    if (!ReadProjectText(projectFile, text, result.Error))
        return result;
    QStringList paths;
    ReadUsesClause(AppendBackslash(QFileInfo(projectFile).absolutePath()), text, paths);
    TPathLookup lookup;
    result.Units.reserve(paths.size());
    for (const QString &path : paths)
        result.Units.push_back(ResolveUnit(lookup, path));
    // Stable, so that a unit named twice keeps its two entries in text order.
    const TCaptionOrder order;
    std::stable_sort(result.Units.begin(), result.Units.end(), [&order](const TProjectUnit &a, const TProjectUnit &b) {
        const int byName = order.Compare(FileNamePart(a.FileName), FileNamePart(b.FileName));
        return byName != 0 ? byName < 0 : order.Compare(a.FileName, b.FileName) < 0;
    });
    result.Ok = true;
    return result;
}

QStringList ExistingProjectFiles(const QString &projectFile, const TProjectRead &read)
{
    QStringList files;
    if (QFileInfo(projectFile).isFile())
        files << projectFile;
    for (const TProjectUnit &unit : read.Units) {
        if (QFileInfo(unit.FileName).isFile())
            files << unit.FileName;
    }
    return files;
}
