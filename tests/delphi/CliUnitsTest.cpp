// "tolvane-cli units PROJECT" as scripts see it: one line per unit in the
// tree's order, fields separated by tabs.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "CliRun.h"
#include "TestFiles.h"

namespace {

TEST(CliUnits, OneLinePerUnitInTreeOrder)
{
    QTemporaryDir dir;
    const QString p = dir.path() + S("/P/");
    for (const char *name : {"ALPHA.PAS", "alpha.dfm", "Gamma;x.pas", "Gamma;x.dfm", "Gamma;x.fmx"})
        WriteFile(p + S(name));
    // The uses list gives Gamma;x with a semicolon, Beta which is missing, Delta on a drive path,
    // Alpha in a case unlike ALPHA.PAS on disk, and Eps with a line break inside its quoted name.
    WriteFile(p + S("P.dpr"), "program P;\r\nuses\r\n  Gamma in 'Gamma;x.pas',\r\n  Beta in 'Beta.pas',\r\n"
                              "  Delta in 'D:\\Lib\\Delta.pas',\r\n  Alpha in 'Alpha.pas',\r\n"
                              "  Eps in 'Eps\r\nilon.pas';\r\n");
    const TCliRun run = RunCli({S("units"), p + S("P.dpr")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Lines follow the unit names, Alpha to Gamma, not the uses order; the second field is 1 for
    // the two units on disk; the third lists the forms next to a unit, joined by semicolons, with
    // any semicolon in a path escaped by a backslash; the line break in Eps's name prints as \r\n,
    // and Delta's backslashes become slashes.
    const QString expected = p + S("ALPHA.PAS\t1\t") + p + S("alpha.dfm\n") +
                             p + S("Beta.pas\t0\t\n") +
                             S("D:/Lib/Delta.pas\t0\t\n") +
                             p + S("Eps\\r\\nilon.pas\t0\t\n") +
                             p + S("Gamma;x.pas\t1\t") + p + S("Gamma\\;x.dfm;") + p + S("Gamma\\;x.fmx\n");
    EXPECT_EQ(run.out.toStdString(), expected.toStdString());
}

TEST(CliUnits, OrderIgnoresCaseInEveryLocale)
{
    QTemporaryDir dir;
    const QString p = dir.path() + S("/");
    // In plain byte order "B" and "DSA" would come before "a" and "Dep", so the expected order a,
    // B, Dep, DSA shows that case is ignored in each locale.
    WriteFile(p + S("P.dpr"), "uses DSA in 'DSA.pas', Dep in 'Dep.pas', a in 'a.pas', B in 'B.pas';");
    for (const char *locale : {"C", "C.UTF-8", "POSIX", "en_US.UTF-8", "de_DE.UTF-8"}) {
        SCOPED_TRACE(locale);
        const TCliRun run = RunCli({S("units"), p + S("P.dpr")}, S(locale));
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, p + S("a.pas\t0\t\n") + p + S("B.pas\t0\t\n") + p + S("Dep.pas\t0\t\n") + p +
                               S("DSA.pas\t0\t\n"));
    }
}

TEST(CliUnits, ClearMessagesForBadInput)
{
    QTemporaryDir dir;
    // A missing project is status 1 and names the file; no project at all is a usage error, status
    // 2.
    const TCliRun missing = RunCli({S("units"), dir.path() + S("/Missing.dpr")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains(S("Missing.dpr"))) << missing.err.toStdString();
    EXPECT_TRUE(missing.out.isEmpty());

    const TCliRun usage = RunCli({S("units")});
    EXPECT_EQ(usage.status, 2);
    EXPECT_TRUE(usage.err.contains(S("usage: tolvane-cli units PROJECT"))) << usage.err.toStdString();
}

} // namespace
