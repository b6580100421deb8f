// "tolvane-cli find" as scripts see it: a grep line per hit (or the find
// list's lines) on standard output, skipped files on standard error,
// regular expressions, and grep's exit codes.
#include "CliRun.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Every run here is the "find" subcommand followed by ARGS.
TCliRun RunFind(const QStringList &args)
{
    return RunCli(QStringList{S("find")} + args);
}

TEST(CliFind, FolderSearchPrintsOneGrepLinePerHit)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    WriteFile(root + S("/b.pas"), "x\r\n  if a<b then Tag; Tag\r\n");
    WriteFile(root + S("/a.inc"), "tag\n");
    WriteFile(root + S("/sub/c.pas"), "Tags\tTag\n");

    // The root is given as "/./", yet the output paths begin with the plain root. --filter drops
    // a.inc, --subdirs reaches sub/c.pas, --case drops "tag" and --words drops "Tags". The grep
    // line is path:line:column with a 1-based line; in "  if a<b then Tag" the first Tag starts at
    // column 15.
    const TCliRun run = RunFind({S("Tag"), S("--dir"), root + S("/./"), S("--filter"), S("*.pas"), S("--subdirs"),
                                 S("--case"), S("--words")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(), (root + S("/b.pas:2:15:  if a<b then Tag; Tag\n") + root +
                                      S("/b.pas:2:20:  if a<b then Tag; Tag\n") + root +
                                      S("/sub/c.pas:1:6:Tags\tTag\n"))
                                         .toStdString());

    // Without --subdirs, sub/c.pas is not searched; without --case, a.inc's "tag" is found. In
    // --list output the line is 0-based (1 for the second line), and the same column 15 is used.
    const TCliRun flat = RunFind({S("tag"), S("--dir"), root, S("--list")});
    ASSERT_EQ(flat.status, 0) << flat.err.toStdString();
    EXPECT_EQ(flat.out.toStdString(), (root + S("/a.inc\t0\t1\t<B>tag</B>\n") + root +
                                       S("/b.pas\t1\t15\t  if a<<b then <B>Tag</B>; Tag\n") + root +
                                       S("/b.pas\t1\t20\t  if a<<b then Tag; <B>Tag</B>\n"))
                                          .toStdString())
        << "--list prints the find list's lines with their markup";
}

// Scripts tell hits, no hits and trouble apart as with grep; an unreadable
// file is named and its neighbours are still searched.
TEST(CliFind, ExitsAsGrepDoes)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    WriteFile(root + S("/a.pas"), "Tag\n");
    // Status 0 means hits and status 1 means no hits, with nothing on either stream.
    const TCliRun hits = RunFind({S("tag"), S("--dir"), root});
    EXPECT_EQ(hits.status, 0);
    const TCliRun none = RunFind({S("nothing"), S("--dir"), root});
    EXPECT_EQ(none.status, 1) << "no hits";
    EXPECT_TRUE(none.out.isEmpty() && none.err.isEmpty());

    // A link to /proc/self/mem cannot be read as a file. The run still prints a.pas's hit, names
    // m.pas on standard error and ends with status 2.
    ASSERT_EQ(symlink("/proc/self/mem", (root + S("/m.pas")).toLocal8Bit().constData()), 0);
    const TCliRun skipped = RunFind({S("tag"), S("--dir"), root});
    EXPECT_EQ(skipped.status, 2) << "a file that could not be read";
    EXPECT_EQ(skipped.out, root + S("/a.pas:1:1:Tag\n"));
    EXPECT_TRUE(skipped.err.contains(root + S("/m.pas"))) << skipped.err.toStdString();
}

TEST(CliFind, ProjectSearchReadsTheProjectAndItsUnits)
{
    QTemporaryDir dir;
    const QString p = dir.path() + S("/");
    // Gone.pas does not exist, yet the run succeeds. U.dfm holds "Run" but yields no line, so only
    // the project and its listed unit sources are searched. "Run" in "begin U.Run" starts at
    // column 9.
    WriteFile(p + S("P.dpr"), "program P;\r\nuses U in 'U.pas', Gone in 'Gone.pas';\r\nbegin U.Run; end.\r\n");
    WriteFile(p + S("U.pas"), "unit U;\r\nprocedure Run;\r\n");
    WriteFile(p + S("U.dfm"), "object Run: TForm\r\n");
    const TCliRun run = RunFind({S("run"), S("--project"), p + S("P.dpr")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, p + S("P.dpr:3:9:begin U.Run; end.\n") + p + S("U.pas:2:11:procedure Run;\n"));
}

TEST(CliFind, RegexFindsLinesAndARejectedPatternIsAnError)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    WriteFile(root + S("/a.pas"), "procedure TForm1.Create;\r\nprocedure  X.Free;\r\nPROCEDURE y.create\r\n");
    const TCliRun run = RunFind({S("--regex"), S("procedure\\s+\\w+\\.Create"), S("--dir"), root, S("--case")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, root + S("/a.pas:1:1:procedure TForm1.Create;\n"));
    const TCliRun listed = RunFind({S("--regex"), S("(?i)x\\.\\w+"), S("--dir"), root, S("--list")});
    EXPECT_EQ(listed.out, root + S("/a.pas\t1\t12\tprocedure  <B>X.Free</B>;\n"));

    // The rejected pattern ends the run before any output; standard error carries the engine's
    // message followed by the pattern.
    const TCliRun bad = RunFind({S("--regex"), S("a(b"), S("--dir"), root});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.out.isEmpty());
    EXPECT_TRUE(bad.err.contains(S("missing ): a(b"))) << bad.err.toStdString();
}

TEST(CliFind, ExitCodesForBadInput)
{
    QTemporaryDir dir;
    // Status 2 covers these cases: no arguments; no --dir or --project; both given; --subdirs with
    // --project; an unknown option; two search texts; --dir without a value; a missing folder or
    // project. An empty folder with --list has no hits (1), and after "--" the first "--dir" is
    // the search text.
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
        {{S("x"), S("--dir"), dir.path(), S("--list")}, 1},
        {{S("x"), S("--dir"), dir.path() + S("/missing")}, 2},
        {{S("x"), S("--project"), dir.path() + S("/missing.dpr")}, 2},
        {{S("--"), S("--dir"), S("--dir"), dir.path()}, 1},
    };
    for (const TCase &c : cases) {
        const TCliRun run = RunFind(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.join(u' ').toStdString() << ": " << run.err.toStdString();
        // Every run ending in 2 must also say why on standard error.
        if (c.status == 2) {
            EXPECT_FALSE(run.err.isEmpty());
        }
    }
}

} // namespace
