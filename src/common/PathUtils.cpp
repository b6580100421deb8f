/*
 * Works on path text alone, with "/" as the separator. The folder helpers build on
 * RemoveBackslash, which leaves a lone root "/" intact. The extension helpers share
 * ExtensionStart, which takes the last dot but rejects it when a "/" follows it.
 */
#include "PathUtils.h"

namespace {

constexpr QChar Separator = QLatin1Char('/');

// Index of the dot that starts the final extension, or -1.
qsizetype ExtensionStart(const QString &name)
{
    // A dot inside a folder name is followed by a "/", so for "a.b/c" the dot at 1 is rejected by
    // the "/" at 3, and "c" has no extension.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || name.indexOf(Separator, dot) >= 0)
        return -1;
    return dot;
}

} // namespace

QString AppendBackslash(const QString &path)
{
    return path.endsWith(Separator) ? path : path + Separator;
}

QString RemoveBackslash(const QString &path)
{
    if (path == QString(Separator) || !path.endsWith(Separator))
        return path;
    return path.left(path.size() - 1);
}

QString ParentFolder(const QString &path)
{
    const QString trimmed = RemoveBackslash(path);
    const qsizetype last = trimmed.lastIndexOf(Separator);
    // For "/usr/lib/" the trimmed "/usr/lib" gives "/usr/". For "/" the root survives trimming,
    // and its slash at index 0 gives "/" again.
    return last < 0 ? QString() : trimmed.left(last + 1);
}

QString FileNamePart(const QString &path)
{
    return path.mid(path.lastIndexOf(Separator) + 1);
}

QString FileExtension(const QString &name)
{
    const qsizetype dot = ExtensionStart(name);
    return dot < 0 ? QString() : name.mid(dot);
}

QString UpperExtension(const QString &name)
{
    return FileExtension(name).toUpper();
}

QString StripExtension(const QString &name)
{
    const qsizetype dot = ExtensionStart(name);
    return dot < 0 ? name : name.left(dot);
}

QString ChangeExtension(const QString &name, const QString &extension)
{
    return StripExtension(name) + extension;
}
