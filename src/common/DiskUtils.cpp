#include "DiskUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

// File systems of optical media, which never take a write here.
bool IsOpticalFileSystem(const QByteArray &type)
{
    return type == "iso9660" || type == "udf";
}

// PATH itself when it exists, else its nearest existing ancestor; empty when
// none exists.
QString NearestExisting(const QString &path)
{
    QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        if (parent == info.absoluteFilePath())
            return {};
        info.setFile(parent);
    }
    return info.absoluteFilePath();
}

// Whether the file is writable for this user and not marked read-only for
// everyone; the second test also holds for the superuser, whom the system
// lets write anything.
bool IsWritableFile(const QFileInfo &file)
{
    constexpr QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return file.isFile() && file.isWritable() && (file.permissions() & anyWrite);
}

} // namespace

bool IsDriveWritable(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString existing = NearestExisting(path);
    if (existing.isEmpty())
        return false;
    const QStorageInfo storage(existing);
    return storage.isValid() && storage.isReady() && !storage.isReadOnly()
           && !IsOpticalFileSystem(storage.fileSystemType());
}

bool CanWriteFile(const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    const QFileInfo file(fileName);
    const QFileInfo folder(file.absolutePath());
    if (!IsDriveWritable(folder.absoluteFilePath()))
        return false;
    if (file.exists())
        return IsWritableFile(file);
    return folder.isDir() && folder.isWritable();
}
