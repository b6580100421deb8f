// The navigation commands of tolvane-cli as scripts see them: output
// format, exit codes and usage errors.
#include "CliRun.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(CliNavigate, SymbolsListsDeclarationsOneALine)
{
    QTemporaryDir dir;
    const QString unit = dir.path() + S("/U.pas");
    WriteFile(dir.path() + S("/part.inc"), "const FromInclude = 1;");
    WriteFile(unit, "unit U;\n"
                    "interface\n"
                    "type\n"
                    "  TFoo = class\n"
                    "    procedure Run(A: Integer);\n"
                    "  end;\n"
                    "{$I part.inc}\n"
                    "implementation\n"
                    "procedure TFoo.Run(A: Integer);\n"
                    "var I: Integer;\n"
                    "begin\n"
                    "end;\n"
                    "end.\n");
    const TCliRun run = RunCli({S("symbols"), unit});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, S("4:3\tclass\tTFoo\t\n"
                         "5:15\tprocedure\tRun\tTFoo\n"
                         "9:16\tmethod-impl\tRun\tTFoo\n"
                         "10:5\tvar\tI\tTFoo.Run\n"));
}

TEST(CliNavigate, QuickOpenRanksTheFilesOfAFolderOrProject)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    // Only MainForm.pas, MainForm.dfm and MainFormer.pas contain "mainf"; Main.pas and readme.txt
    // drop out.
    for (const char *name : {"src/MainForm.pas", "src/MainForm.dfm", "src/Main.pas", "lib/deep/MainFormer.pas",
                             "lib/readme.txt"})
        WriteFile(root + S("/") + S(name));
    WriteFile(root + S("/src/P.dpr"), "program P; uses Main in 'Main.pas', Other in '..\\lib\\deep\\MainFormer.pas'; begin end.");
    const TCliRun byDir = RunCli({S("quickopen"), S("mainf"), S("--dir"), root});
    ASSERT_EQ(byDir.status, 0) << byDir.err.toStdString();
    // With --dir the folder and its subfolders are searched, and both MainForm files, the .dfm
    // first, rank ahead of MainFormer.pas.
    EXPECT_EQ(byDir.out, root + S("/src/MainForm.dfm\n") + root + S("/src/MainForm.pas\n") + root +
                             S("/lib/deep/MainFormer.pas\n"));
    const TCliRun limited = RunCli({S("quickopen"), S("mainf"), S("--dir"), root, S("--limit"), S("1")});
    // --limit 1 keeps only the top-ranked path.
    EXPECT_EQ(limited.out, root + S("/src/MainForm.dfm\n"));
    // A project covers its units wherever they are, and its own folder.
    const TCliRun byProject = RunCli({S("quickopen"), S("main"), S("--project"), root + S("/src/P.dpr")});
    ASSERT_EQ(byProject.status, 0) << byProject.err.toStdString();
    // "main" also matches Main.pas, which comes first; MainFormer.pas comes in through the
    // project's ..\lib\deep path, and the MainForm files come from the project's own folder
    // although the project does not list them.
    EXPECT_EQ(byProject.out, root + S("/src/Main.pas\n") + root + S("/src/MainForm.dfm\n") + root +
                                 S("/src/MainForm.pas\n") + root + S("/lib/deep/MainFormer.pas\n"));
}

TEST(CliNavigate, IndexReportsItsFigures)
{
    QTemporaryDir dir;
    // The two files, one .pas and one .pp in a subfolder, give the counts checked below.
    WriteFile(dir.path() + S("/A.pas"), "unit A; interface const X = 1; Y = 2; procedure P(Z: Integer); implementation end.");
    WriteFile(dir.path() + S("/sub/B.pp"), "unit B; interface var V: Integer; implementation end.");
    const TCliRun run = RunCli({S("index"), S("--dir"), dir.path()});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << run.out.toStdString();
    EXPECT_EQ(lines[0], S("files\t2"));
    EXPECT_EQ(lines[1], S("declarations\t4"));
    // Time and memory vary between runs, so only their labels are checked.
    EXPECT_TRUE(lines[2].startsWith(S("seconds\t")));
    EXPECT_TRUE(lines[3].startsWith(S("peak-memory-mb\t")));
}

TEST(CliNavigate, DeclFollowsTheProjectsSearchPath)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    WriteFile(root + S("/Lib/ULib.pas"), "unit ULib;\ninterface\nconst LibValue = 1;\nimplementation\nend.\n");
    WriteFile(root + S("/P/P.dpr"), "program P;\nuses UMain in 'UMain.pas';\nbegin\nend.\n");
    // The search path names the library folder as ..\LIB, in a case unlike the folder on disk,
    // next to a $(BDS) entry.
    WriteFile(root + S("/P/P.dof"), "[Directories]\nSearchPath=..\\LIB;$(BDS)\\Lib\n");
    WriteFile(root + S("/P/UMain.pas"), "unit UMain;\ninterface\nuses ULib;\nconst Mine = LibValue;\nimplementation\nend.\n");
    const TCliRun withProject =
        RunCli({S("decl"), root + S("/P/UMain.pas"), S("4"), S("15"), S("--project"), root + S("/P/P.dpr")});
    EXPECT_EQ(withProject.status, 0) << withProject.err.toStdString();
    EXPECT_EQ(withProject.out, root + S("/Lib/ULib.pas:3:7\n"));
    // Without the project the unit's own folder holds no ULib; --path adds one.
    EXPECT_EQ(RunCli({S("decl"), root + S("/P/UMain.pas"), S("4"), S("15")}).status, 1);
    const TCliRun withPath = RunCli({S("decl"), root + S("/P/UMain.pas"), S("4"), S("15"), S("--path"), root});
    EXPECT_EQ(withPath.out, root + S("/Lib/ULib.pas:3:7\n"));
}

TEST(CliNavigate, UsageErrorsAndMissingInput)
{
    QTemporaryDir dir;
    const QString unit = dir.path() + S("/U.pas");
    WriteFile(unit, "unit U; interface implementation end.");
    struct TCase {
        QStringList Args;
        int Status;
        const char *Message;
    };
    // Each row gives the arguments, the expected status and a piece of the error text: 2 for usage
    // errors such as a missing argument, a non-numeric or zero line, --dir together with
    // --project, or a non-numeric --limit, and 1 when a named file or folder is missing.
    const TCase cases[] = {
        {{S("symbols")}, 2, "usage: tolvane-cli symbols FILE"},
        {{S("symbols"), dir.path() + S("/Missing.pas")}, 1, "Missing.pas"},
        {{S("decl"), unit, S("1")}, 2, "usage: tolvane-cli decl FILE LINE COLUMN"},
        {{S("decl"), unit, S("x"), S("1")}, 2, "usage: tolvane-cli decl"},
        {{S("decl"), unit, S("0"), S("1")}, 2, "usage: tolvane-cli decl"},
        {{S("decl"), dir.path() + S("/Missing.pas"), S("1"), S("1")}, 1, "Missing.pas"},
        {{S("decl"), unit, S("1"), S("1"), S("--project"), dir.path() + S("/No.dpr")}, 1, "No.dpr"},
        {{S("quickopen"), S("u")}, 2, "usage: tolvane-cli quickopen"},
        {{S("quickopen"), S("u"), S("--dir"), dir.path(), S("--project"), unit}, 2, "usage: tolvane-cli quickopen"},
        {{S("quickopen"), S("u"), S("--dir"), dir.path(), S("--limit"), S("none")}, 2, "usage: tolvane-cli quickopen"},
        {{S("index"), S("--dir"), dir.path() + S("/none")}, 1, "none"},
        {{S("index")}, 2, "usage: tolvane-cli index"},
    };
    for (const TCase &usage : cases) {
        const TCliRun run = RunCli(usage.Args);
        EXPECT_EQ(run.status, usage.Status) << usage.Args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(S(usage.Message))) << run.err.toStdString();
        // Failures write nothing to standard output.
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

} // namespace
