/*
 * Checks IsDriveWritable and CanWriteFile against a temporary folder: the drive check accepts
 * existing, not yet created and relative paths, while the file check also needs an existing parent
 * folder and a file that is not read-only.
 */
#include "DiskUtils.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DiskUtils, IsDriveWritable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(IsDriveWritable(dir.path()));
    EXPECT_TRUE(IsDriveWritable(dir.filePath(QStringLiteral("not/yet/there.txt"))));
    EXPECT_TRUE(IsDriveWritable(QStringLiteral("relative/name.txt")));
    // An empty path is refused by both checks.
    EXPECT_FALSE(IsDriveWritable(QString()));
}

TEST(DiskUtils, CanWriteFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fresh = dir.filePath(QStringLiteral("new.dat"));
    EXPECT_FALSE(CanWriteFile(QString()));
    EXPECT_TRUE(CanWriteFile(fresh));
    EXPECT_FALSE(CanWriteFile(dir.filePath(QStringLiteral("missing/new.dat"))));

    QFile file(fresh);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(CanWriteFile(fresh));
    // The owner and user may now only read, so the file counts as not writable.
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::ReadUser));
    EXPECT_FALSE(CanWriteFile(fresh));
    EXPECT_FALSE(CanWriteFile(dir.path())); // a folder is no file to write
}

} // namespace
