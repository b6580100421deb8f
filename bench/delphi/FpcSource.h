#pragma once
// Debian's Free Pascal sources (fpc-source, set up by "scripts/setup.sh
// bench"): the large real tree the navigation benchmarks run on.

#include <QDir>
#include <QString>

inline QString FpcSourceFolder()
{
    const QDir root(QStringLiteral("/usr/share/fpcsrc"));
    const QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    return versions.isEmpty() ? QString() : root.filePath(versions.last());
}
