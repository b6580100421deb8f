// The index of a tree: which files it lists, how units are found by name,
// include files, open pages, rebuilding and scanning on threads.
#include "IndexBuild.h"
#include "IndexIncludes.h"
#include "SymbolIndex.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

namespace {

// Keeps the last two path parts, such as "b/sysutils.PP", so the expectations do not depend on the
// temporary folder.
QStringList Names(const TIndexTable &table, const std::vector<int> &ids)
{
    QStringList names;
    for (const int id : ids)
        names.append(table.File(id).Path.section(QLatin1Char('/'), -2));
    return names;
}

// Names of all symbols of file ID, of any kind. Symbols may return null, which gives an empty
// list.
QStringList Declared(const TIndexTable &table, int id)
{
    QStringList names;
    if (const TSymbolIndex::TSymbols symbols = table.Symbols(id)) {
        for (int i = 0; i < int(symbols->Symbols.size()); ++i)
            names.append(symbols->NameText(i));
    }
    return names;
}

TEST(SymbolIndex, ListsKnownKindsInSearchOrderOnce)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    // Some of these must not be listed: notes.txt is not a known kind, .hidden is skipped, and
    // deep/D.pas lies under Lib, which is not walked into.
    for (const char *name : {"P/P.dpr", "P/Units/A.pas", "P/Units/sub/B.pp", "P/Units/.hidden/C.pas",
                             "P/Units/notes.txt", "P/Lib/L.INC", "P/Lib/F.dfm", "P/Lib/deep/D.pas"})
        WriteFile(root + QLatin1Char('/') + QLatin1String(name));
    // A link back to P inside Units makes a cycle; the walk must still end and list nothing twice.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/P"), root + QStringLiteral("/P/Units/loop")));
    TIndexSources sources;
    sources.Files = {root + QStringLiteral("/P/P.dpr"), root + QStringLiteral("/P/Units/A.pas")};
    // The second member says whether to walk subfolders. Units is given as "p/UNITS", yet the
    // listing below reports P/Units, so the folder is matched regardless of case.
    sources.Folders = {{root + QStringLiteral("/p/UNITS"), true}, {root + QStringLiteral("/P/Lib"), false}};
    const std::vector<TListedFile> files = ListIndexFiles(sources);
    QStringList listed;
    for (const TListedFile &file : files)
        listed.append(QStringLiteral("%1 %2 %3").arg(file.Path.mid(root.size() + 1)).arg(int(file.Kind)).arg(file.Origin));
    // Each line is path, kind and origin: origin 0 for the named files, then 1 and 2 for the
    // folders in order. A.pas is both named and inside Units, yet it is listed once, with origin
    // 0. Kinds are 1 for the program, 0 for .pas and .pp, 2 for .INC and 3 for .dfm.
    EXPECT_EQ(listed, QStringList({"P/P.dpr 1 0", "P/Units/A.pas 0 0", "P/Units/sub/B.pp 0 1", "P/Lib/F.dfm 3 2",
                                   "P/Lib/L.INC 2 2"}));
}

TEST(SymbolIndex, FindsUnitsByNameIgnoringCaseAndByLastPart)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    for (const char *name : {"a/SysUtils.pas", "b/System.SysUtils.pas", "b/sysutils.PP", "c/Vcl.Forms.pas",
                             "c/Forms.inc", "c/SysUtils.dfm"})
        WriteFile(root + QLatin1Char('/') + QLatin1String(name));
    TSymbolIndex index;
    // Folders are searched in the order b, a, c, which ranks equal matches.
    index.SetSources({{}, {{root + QStringLiteral("/b"), false}, {root + QStringLiteral("/a"), false},
                           {root + QStringLiteral("/c"), false}}});
    const TSymbolIndex::TTable table = index.Snapshot();
    // Exact names first, by the search order of their folders.
    EXPECT_EQ(Names(*table, table->UnitFiles(u"SYSUTILS")),
              QStringList({"b/sysutils.PP", "a/SysUtils.pas", "b/System.SysUtils.pas"}));
    // A dotted name ranks its exact file first, then the files named by its last part.
    EXPECT_EQ(Names(*table, table->UnitFiles(u"System.SysUtils")),
              QStringList({"b/System.SysUtils.pas", "b/sysutils.PP", "a/SysUtils.pas"}));
    // Forms.inc is an include file and SysUtils.dfm a form, so neither is a unit; "forms" reaches
    // Vcl.Forms.pas only through its last part.
    EXPECT_EQ(Names(*table, table->UnitFiles(u"forms")), QStringList({"c/Vcl.Forms.pas"}));
    EXPECT_TRUE(table->UnitFiles(u"Forms.inc").empty());
}

TEST(SymbolIndex, OpenTextIsReadInsteadOfTheDiskUntilDropped)
{
    QTemporaryDir dir;
    const QString unit = dir.path() + QStringLiteral("/U.pas");
    WriteFile(unit, "unit U; interface const OnDisk = 1; implementation end.");
    TSymbolIndex index;
    index.SetSources({{unit}, {}});
    EXPECT_EQ(Declared(*index.Snapshot(), 0), QStringList{QStringLiteral("OnDisk")});
    // An open page's text replaces the disk text for the same path.
    index.SetText(unit, QStringLiteral("unit U; interface const InPage = 1; implementation end."));
    EXPECT_EQ(Declared(*index.Snapshot(), 0), QStringList{QStringLiteral("InPage")});
    // A rebuild keeps the page's text.
    index.SetSources({{unit}, {}});
    EXPECT_EQ(Declared(*index.Snapshot(), 0), QStringList{QStringLiteral("InPage")});
    // Dropping the page goes back to the file on disk.
    index.DropText(unit);
    EXPECT_EQ(Declared(*index.Snapshot(), 0), QStringList{QStringLiteral("OnDisk")});
}

TEST(SymbolIndex, APageOutsideTheFilesJoinsThemWithoutChangingOlderTables)
{
    // A snapshot is a fixed table. The one taken before SetText still has no files, while the next
    // one has the page as file 0.
    TSymbolIndex index;
    const TSymbolIndex::TTable before = index.Snapshot();
    index.SetText(QStringLiteral("/nowhere/New.pas"), QStringLiteral("unit New; interface var V: Integer; implementation end."));
    const TSymbolIndex::TTable after = index.Snapshot();
    EXPECT_EQ(before->FileCount(), 0);
    ASSERT_EQ(after->FileCount(), 1);
    EXPECT_EQ(after->UnitFiles(u"new"), std::vector<int>{0});
    EXPECT_EQ(Declared(*after, 0), QStringList{QStringLiteral("V")});
}

TEST(SymbolIndex, RebuildKeepsUnchangedScansAndRereadsChangedFiles)
{
    QTemporaryDir dir;
    const QString same = dir.path() + QStringLiteral("/Same.pas"), changed = dir.path() + QStringLiteral("/Changed.pas");
    WriteFile(same, "unit Same; interface const A = 1; implementation end.");
    WriteFile(changed, "unit Changed; interface const B = 1; implementation end.");
    TSymbolIndex index;
    index.SetSources({{}, {{dir.path(), false}}});
    // One scanning thread fills in the scans, so ScannedSymbols returns a stored result below.
    index.ScanAll(1);
    const TSymbolIndex::TTable first = index.Snapshot();
    const int sameId = first->FindFile(same), changedId = first->FindFile(changed);
    const TSymbolIndex::TSymbols kept = first->ScannedSymbols(sameId);
    WriteFile(changed, "unit Changed; interface const B2 = 1; implementation end.");
    // Rebuilding from the same sources keeps the very same scan object for the unchanged file. The
    // changed file loses its stored scan, yet Symbols still scans it afresh on request.
    index.SetSources({{}, {{dir.path(), false}}});
    const TSymbolIndex::TTable second = index.Snapshot();
    EXPECT_EQ(second->ScannedSymbols(second->FindFile(same)), kept);
    EXPECT_EQ(second->ScannedSymbols(second->FindFile(changed)), nullptr);
    EXPECT_EQ(Declared(*second, second->FindFile(changed)), QStringList{QStringLiteral("B2")});
    // The old table still answers as it did.
    EXPECT_EQ(Declared(*first, changedId), QStringList{QStringLiteral("B")});
}

TEST(SymbolIndex, IncludeFilesAreFoundBesideThenOnTheSearchPathThenByName)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    WriteFile(root + QStringLiteral("/tree/b/x/Beside.INC"), "const FromBeside = 1;");
    WriteFile(root + QStringLiteral("/inc/OnPath.inc"), "const FromPath = 1;");
    WriteFile(root + QStringLiteral("/tree/a/Far.inc"), "const FromFarA = 1;");
    WriteFile(root + QStringLiteral("/tree/b/Far.inc"), "const FromFarB = 1;");
    const QString unit = root + QStringLiteral("/tree/b/x/U.pas");
    WriteFile(unit, "unit U; interface {$I beside.inc} {$I OnPath} {$I Far.inc} implementation end.");
    // Case-insensitive lookups are the finder's work; this one knows one file.
    TSymbolIndex index([&root](const QString &path) {
        return path.compare(root + QStringLiteral("/tree/b/x/beside.inc"), Qt::CaseInsensitive) == 0
                   ? root + QStringLiteral("/tree/b/x/Beside.INC")
                   : QString();
    });
    index.SetSources({{}, {{root + QStringLiteral("/inc"), false}, {root + QStringLiteral("/tree"), true}}});
    const TSymbolIndex::TTable table = index.Snapshot();
    EXPECT_EQ(Declared(*table, table->FindFile(unit)),
              QStringList({QStringLiteral("FromBeside"), QStringLiteral("FromPath"), QStringLiteral("FromFarB")}));
    // FilesIncluding answers the reverse question: which units read a given include file.
    EXPECT_EQ(Names(*table, table->FilesIncluding(root + QStringLiteral("/tree/b/Far.inc"))), QStringList{"x/U.pas"});
}

TEST(SymbolIndex, ScansOnThreadsWhileAnswering)
{
    QTemporaryDir dir;
    constexpr int Units = 120;
    for (int i = 0; i < Units; ++i) {
        // Each unit uses the next one, the last using U0, and declares one class with one field,
        // hence 2 * Units declarations.
        const QByteArray text = "unit U" + QByteArray::number(i) + "; interface uses U" + QByteArray::number((i + 1) % Units)
                                + "; type T" + QByteArray::number(i) + " = class F: Integer; end; implementation end.";
        WriteFile(dir.path() + QStringLiteral("/U%1.pas").arg(i), text);
    }
    TSymbolIndex index;
    std::atomic<bool> stop{false};
    // Takes snapshots and reads them while the build runs on other threads. Its results are
    // ignored; the test cares only that these reads go on during the build.
    std::thread reader([&] {
        while (!stop) {
            const TSymbolIndex::TTable table = index.Snapshot();
            for (const int id : table->UnitFiles(u"U7"))
                table->Symbols(id);
            std::vector<TSymbolRef> found;
            table->FindDeclarations("F", found);
        }
    });
    // Builds with four threads; Wait returns once every listed file is done.
    TIndexBuild build(index, {{}, {{dir.path(), false}}}, 4);
    build.Wait();
    stop = true;
    reader.join();
    EXPECT_TRUE(build.Finished());
    EXPECT_EQ(build.Done(), build.Total());
    const TSymbolIndex::TTable table = index.Snapshot();
    EXPECT_EQ(table->FileCount(), Units);
    EXPECT_EQ(table->DeclarationCount(), std::size_t(2 * Units));
    std::vector<TSymbolRef> found;
    // Looking up "f" finds every F, so names match regardless of case.
    table->FindDeclarations("f", found);
    EXPECT_EQ(found.size(), std::size_t(Units));
}

TEST(SymbolIndex, ABuildCancelledEarlyEndsAndLeavesAUsableIndex)
{
    QTemporaryDir dir;
    for (int i = 0; i < 50; ++i)
        WriteFile(dir.path() + QStringLiteral("/U%1.pas").arg(i), "unit U; interface var V: Integer; implementation end.");
    TSymbolIndex index;
    {
        TIndexBuild build(index, {{}, {{dir.path(), false}}}, 2);
        // Cancelled at once, then destroyed at the end of the block. The table may hold any number
        // of the files, but each file it lists must still give V.
        build.Cancel();
    }
    const TSymbolIndex::TTable table = index.Snapshot();
    for (int id = 0; id < table->FileCount(); ++id)
        EXPECT_EQ(Declared(*table, id), QStringList{QStringLiteral("V")});
}

} // namespace
