/*
 * Finds the real spelling of an absolute path one component at a time from the root. Where the
 * exact name is absent, it matches names without regard to case. Each folder's sorted listing is
 * cached in FListings, so this object lists a folder only once.
 */
#include "PathLookup.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

QString JoinPath(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

QString TPathLookup::FindFile(const QString &path)
{
    // A relative path yields an empty result.
    if (!path.startsWith(QLatin1Char('/')))
        return {};
    const QString clean = QDir::cleanPath(path);
    if (QFileInfo(clean).isFile())
        return clean;
    QString current = QStringLiteral("/");
    // Example: for "/src/Unit1.PAS" where the folder holds "unit1.pas", the walk keeps "src" and
    // takes "unit1.pas" from the listing.
    for (const QString &part : clean.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString entry = MatchEntry(current, part);
        if (entry.isEmpty())
            return {};
        current = JoinPath(current, entry);
    }
    // A path that ends at a folder yields an empty result.
    return QFileInfo(current).isFile() ? current : QString();
}

QString TPathLookup::MatchEntry(const QString &folder, const QString &name)
{
    if (QFileInfo::exists(JoinPath(folder, name)))
        return name;
    auto listing = FListings.find(folder);
    if (listing == FListings.end()) {
        QStringList entries = QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
        // Code point order makes the choice among names that differ only in
        // case the same on every machine.
        std::sort(entries.begin(), entries.end());
        listing = FListings.insert(folder, entries);
    }
    for (const QString &entry : *listing) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}
