// Where provided files are looked for: the per-user data folder, the
// installed folder of the file's kind, the executable's folder, in that
// order, and only ever by absolute path.
#include "AppPaths.h"
#include "TestFiles.h"

#include <QCoreApplication>

namespace {

using AppPaths::ProvidedKind;

// The installed folder a default install gives, from the test's own folder
// (its "bin").
QString InstalledBesideBin(const char *folder)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + S("/../") + S(folder));
}

TEST(AppPaths, InstalledFoldersAreFoundFromTheProgramsFolder)
{
    EXPECT_EQ(AppPaths::InstalledFolder(ProvidedKind::Data), InstalledBesideBin("share/tolvane"));
    EXPECT_EQ(AppPaths::InstalledFolder(ProvidedKind::Code), InstalledBesideBin("lib/tolvane"));
}

TEST(AppPaths, CandidatesComeInOrderAndAreAbsolute)
{
    for (const ProvidedKind kind : {ProvidedKind::Data, ProvidedKind::Code}) {
        const QStringList candidates = AppPaths::ProvidedFileCandidates(S("Format.ini"), kind);
        EXPECT_EQ(candidates, (QStringList{AppPaths::UserDataFolder() + S("/Format.ini"),
                                           AppPaths::InstalledFolder(kind) + S("/Format.ini"),
                                           AppPaths::ProgramFolder() + S("/Format.ini")}));
        for (const QString &path : candidates)
            EXPECT_TRUE(QDir::isAbsolutePath(path)) << path.toStdString();
    }
}

// Plants a uniquely named file in every subset of the three places and
// expects the first planted one; the other kind's installed folder and a
// folder of that name never count.
TEST(AppPaths, TheFirstExistingCandidateWins)
{
    const QString name = S("provided-%1.txt").arg(QCoreApplication::applicationPid());
    for (const ProvidedKind kind : {ProvidedKind::Data, ProvidedKind::Code}) {
        const ProvidedKind other = kind == ProvidedKind::Data ? ProvidedKind::Code : ProvidedKind::Data;
        const QStringList places = AppPaths::ProvidedFileCandidates(name, kind);
        ASSERT_EQ(places.size(), 3);
        WriteFile(AppPaths::InstalledFolder(other) + QLatin1Char('/') + name);
        for (int planted = 0; planted < 8; ++planted) {
            QString expected;
            for (int i = 2; i >= 0; --i) {
                QFile::remove(places.at(i));
                if (planted & (1 << i)) {
                    WriteFile(places.at(i));
                    expected = places.at(i);
                }
            }
            EXPECT_EQ(AppPaths::FindProvidedFile(name, kind), expected) << "planted " << planted;
        }
        QFile::remove(places.at(0));
        QFile::remove(places.at(2));
        QDir().mkpath(places.at(0));
        EXPECT_EQ(AppPaths::FindProvidedFile(name, kind), places.at(1)) << "a folder of that name";
        QDir().rmdir(places.at(0));
        QFile::remove(places.at(1));
        QFile::remove(AppPaths::InstalledFolder(other) + QLatin1Char('/') + name);
    }
    // Leaves no installed folders behind in the build tree.
    for (const ProvidedKind kind : {ProvidedKind::Data, ProvidedKind::Code})
        QDir().rmpath(AppPaths::InstalledFolder(kind));
}

} // namespace
