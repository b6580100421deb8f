#pragma once
// The files of a folder search, in the order the find list shows them: in
// each folder the files first, then the subfolders, each in case-insensitive
// name order. Only regular files are listed (a link to one counts), so that
// a FIFO or a device can never block the search; hidden files are included.
// Subfolders whose name begins with "." are never entered, and neither is a
// symbolic link to a folder, so a link loop cannot make the walk endless.

#include "FileFilter.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>

struct TWalkFile {
    QString FileName;     // as shown: the folder's path, "/", the path below it
    QByteArray LocalPath; // the same in the file system's encoding
};

// FOLDER made absolute and clean, without a trailing "/"; the root gives an
// empty text, so that FOLDER + "/" + name is always a clean path.
QString SearchFolderPrefix(const QString &Folder);

class TFolderWalk {
public:
    using TFileEvent = std::function<void(TWalkFile &&File)>;
    // A folder that could not be listed, with the reason.
    using TFailureEvent = std::function<void(const QString &Path, const QString &Reason)>;

    TFolderWalk(const QString &Folder, const TFileFilter &Filter, bool SubFolders);

    // Reports every file in order. Stops early once CANCELLED is set; it is
    // read before each folder and each file.
    void Run(const std::atomic<bool> &Cancelled, const TFileEvent &File, const TFailureEvent &Failure) const;

private:
    QString FPrefix;
    TFileFilter FFilter;
    bool FSubFolders;
};
