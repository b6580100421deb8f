/*
 * Walks a folder tree without recursion, keeping a stack of folders still to list. ListFolder
 * reads one folder through POSIX calls and keeps only regular files, links to them and real
 * folders, sorting each group by NameLess. Run reports a folder's passing files before taking its
 * subfolders, which it pushes in reverse so that they are popped in name order. The result is a
 * depth-first, preorder listing.
 */
#include "FolderWalk.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct TEntry {
    QString Name;
    QByteArray LocalName;
};

struct TListing {
    std::vector<TEntry> Files;
    std::vector<TEntry> Folders;
};

bool NameLess(const TEntry &A, const TEntry &B)
{
    // Names differing only in case are ordered by their raw bytes, so the order stays fixed even
    // when two entries compare equal when folded.
    const int folded = A.Name.compare(B.Name, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : A.LocalName < B.LocalName;
}

enum class TKind { File, Folder, Other };

// Regular files, also behind a link; real folders only, never a link to one.
TKind KindOf(int DirFd, const dirent &Entry)
{
    unsigned char type = Entry.d_type;
    struct stat st;
    // Some file systems leave d_type unknown; lstat-like fstatat then finds the type without
    // following a link.
    if (type == DT_UNKNOWN) {
        if (fstatat(DirFd, Entry.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return TKind::Other;
        type = S_ISLNK(st.st_mode) ? DT_LNK : S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
    }
    if (type == DT_LNK)
        return fstatat(DirFd, Entry.d_name, &st, 0) == 0 && S_ISREG(st.st_mode) ? TKind::File : TKind::Other;
    return type == DT_REG ? TKind::File : type == DT_DIR ? TKind::Folder : TKind::Other;
}

// Lists PATH; false with the reason when it cannot be opened.
bool ListFolder(const QByteArray &Path, TListing &Listing, QString &Reason)
{
    // The root's prefix is empty, so an empty path opens "/".
    DIR *dir = opendir(Path.isEmpty() ? "/" : Path.constData());
    if (!dir) {
        Reason = QString::fromStdString(std::generic_category().message(errno));
        return false;
    }
    while (const dirent *entry = readdir(dir)) {
        const QByteArray local(entry->d_name);
        if (local == "." || local == "..")
            continue;
        const TKind kind = KindOf(dirfd(dir), *entry);
        // Hidden files are kept, but a folder whose name starts with '.' is never listed for
        // descent.
        if (kind == TKind::File)
            Listing.Files.push_back({QFile::decodeName(local), local});
        else if (kind == TKind::Folder && !local.startsWith('.'))
            Listing.Folders.push_back({QFile::decodeName(local), local});
    }
    closedir(dir);
    std::sort(Listing.Files.begin(), Listing.Files.end(), NameLess);
    std::sort(Listing.Folders.begin(), Listing.Folders.end(), NameLess);
    return true;
}

} // namespace

QString SearchFolderPrefix(const QString &Folder)
{
    const QString clean = QDir::cleanPath(QDir(Folder).absolutePath());
    return clean == QLatin1String("/") ? QString() : clean;
}

TFolderWalk::TFolderWalk(const QString &Folder, const TFileFilter &Filter, bool SubFolders)
    : FPrefix(SearchFolderPrefix(Folder)), FFilter(Filter), FSubFolders(SubFolders)
{
}

void TFolderWalk::Run(const std::atomic<bool> &Cancelled, const TFileEvent &File, const TFailureEvent &Failure) const
{
    struct TPending {
        QString Path;
        QByteArray LocalPath;
    };
    // Folders still to list, the next one last.
    std::vector<TPending> pending{{FPrefix, QFile::encodeName(FPrefix)}};
    while (!pending.empty() && !Cancelled) {
        const TPending folder = std::move(pending.back());
        pending.pop_back();
        TListing listing;
        QString reason;
        if (!ListFolder(folder.LocalPath, listing, reason)) {
            // The root has an empty path, so its failure is reported as "/".
            Failure(folder.Path.isEmpty() ? QStringLiteral("/") : folder.Path, reason);
            continue;
        }
        for (const TEntry &file : listing.Files) {
            if (Cancelled)
                return;
            if (FFilter.Passes(file.Name))
                File({folder.Path + u'/' + file.Name, folder.LocalPath + '/' + file.LocalName});
        }
        if (!FSubFolders)
            continue;
        // Pushing in reverse leaves the first folder in name order on top, so it is listed next.
        for (auto it = listing.Folders.rbegin(); it != listing.Folders.rend(); ++it)
            pending.push_back({folder.Path + u'/' + it->Name, folder.LocalPath + '/' + it->LocalName});
    }
}
