// The console runner: runs its first argument with the second, passes on the
// status, and shows the output in a waiting terminal when there is one and a
// display, else writes it to a log in the per-user data folder.
#include "ScriptRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An argument a command line would split, quote, expand or take for an option.
const QString AwkwardArgument = S("-x y;'q\" $(touch pwned) `id`\n\tend");

QString LogFile()
{
    return AppPaths::UserDataFolder() + S("/ConsoleStay.log");
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class ConsoleStayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        QFile::remove(LogFile());
        Env = IsolatedEnvironment(Bin, Dir.filePath(S("tools")));
    }

    // A terminal stand-in at NAME that records its arguments and runs what
    // follows "-e" in the foreground, as xterm does.
    void WriteTerminal(const QString &name)
    {
        WriteScript(Bin + QLatin1Char('/') + name,
                    "#!/bin/sh\nprintf '%s\\000' \"$@\" >\"$0.args\"\n"
                    "while [ \"$1\" != -e ]; do shift; done\nshift\nexec \"$@\"\n");
    }

    QTemporaryDir Dir;
    const QString Bin = Dir.filePath(S("bin"));
    const QString Program = Dir.filePath(S("odd place;'\"/-compiler x"));
    QProcessEnvironment Env;
};

TEST_F(ConsoleStayTest, ShowsTheOutputInAWaitingTerminalElseInTheLog)
{
    const struct {
        const char *what;
        bool display;
        const char *terminal;    // a stand-in terminal's name in PATH, or none
        const char *emulatorTo;  // what x-terminal-emulator links to, or none
        bool terminalRunsIt;     // false: the terminal fails before running anything
        int status;
        bool inTerminal;
    } cases[] = {
        {"xterm on a display", true, "xterm", nullptr, true, 3, true},
        {"xterm without a display", false, "xterm", nullptr, true, 3, false},
        {"x-terminal-emulator that waits", true, nullptr, "urxvt", true, 0, true},
        {"x-terminal-emulator that hands over to a server", true, nullptr, "gnome-terminal.wrapper", true, 3, false},
        {"no terminal at all", true, nullptr, nullptr, true, 0, false},
        {"a terminal that cannot open the display", true, "xterm", nullptr, false, 3, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(Bin).removeRecursively();
        QFile::remove(LogFile());
        WriteRecorder(Program, c.status, "compiler output");
        QProcessEnvironment env = Env;
        if (c.display)
            env.insert(S("DISPLAY"), S(":97"));
        if (c.terminal && c.terminalRunsIt)
            WriteTerminal(S(c.terminal));
        else if (c.terminal)
            WriteScript(Bin + S("/") + S(c.terminal), "#!/bin/sh\necho \"cannot open display\" >&2\nexit 1\n");
        if (c.emulatorTo) {
            WriteTerminal(S(c.emulatorTo));
            QFile::link(Bin + S("/") + S(c.emulatorTo), Bin + S("/x-terminal-emulator"));
        }

        const TScriptRun run = RunScript(ShippedScript(S("ConsoleStay")), {Program, AwkwardArgument}, env, Dir.path());
        EXPECT_EQ(run.Status, c.status) << run.Out.toStdString();
        EXPECT_EQ(RecordedArguments(Program + S(".args")), QStringList{AwkwardArgument});
        EXPECT_FALSE(QFile::exists(Dir.filePath(S("pwned"))));
        if (c.inTerminal) {
            const QString terminal = Bin + S("/") + S(c.terminal ? c.terminal : "x-terminal-emulator");
            EXPECT_EQ(RecordedArguments(terminal + S(".args")),
                      (QStringList{S("-T"), S("-compiler x ") + AwkwardArgument.section(QLatin1Char('/'), -1), S("-e"),
                                   ShippedScript(S("ConsoleStay")), Program, AwkwardArgument}));
            EXPECT_TRUE(run.Out.contains(S("compiler output"))) << run.Out.toStdString();
            EXPECT_TRUE(run.Out.contains(S("Press any key"))) << run.Out.toStdString();
            EXPECT_FALSE(QFile::exists(LogFile()));
        } else {
            EXPECT_TRUE(ReadAll(LogFile()).contains("compiler output"));
            EXPECT_TRUE(run.Out.contains(LogFile())) << "says where the log is: " << run.Out.toStdString();
            EXPECT_FALSE(run.Out.contains(S("Press any key"))) << run.Out.toStdString();
        }
    }
}

TEST_F(ConsoleStayTest, TheTerminalStaysUntilAKey)
{
    WriteRecorder(Program);
    WriteTerminal(S("xterm"));
    Env.insert(S("DISPLAY"), S(":97"));
    QProcess process;
    process.setProcessEnvironment(Env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(ShippedScript(S("ConsoleStay")), {Program, S("P.dpr")});
    QByteArray out;
    while (!out.contains("Press any key") && process.waitForReadyRead(10000))
        out += process.readAll();
    ASSERT_TRUE(out.contains("Press any key")) << out.toStdString();
    EXPECT_FALSE(process.waitForFinished(300)) << "ended before the key";
    process.write("\n");
    EXPECT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);
}

TEST_F(ConsoleStayTest, FailuresOfItsOwn)
{
    for (const QStringList &args : {QStringList{}, QStringList{Program, S("a"), S("b")}}) {
        const TScriptRun usage = RunScript(ShippedScript(S("ConsoleStay")), args, Env);
        EXPECT_EQ(usage.Status, 2);
        EXPECT_TRUE(usage.Out.contains(S("usage: ConsoleStay PROGRAM [ARGUMENT]"))) << usage.Out.toStdString();
    }

    // A program alone runs without an argument: a built program the window starts.
    WriteRecorder(Program, 5, "program output");
    const TScriptRun alone = RunScript(ShippedScript(S("ConsoleStay")), {Program}, Env);
    EXPECT_EQ(alone.Status, 5);
    EXPECT_TRUE(ReadAll(LogFile()).contains("program output"));

    const TScriptRun missing = RunScript(ShippedScript(S("ConsoleStay")), {Dir.filePath(S("none")), S("P.dpr")}, Env);
    EXPECT_EQ(missing.Status, 127);
    EXPECT_TRUE(ReadAll(LogFile()).contains("not found"));

    // With the log's folder unwritable the output comes back instead.
    WriteRecorder(Program, 4, "compiler output");
    WriteFile(Dir.filePath(S("file")));
    Env.insert(S("XDG_DATA_HOME"), Dir.filePath(S("file")));
    const TScriptRun noLog = RunScript(ShippedScript(S("ConsoleStay")), {Program, S("P.dpr")}, Env);
    EXPECT_EQ(noLog.Status, 4);
    EXPECT_TRUE(noLog.Out.contains(S("compiler output"))) << noLog.Out.toStdString();
}

} // namespace
