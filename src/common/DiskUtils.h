#pragma once
// Whether the program may write a file, asked before it writes its history
// and data files so that a read-only medium or file is skipped silently.

#include <QString>

// Whether the file system that holds PATH (its nearest existing folder)
// accepts writes: mounted, ready, not read-only and not an optical medium.
// False for an empty path and when no part of the path exists.
bool IsDriveWritable(const QString &path);

// False for an empty name; otherwise whether the file system of the file's
// folder is writable and the file may be written: an existing file must be
// writable for the user and not read-only for everyone, a new file needs a
// writable folder.
bool CanWriteFile(const QString &fileName);
