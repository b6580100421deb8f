/*
 * Turns index sources into a flat list of files of known kinds. Named files come first, then each
 * folder, which TFileLister walks depth first while dropping repeated paths. The walk stops
 * descending once the cancel flag is set. Each folder path is resolved through
 * FindFolderIgnoringCase before its walk. Each listed file carries the stamp FileStamp gives it,
 * so a later change to the file can be detected.
 */
#include "IndexFiles.h"

#include "PathUtils.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

struct TExtensionKind {
    const char *Extension; // upper case, with its dot
    TIndexFileKind Kind;
};

// Compared against UpperExtension's result, so each entry must stay upper case with its dot. A
// file whose extension is not here is never listed.
constexpr TExtensionKind ExtensionKinds[] = {
    {".PAS", TIndexFileKind::Unit},    {".PP", TIndexFileKind::Unit},      {".P", TIndexFileKind::Unit},
    {".DPR", TIndexFileKind::Program}, {".DPK", TIndexFileKind::Program}, {".LPR", TIndexFileKind::Program},
    {".INC", TIndexFileKind::Include}, {".DFM", TIndexFileKind::Form},    {".FMX", TIndexFileKind::Form},
    {".LFM", TIndexFileKind::Form},
};

bool Cancelled(const std::atomic<bool> *cancel)
{
    return cancel && cancel->load(std::memory_order_relaxed);
}

class TFileLister {
public:
    TFileLister(std::vector<TListedFile> &out, const std::atomic<bool> *cancel) : FOut(out), FCancel(cancel) {}

    void AddFile(const QFileInfo &info, uint16_t origin)
    {
        TIndexFileKind kind;
        const QString path = info.filePath();
        // A path reached a second time keeps the kind and origin of its first listing, so a named
        // file found again in a folder keeps origin 0.
        if (!IndexFileKindOf(path, kind) || FSeen.contains(path))
            return;
        FSeen.insert(path);
        FOut.push_back({path, kind, origin, FileStamp(info)});
    }

    void AddFolder(const QString &folder, bool withSubfolders, uint16_t origin)
    {
        // Checked once per folder, so a cancel takes effect when the next folder is entered, not
        // in the middle of a listing.
        if (Cancelled(FCancel))
            return;
        const QDir dir(folder);
        const QFileInfoList entries =
            dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        QStringList subfolders;
        for (const QFileInfo &entry : entries) {
            if (entry.isDir()) {
                // Subfolders whose names start with a dot and links to folders are not entered, so
                // a link never leads the walk elsewhere.
                if (withSubfolders && !entry.isSymLink() && !entry.fileName().startsWith(QLatin1Char('.')))
                    subfolders.append(entry.filePath());
            } else if (entry.isFile()) {
                AddFile(entry, origin);
            }
        }
        // Subfolders are walked only after all of this folder's files, in name order, and they
        // always recurse further whatever the top folder's flag says.
        for (const QString &subfolder : subfolders)
            AddFolder(subfolder, true, origin);
    }

private:
    std::vector<TListedFile> &FOut;
    const std::atomic<bool> *FCancel;
    QSet<QString> FSeen;
};

} // namespace

bool IndexFileKindOf(const QString &fileName, TIndexFileKind &kind)
{
    const QString extension = UpperExtension(FileNamePart(fileName));
    for (const TExtensionKind &entry : ExtensionKinds) {
        if (extension == QLatin1String(entry.Extension)) {
            kind = entry.Kind;
            return true;
        }
    }
    return false;
}

qint64 FileStamp(const QFileInfo &info)
{
    return info.lastModified().toMSecsSinceEpoch() * 1000003 + info.size();
}

QString FindFolderIgnoringCase(const QString &path)
{
    // Only absolute paths are resolved; a relative path gives an empty result.
    if (!path.startsWith(QLatin1Char('/')))
        return {};
    const QString clean = QDir::cleanPath(path);
    // Fast path: a folder that exists as written is returned cleaned, without listing any
    // directory.
    if (QFileInfo(clean).isDir())
        return clean;
    QString current = QStringLiteral("/");
    for (const QString &part : clean.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QStringList entries = QDir(current).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        // Sorting makes the choice stable when entries differ only in case, because the first
        // match in sort order wins. E.g. with both "Lib" and "lib" present, "Lib" sorts first ('L'
        // before 'l') and is taken.
        std::sort(entries.begin(), entries.end());
        const auto match = std::find_if(entries.cbegin(), entries.cend(), [&part](const QString &entry) {
            return entry.compare(part, Qt::CaseInsensitive) == 0;
        });
        if (match == entries.cend())
            return {};
        // Each step appends the entry's real spelling, so the result names the folder as it is on
        // disk.
        current = AppendBackslash(current) + *match;
    }
    return current;
}

std::vector<TListedFile> ListIndexFiles(const TIndexSources &sources, const std::atomic<bool> *cancel)
{
    std::vector<TListedFile> files;
    TFileLister lister(files, cancel);
    for (const QString &file : sources.Files) {
        // Named files are made absolute and cleaned so that they compare equal to the paths
        // folders produce in the lister's set of seen paths.
        const QFileInfo info(QDir::cleanPath(QFileInfo(file).absoluteFilePath()));
        if (info.isFile())
            lister.AddFile(info, 0);
    }
    for (std::size_t i = 0; i < sources.Folders.size(); ++i) {
        const QString folder = FindFolderIgnoringCase(QFileInfo(sources.Folders[i].Path).absoluteFilePath());
        if (!folder.isEmpty())
            lister.AddFolder(folder, sources.Folders[i].WithSubfolders, uint16_t(std::min<std::size_t>(i + 1, 0xFFFF)));
    }
    return files;
}
