/*
 * Tests how a project is read. ReadUsesClause turns the quoted unit paths of a uses clause into
 * paths below the project folder. TPathLookup finds files whatever their letter case, without
 * using the working folder. ReadProjectUnits combines the two to list a project's units, whether
 * each exists and which form files sit next to it. The fixtures build a small tree in a temporary
 * folder, and ProjectUnitsTest writes P.dpr under Proj.
 */
#include "PathLookup.h"
#include "ProjectReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "TestFiles.h"

#include <algorithm>

namespace {

TEST(ReadUsesClause, UnitPathsAsTheProjectNamesThem)
{
    struct Case {
        const char *text;
        QStringList paths;
    };
    // Backslashes become slashes, and leading .. steps each remove a folder but stop at the root.
    // A drive path is kept, a leading backslash is appended to the folder as it stands, and a ..
    // after a named step remains. The extension becomes .pas while the rest keeps its case.
    // Entries inside braces and duplicates are still listed, and a name needs a single quote on
    // both sides.
    const Case cases[] = {
        {"Unit1 in 'Unit1.pas' {Form1},", {S("/P/Q/Unit1.pas")}},
        {"U in '..\\..\\Lib\\U.PAS';", {S("/Lib/U.pas")}},
        {"U in '..\\U.pas';", {S("/P/U.pas")}},
        // More steps up than the folder is deep end at the root.
        {"U in '..\\..\\..\\..\\..\\X.pas';", {S("/X.pas")}},
        {"U in 'D:\\Lib\\U.pas';", {S("D:/Lib/U.pas")}},
        {"U in 'Sub\\..\\U.pas';", {S("/P/Q/Sub/../U.pas")}},
        {"U in '\\Abs\\U.pas';", {S("/P/Q//Abs/U.pas")}},
        {"U in 'Sub/U.pas';", {S("/P/Q/Sub/U.pas")}},
        {"{ Old in 'Old.pas', } New in 'New.pas';", {S("/P/Q/Old.pas"), S("/P/Q/New.pas")}},
        {"A in 'A.pas', A in 'A.pas';", {S("/P/Q/A.pas"), S("/P/Q/A.pas")}},
        {"U in 'Mixed.PaS', V in 'v.pAS';", {S("/P/Q/Mixed.pas"), S("/P/Q/v.pas")}},
        {"U in 'Na\r\nme.pas';", {S("/P/Q/Na\r\nme.pas")}},
        // The nearest quote before the extension starts the name, even the
        // closing quote of the entry before.
        {"'A.pas', B.pas'", {S("/P/Q/A.pas"), S("/P/Q/, B.pas")}},
        {".pas' at the start has no quote before it", {}},
        {"U in Unit1.pas;", {}},
        {"U in 'Unit1.pas\";", {}},
        {"U in 'Long\xC5\xBF.PA\xC5\xBF';", {}}, // no case folding beyond ASCII
        {"", {}},
    };
    for (const Case &c : cases) {
        // The list starts with a stale entry, which each call must replace rather than add to.
        QStringList list{S("stale entry")};
        ReadUsesClause(S("/P/Q/"), S(c.text), list);
        EXPECT_EQ(list, c.paths) << c.text;
    }
}

class PathLookupTest : public ::testing::Test {
protected:
    // Builds the tree: a unit and a form with upper-case extensions, two files in dup that differ
    // only in case, and a folder named like a unit.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
        WriteFile(root + S("/Src/UMain.PAS"));
        WriteFile(root + S("/Src/Forms/Form1.DFM"));
        WriteFile(root + S("/dup/a.pas"));
        WriteFile(root + S("/dup/A.pas"));
        QDir().mkpath(root + S("/Src/Folder.pas"));
    }

    QTemporaryDir dir;
    QString root;
};

TEST_F(PathLookupTest, FindsFilesWhateverTheLetterCase)
{
    struct Case {
        const char *asked;
        const char *found; // below root; empty for none
    };
    // The lookup ignores case in every path step and resolves ., .. and doubled slashes. When two
    // names match, it takes the first in code point order, so A.pas (0x41) comes before a.pas
    // (0x61). A file used as a folder step, or a folder with a unit's name, gives nothing.
    const Case cases[] = {
        {"/Src/UMain.PAS", "/Src/UMain.PAS"},
        {"/src/umain.pas", "/Src/UMain.PAS"},
        {"/SRC/forms/form1.dfm", "/Src/Forms/Form1.DFM"},
        {"/Missing/../src/UMAIN.pas", "/Src/UMain.PAS"},
        {"/Src/./Forms//Form1.dfm", "/Src/Forms/Form1.DFM"},
        {"/dup/A.PAS", "/dup/A.pas"}, // two candidates: code point order
        {"/dup/b.pas", ""},
        {"/Nowhere/UMain.pas", ""},
        {"/Src/UMain.PAS/x.pas", ""},
        {"/Src/folder.pas", ""}, // a folder is no unit file
    };
    TPathLookup lookup;
    for (const Case &c : cases) {
        // An empty found string means the lookup must return an empty QString.
        const QString expected = *c.found ? root + S(c.found) : QString();
        EXPECT_EQ(lookup.FindFile(root + S(c.asked)), expected) << c.asked;
    }
}

TEST_F(PathLookupTest, NeverResolvesAgainstTheWorkingFolder)
{
    // These files would match the relative paths if those paths were resolved against the working
    // folder, which is set to root; FindFile must still return nothing.
    WriteFile(root + S("/D:/Lib/U.pas"));
    WriteFile(root + S("/rel/U.pas"));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root));
    TPathLookup lookup;
    EXPECT_EQ(lookup.FindFile(S("D:/Lib/U.pas")), QString());
    EXPECT_EQ(lookup.FindFile(S("rel/U.pas")), QString());
    // Restores the working folder for the tests that follow.
    QDir::setCurrent(previous);
}

class ProjectUnitsTest : public PathLookupTest {
protected:
    QString Project(const QByteArray &text)
    {
        // Each call overwrites the same Proj/P.dpr and returns its path.
        const QString file = root + S("/Proj/P.dpr");
        WriteFile(file, text);
        return file;
    }
};

TEST_F(ProjectUnitsTest, ResolvesUnitsAndFindsTheirForms)
{
    WriteFile(root + S("/Proj/Both.pas"));
    WriteFile(root + S("/Proj/Both.dfm"));
    WriteFile(root + S("/Proj/Both.fmx"));
    WriteFile(root + S("/Proj/Plain.pas"));
    WriteFile(root + S("/Proj/Fmx.pas"));
    WriteFile(root + S("/Proj/FMX.FMX"));
    // Plain is named in lower case, and UMain goes up a folder with the wrong case, but both must
    // be found. Both has two forms next to it, and Fmx has one whose name differs in case. Gone
    // and the drive path do not exist and keep the paths as named.
    const QString file = Project("program P;\r\nuses\r\n"
                                 "  Plain in 'plain.pas',\r\n"
                                 "  UMain in '..\\SRC\\umain.pas',\r\n"
                                 "  Both in 'Both.pas' {Form1},\r\n"
                                 "  Fmx in 'Fmx.pas',\r\n"
                                 "  Gone in 'Gone.pas',\r\n"
                                 "  Far in 'D:\\Lib\\Far.pas';\r\n");
    const TProjectRead read = ReadProjectUnits(file);
    ASSERT_TRUE(read.Ok) << read.Error.Text().toStdString();
    struct Expected {
        QString fileName;
        bool exists;
        QStringList forms;
    };
    const Expected expected[] = {
        {root + S("/Proj/Both.pas"), true, {root + S("/Proj/Both.dfm"), root + S("/Proj/Both.fmx")}},
        {root + S("/Proj/Fmx.pas"), true, {root + S("/Proj/FMX.FMX")}},
        {root + S("/Proj/Gone.pas"), false, {}},
        {root + S("/Proj/Plain.pas"), true, {}},
        {root + S("/Src/UMain.PAS"), true, {}},
        {S("D:/Lib/Far.pas"), false, {}},
    };
    // Together with the match of each expected row by file name, the count check also rules out
    // extra units; FormFiles lists .dfm before .fmx.
    ASSERT_EQ(read.Units.size(), std::size(expected));
    for (const Expected &e : expected) {
        const auto unit = std::find_if(read.Units.begin(), read.Units.end(),
                                       [&](const TProjectUnit &u) { return u.FileName == e.fileName; });
        ASSERT_NE(unit, read.Units.end()) << e.fileName.toStdString();
        EXPECT_EQ(unit->Exists, e.exists) << e.fileName.toStdString();
        EXPECT_EQ(unit->FormFiles, e.forms) << e.fileName.toStdString();
    }
}

TEST_F(ProjectUnitsTest, UnitsComeInTheTreesOrderInEveryLocale)
{
    // The names mix letter cases, share a first letter (Dep, DSA) and repeat one file name in two
    // folders, so the order must not change with the default locale that the loop sets.
    const QString file = Project("uses b in 'b.pas', DSA in 'DSA.pas', C in 'C.pas', a in 'a.pas',\r\n"
                                 "  Dep in 'Dep.pas', Twice in 'Sub2\\Twice.pas', Twice in 'Sub1\\Twice.pas';");
    const QLocale previous;
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::English), QLocale(QLocale::German)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        const TProjectRead read = ReadProjectUnits(file);
        ASSERT_TRUE(read.Ok);
        QStringList names;
        for (const TProjectUnit &unit : read.Units)
            names.append(unit.FileName.mid(root.size() + 6));
        // By file name without regard to case, then by path.
        EXPECT_EQ(names, (QStringList{S("a.pas"), S("b.pas"), S("C.pas"), S("Dep.pas"), S("DSA.pas"),
                                      S("Sub1/Twice.pas"), S("Sub2/Twice.pas")}));
    }
    // Puts back the default locale that was saved before the loop.
    QLocale::setDefault(previous);
}

TEST_F(ProjectUnitsTest, ReadsAWindowsCodePageProject)
{
    // The file on disk has a UTF-8 name (C3 9C is Ü), while the project spells it with the single
    // byte DC. The project must therefore be decoded as Windows-1252 to find the file.
    WriteFile(root + S("/Proj/\xC3\x9C" "ber.pas"));
    const TProjectRead read = ReadProjectUnits(Project("uses U in '\xDC" "ber.pas';"));
    ASSERT_TRUE(read.Ok);
    ASSERT_EQ(read.Units.size(), 1u);
    EXPECT_EQ(read.Units[0].FileName, root + S("/Proj/\xC3\x9C" "ber.pas"));
    EXPECT_TRUE(read.Units[0].Exists);
}

TEST_F(ProjectUnitsTest, NoUnitsAndUnreadableProjects)
{
    // A uses clause with no "in" entry gives no units but still succeeds.
    const TProjectRead empty = ReadProjectUnits(Project("program P; uses SysUtils; begin end."));
    EXPECT_TRUE(empty.Ok);
    EXPECT_TRUE(empty.Units.empty());

    // A missing file and a folder both fail, with the path in the error text and no units.
    for (const QString &bad : {root + S("/Proj/Missing.dpr"), root + S("/Src")}) {
        const TProjectRead read = ReadProjectUnits(bad);
        EXPECT_FALSE(read.Ok) << bad.toStdString();
        EXPECT_TRUE(read.Error.Text().contains(bad)) << read.Error.Text().toStdString();
        EXPECT_TRUE(read.Units.empty());
    }
}

} // namespace
