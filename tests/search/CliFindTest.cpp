// "tolvane-cli find" as scripts see it: the find list's lines on standard
// output, skipped files on standard error, regular expressions, and the
// exit codes.
#include "CliRun.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

TCliRun RunFind(const QStringList &args)
{
    return RunCli(QStringList{S("find")} + args);
}

TEST(CliFind, FolderSearchPrintsTheFindListLines)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    WriteFile(root + S("/b.pas"), "x\r\n  if a<b then Tag;\r\n");
    WriteFile(root + S("/a.inc"), "tag\n");
    WriteFile(root + S("/sub/c.pas"), "Tags\tTag\n");
    ASSERT_EQ(symlink("/proc/self/mem", (root + S("/m.pas")).toLocal8Bit().constData()), 0);

    const TCliRun run = RunFind({S("Tag"), S("--dir"), root + S("/./"), S("--filter"), S("*.pas"), S("--subdirs"),
                              S("--case"), S("--words")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(), (root + S("/b.pas\t1\t15\t  if a<<b then <B>Tag</B>;\n") + root +
                           S("/sub/c.pas\t0\t6\tTags\t<B>Tag</B>\n")).toStdString());
    EXPECT_TRUE(run.err.contains(root + S("/m.pas"))) << run.err.toStdString();

    const TCliRun flat = RunFind({S("tag"), S("--dir"), root});
    EXPECT_EQ(flat.out.toStdString(), (root + S("/a.inc\t0\t1\t<B>tag</B>\n") + root + S("/b.pas\t1\t15\t  if a<<b then <B>Tag</B>;\n")).toStdString());
    EXPECT_EQ(RunFind({S("nothing"), S("--dir"), root}).status, 0) << "no hits is no error";
}

TEST(CliFind, ProjectSearchReadsTheProjectAndItsUnits)
{
    QTemporaryDir dir;
    const QString p = dir.path() + S("/");
    WriteFile(p + S("P.dpr"), "program P;\r\nuses U in 'U.pas', Gone in 'Gone.pas';\r\nbegin U.Run; end.\r\n");
    WriteFile(p + S("U.pas"), "unit U;\r\nprocedure Run;\r\n");
    WriteFile(p + S("U.dfm"), "object Run: TForm\r\n");
    const TCliRun run = RunFind({S("run"), S("--project"), p + S("P.dpr")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, p + S("P.dpr\t2\t9\tbegin U.<B>Run</B>; end.\n") + p + S("U.pas\t1\t11\tprocedure <B>Run</B>;\n"));
}

TEST(CliFind, RegexFindsLinesAndARejectedPatternIsAnError)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    WriteFile(root + S("/a.pas"), "procedure TForm1.Create;\r\nprocedure  X.Free;\r\nPROCEDURE y.create\r\n");
    const TCliRun run = RunFind({S("--regex"), S("procedure\\s+\\w+\\.Create"), S("--dir"), root, S("--case")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.count(u'\n'), 1) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(S("TForm1.Create"))) << run.out.toStdString();

    const TCliRun bad = RunFind({S("--regex"), S("a(b"), S("--dir"), root});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.out.isEmpty());
    EXPECT_TRUE(bad.err.contains(S("missing ): a(b"))) << bad.err.toStdString();
}

TEST(CliFind, ExitCodesForBadInput)
{
    QTemporaryDir dir;
    struct TCase {
        QStringList args;
        int status;
    } const cases[] = {
        {{}, 2},
        {{S("x")}, 2},
        {{S("x"), S("--dir"), dir.path(), S("--project"), S("P.dpr")}, 2},
        {{S("x"), S("--project"), S("P.dpr"), S("--subdirs")}, 2},
        {{S("x"), S("--dir"), dir.path(), S("--bogus")}, 2},
        {{S("x"), S("y"), S("--dir"), dir.path()}, 2},
        {{S("x"), S("--dir")}, 2},
        {{S("x"), S("--dir"), dir.path() + S("/missing")}, 1},
        {{S("x"), S("--project"), dir.path() + S("/missing.dpr")}, 1},
        {{S("--"), S("--dir"), S("--dir"), dir.path()}, 0},
    };
    for (const TCase &c : cases) {
        const TCliRun run = RunFind(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.join(u' ').toStdString() << ": " << run.err.toStdString();
        if (c.status != 0) {
            EXPECT_FALSE(run.err.isEmpty());
        }
    }
}

} // namespace
