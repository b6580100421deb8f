/*
 * Finds the file an absolute path names on a file system that tells letter case apart. It first
 * tries the path as written, and otherwise matches one component at a time, starting from the
 * root. Each folder is listed at most once and grouped by case-folded name. Every answer for a
 * folder and name is cached, empty answers included, so repeated lookups of the same project files
 * cost only hash probes.
 */
#include "PathLookup.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

QString JoinPath(const QString &folder, const QString &name)
{
    // Avoids a doubled slash at the root: "/" and "src" give "/src", while "/usr" and "lib" give
    // "/usr/lib".
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

QString TPathLookup::FindFile(const QString &path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return {};
    const QString clean = QDir::cleanPath(path);
    if (QFileInfo(clean).isFile())
        return clean;
    // The walk needs every component to match in turn; one component with no match ends the lookup
    // with an empty answer.
    QString current = QStringLiteral("/");
    for (const QString &part : clean.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString entry = MatchEntry(current, part);
        if (entry.isEmpty())
            return {};
        current = JoinPath(current, entry);
    }
    // The last component may have matched a folder, which does not count as a file.
    return QFileInfo(current).isFile() ? current : QString();
}

QString TPathLookup::MatchEntry(const QString &folder, const QString &name)
{
    const QString key = JoinPath(folder, name);
    if (const auto known = FMatches.constFind(key); known != FMatches.cend())
        return *known;
    auto listing = FListings.find(folder);
    if (listing == FListings.end()) {
        // While a folder is still unlisted, a name that exists as written is answered without
        // reading the folder.
        if (QFileInfo::exists(key))
            return FMatches.insert(key, name).value();
        QStringList entries = QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
        // Code point order makes the choice among names that differ only in
        // case the same on every machine.
        std::sort(entries.begin(), entries.end());
        QHash<QString, QStringList> byFolded;
        for (const QString &entry : entries)
            byFolded[entry.toCaseFolded()].append(entry);
        listing = FListings.insert(folder, byFolded);
    }
    const QStringList candidates = listing->value(name.toCaseFolded());
    // The exact spelling wins over other case variants. Without it, value(0) gives the first
    // variant in code point order, or an empty string when no entry matches, and that empty answer
    // is cached as well.
    const QString match = candidates.contains(name) ? name : candidates.value(0);
    return FMatches.insert(key, match).value();
}
