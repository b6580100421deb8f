// "tolvane-cli compile PROJECT [--compiler PROGRAM]": each message the
// compiler printed as PATH:LINE:COLUMN: KIND: TEXT with its file found on
// disk, then the summary line; the compiler's status, 2 on a usage error.
#include "CliRun.h"
#include "TestFiles.h"

#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

TEST(CliCompile, PrintsTheMessagesAndTheSummaryWithTheCompilersStatus)
{
    QTemporaryDir dir;
    // The project folder's name holds a space, a semicolon and a quote, so every path must reach
    // the compiler and the output whole and unquoted.
    const QString p = dir.path() + S("/a b;'x/");
    // The project names its unit with a backslash path under Sub, the way it is written on
    // Windows.
    WriteFile(p + S("P.dpr"), "program P;\r\nuses U in 'Sub\\U.pas';\r\nbegin\r\nend.\r\n");
    WriteFile(p + S("Sub/U.pas"));
    const QString compiler = dir.filePath(S("bin/compiler"));
    // It records its folder and arguments, then prints every form and some chatter.
    WriteScript(compiler, "#!/bin/sh\nprintf '%s\\000' \"$(pwd)\" \"$@\" >\"$0.args\"\n"
                          "echo 'Compiling P.dpr'\n"
                          "echo 'u.pas(3,7) Warning: w text'\n"
                          "printf 'C:\\\\Work\\\\Sub\\\\U.PAS(4,1) Error: e text\\r\\n'\n"
                          "echo '[dcc32 Hint] Gone.pas(9): H2164 h text'\n"
                          "echo 'Fatal: Compilation aborted'\n"
                          "exit 3\n");
    const TCliRun run = RunCli({S("compile"), p + S("P.dpr"), S("--compiler"), compiler});
    EXPECT_EQ(run.status, 3) << run.err.toStdString();
    QStringList lines = run.out.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5) << run.out.toStdString();
    // The warning named u.pas in lower case with no folder, and the error gave a foreign drive
    // path ending in CRLF; both are found as Sub/U.pas on disk, and the carriage return does not
    // reach the text.
    EXPECT_EQ(lines[0], p + S("Sub/U.pas:3:7: warning: w text"));
    EXPECT_EQ(lines[1], p + S("Sub/U.pas:4:1: error: e text"));
    // Gone.pas is not on disk, so its name stays as printed; the bracketed form carries no column,
    // and column 1 is printed.
    EXPECT_EQ(lines[2], S("Gone.pas:9:1: hint: H2164 h text"));
    // The chatter lines and the bare "Fatal: Compilation aborted" are not messages, so each count
    // is 1, and the summary carries the compiler's exit status 3.
    EXPECT_TRUE(lines[3].startsWith(S("Errors: 1, warnings: 1, hints: 1, time: "))) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].endsWith(S(" s, exit status: 3"))) << lines[3].toStdString();
    // The output ends with a newline, so the split leaves an empty last element.
    EXPECT_EQ(lines[4], QString());
    QFile args(compiler + S(".args"));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    // The compiler ran in the project's folder, without its trailing slash, and got the project
    // path as its only argument; the script ended each of them with a NUL.
    EXPECT_EQ(args.readAll(), QFile::encodeName(QDir::cleanPath(p)) + '\0' + QFile::encodeName(p + S("P.dpr")) + '\0');
}

// Without --compiler the shipped wrapper builds with Free Pascal.
TEST(CliCompile, BuildsWithFreePascalByDefault)
{
    // This needs fpc on the PATH.
    ASSERT_FALSE(QStandardPaths::findExecutable(S("fpc")).isEmpty()) << "fpc is missing; scripts/setup.sh installs it";
    QTemporaryDir dir;
    WriteFile(dir.filePath(S("P.dpr")), "program P;\r\nbegin\r\n  WriteLn(xyz);\r\nend.\r\n");
    const TCliRun run = RunCli({S("compile"), dir.filePath(S("P.dpr"))});
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(dir.filePath(S("P.dpr")) + S(":3:11: error: Identifier not found \"xyz\"\n")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(S(", exit status: 1\n"))) << run.out.toStdString();
}

TEST(CliCompile, UsageAndMissingFiles)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath(S("P.dpr")), "program P;\r\nbegin\r\nend.\r\n");
    // The usage errors are no project, two projects, --compiler with no program after it, and
    // --compiler with no project.
    const QStringList usages[] = {{}, {S("a.dpr"), S("b.dpr")}, {dir.filePath(S("P.dpr")), S("--compiler")},
                                  {S("--compiler"), S("x")}};
    for (const QStringList &args : usages) {
        const TCliRun usage = RunCli(QStringList{S("compile")} + args);
        EXPECT_EQ(usage.status, 2) << args.join(S(" ")).toStdString();
        EXPECT_TRUE(usage.err.contains(S("usage: tolvane-cli compile PROJECT [--compiler PROGRAM]")))
            << usage.err.toStdString();
    }
    // A missing project or a missing compiler is also status 2, and the error names the missing
    // path; nothing reaches standard output.
    const TCliRun noProject = RunCli({S("compile"), dir.filePath(S("None.dpr"))});
    EXPECT_EQ(noProject.status, 2);
    EXPECT_TRUE(noProject.err.contains(dir.filePath(S("None.dpr")))) << noProject.err.toStdString();
    const TCliRun noCompiler = RunCli({S("compile"), dir.filePath(S("P.dpr")), S("--compiler"), dir.filePath(S("none"))});
    EXPECT_EQ(noCompiler.status, 2);
    EXPECT_TRUE(noCompiler.err.contains(dir.filePath(S("none")))) << noCompiler.err.toStdString();
    EXPECT_TRUE(noCompiler.out.isEmpty());
}

} // namespace
