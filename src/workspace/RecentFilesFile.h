#pragma once
// The recent-files list on disk: one full path per line, lines ended by
// CR LF. A missing or unreadable file reads as an empty list.

#include <QString>
#include <QStringList>

namespace RecentFilesFile {

QStringList Load(const QString &path);
// Always writes, also an empty list. Returns false when the file could not
// be written.
bool Save(const QString &path, const QStringList &files);

} // namespace RecentFilesFile
