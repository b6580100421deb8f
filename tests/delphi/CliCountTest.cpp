// "tolvane-cli count PROJECT": the line total of the program's own count as a
// bare number; unreadable input stops with 1, a usage error with 2.
#include "CliRun.h"
#include "TestFiles.h"

#include <QTemporaryDir>

namespace {

TEST(CliCount, PrintsTheTotal)
{
    QTemporaryDir dir;
    const QString p = dir.path() + S("/a b;'x/");
    // A is listed twice and Missing.pas does not exist, yet the count still succeeds.
    WriteFile(p + S("P.dpr"), "program P;\r\nuses\r\n  A in 'A.pas',\r\n  A in 'A.pas',\r\n  M in 'Missing.pas';\r\n"
                              "\r\nbegin\r\nend.\r\n");
    // The unit exists only as a.PAS and separates its lines with bare carriage returns; the
    // printed total is 11.
    WriteFile(p + S("a.PAS"), "unit A;\r  \r\t\rend.");
    const TCliRun run = RunCli({S("count"), p + S("P.dpr")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, S("11\n"));
}

TEST(CliCount, UnreadableInputAndUsage)
{
    QTemporaryDir dir;
    // A missing project stops with status 1, names the path and prints nothing on standard output.
    const TCliRun missing = RunCli({S("count"), dir.filePath(S("Missing.dpr"))});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains(dir.filePath(S("Missing.dpr")))) << missing.err.toStdString();
    EXPECT_TRUE(missing.out.isEmpty());

    WriteFile(dir.filePath(S("P.dpr")), "program P; uses Big in 'Big.pas'; begin end.");
    QFile big(dir.filePath(S("Big.pas")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // Resizing without writing makes a file of just over a billion bytes cheaply; such a unit is
    // reported as unreadable, with status 1 and its path named.
    ASSERT_TRUE(big.resize(1'000'000'001));
    big.close();
    const TCliRun unit = RunCli({S("count"), dir.filePath(S("P.dpr"))});
    EXPECT_EQ(unit.status, 1);
    EXPECT_TRUE(unit.err.contains(dir.filePath(S("Big.pas")))) << unit.err.toStdString();
    EXPECT_TRUE(unit.out.isEmpty());

    // No project or two projects are usage errors, status 2.
    for (const QStringList &args : {QStringList{}, QStringList{S("a.dpr"), S("b.dpr")}}) {
        const TCliRun usage = RunCli(QStringList{S("count")} + args);
        EXPECT_EQ(usage.status, 2);
        EXPECT_TRUE(usage.err.contains(S("usage: tolvane-cli count PROJECT"))) << usage.err.toStdString();
    }
}

} // namespace
