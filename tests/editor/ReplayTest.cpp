// `tolvane-cli replay`: a script of editor commands run in an editor window
// and the result saved through the normal save path; bad lines stop it with
// the line named and nothing saved.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Outcome of one tolvane-cli run: exit code, both output streams and the saved bytes; SavedExists
// tells an empty save apart from no save at all.
struct TRun {
    int Exit = -1;
    QByteArray Out;
    QByteArray Err;
    QByteArray Saved;
    bool SavedExists = false;
};

class ReplayTest : public ::testing::Test {
protected:
    // Writes FILE and SCRIPT into the temporary directory, then runs `replay IN SCRIPT OUT` plus
    // EXTRA options from the test binary's directory and gathers the outcome. A run that passes
    // the 60-second wait is reported as a failure, but its exit code and output are still read.
    TRun Replay(const QByteArray &File, const QByteArray &Script, QStringList Extra = {})
    {
        Write("in.pas", File);
        Write("script.txt", Script);
        const QString out = dir.filePath("out.pas");
        // Several tests call Replay more than once in the same directory, so the old output is
        // removed first and SavedExists speaks only of this run.
        QFile::remove(out);
        QProcess process;
        process.start(QCoreApplication::applicationDirPath() + "/tolvane-cli",
                      QStringList{"replay", dir.filePath("in.pas"), dir.filePath("script.txt"), out} + Extra);
        EXPECT_TRUE(process.waitForFinished(60000));
        TRun run;
        run.Exit = process.exitCode();
        run.Out = process.readAllStandardOutput();
        run.Err = process.readAllStandardError();
        QFile saved(out);
        // A failed open is how "nothing saved" shows; readAll then yields empty bytes.
        run.SavedExists = saved.open(QIODevice::ReadOnly);
        run.Saved = saved.readAll();
        return run;
    }
    // The ASSERT_TRUE here returns from Write only, not from the test, so a failed write is
    // recorded and the caller still goes on to run the script.
    void Write(const QString &Name, const QByteArray &Bytes)
    {
        QFile file(dir.filePath(Name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
    }
    QTemporaryDir dir;
};

TEST_F(ReplayTest, RunsEveryCommandAndSaves)
{
    const TRun run = Replay("begin\nend.\n",
                            "# a comment, then a blank line\r\n"
                            "\n"
                            "caret 0 5\n"
                            "insert  x := 1;\\n\n"
                            "key Return\n"
                            "key a\n"
                            "key shift+b\n"
                            "key BackSpace\n"
                            "undo\n"
                            "redo\n"
                            "select 0 1 0 3\n"
                            "delete\n"
                            "block 0 0 1 2\n"
                            "blockinsert AB\\nCD\\n\n"
                            "caret 3 0\n"
                            "insert tab\\there \\\\ end\n");
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Saved, "ABn x := 1;\nCD\na\ntab\there \\ endend.\n");
}

TEST_F(ReplayTest, TimesPrintOneLinePerCommand)
{
    const TRun run = Replay("abc\n", "caret 0 1\nkey x\nundo\n", {"--times"});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    // With --times, each command prints one line: its word, a tab and an integer; only that form
    // is checked, not the number.
    const QList<QByteArray> lines = run.Out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    const char *words[] = {"caret", "key", "undo"};
    for (int i = 0; i < 3; ++i) {
        const QList<QByteArray> fields = lines[i].split('\t');
        ASSERT_EQ(fields.size(), 2) << lines[i].toStdString();
        EXPECT_EQ(fields[0], words[i]);
        bool ok = false;
        fields[1].toLongLong(&ok);
        EXPECT_TRUE(ok) << lines[i].toStdString();
    }
}

TEST_F(ReplayTest, BadLinesStopWithTheLineNamedAndNothingSaved)
{
    struct Case { const char *script; const char *message; };
    const Case cases[] = {
        {"caret 0 0\ncaret 2 0\n", "script.txt:2:"},  // past the last line
        {"select 0 0 0 -1\n", "script.txt:1:"},
        {"insert a\\qb\n", "script.txt:1:"},         // unknown escape
        {"key Hyper_Q\n", "script.txt:1:"},
        {"jump 1\n", "script.txt:1:"},
        {"caret 0\n", "script.txt:1:"},
    };
    for (const Case &c : cases) {
        const TRun run = Replay("ab\ncd\n", c.script);
        EXPECT_EQ(run.Exit, 2) << c.script;
        EXPECT_TRUE(run.Err.contains(c.message)) << run.Err.toStdString();
        EXPECT_FALSE(run.SavedExists) << c.script;
    }
    // A column past the line end is accepted: the caret at column 9 of "ab" pads seven spaces
    // before "x".
    const TRun virtualSpace = Replay("ab\n", "caret 0 9\nkey x\n");
    EXPECT_EQ(virtualSpace.Exit, 0);
    EXPECT_EQ(virtualSpace.Saved, "ab       x\n");
}

// Mouse commands, 0-based like the other commands: each script ends by typing
// "#" where the mouse left the caret or over what it selected.
TEST_F(ReplayTest, MouseCommandsActAsTheMouseInTheWindow)
{
    struct Case {
        const char *script;
        const char *saved;
    };
    const Case cases[] = {
        {"click 0 2\n", "ab#cd ef\ngh ij\n"},
        {"click 0 2 right\n", "abc#d ef\ngh ij\n"},
        {"click 1 9\n", "abcd ef\ngh ij    #\n"},                       // virtual space
        {"select 0 1 0 3\nclick 0 3 right\n", "abcd# ef\ngh ij\n"},    // just after the selection
        {"select 0 1 0 4\nclick 0 2\n", "ab#cd ef\ngh ij\n"},          // inside, without moving
        {"select 0 1 0 2\nclick 1 1 left shift\n", "a#h ij\n"},
        {"drag 0 1 1 2\n", "a# ij\n"},
        {"drag 0 1 1 3 alt\n", "a#d ef\ngij\n"},
        {"select 0 0 0 2\ndrag 0 1 1 3\nclick 0 0\n", "#cd ef\ngh abij\n"}, // moves the selection
        {"dblclick 0 5\n", "abcd #\ngh ij\n"},
        {"tripleclick 0 5\n", "#gh ij\n"},
    };
    for (const Case &c : cases) {
        const TRun run = Replay("abcd ef\ngh ij\n", QByteArray(c.script) + "key numbersign\n");
        EXPECT_EQ(run.Exit, 0) << c.script << run.Err.toStdString();
        EXPECT_EQ(run.Saved.toStdString(), c.saved) << c.script;
    }
    const char *bad[] = {"click 0\n", "click 0 1 middle\n", "click 0 1 left meta\n", "click 2 0\n",
                         "drag 0 0 1\n", "drag 0 0 1 1 shift\n", "dblclick 0 -1\n", "tripleclick 0 0 right\n"};
    for (const char *script : bad) {
        const TRun run = Replay("abcd ef\ngh ij\n", script);
        EXPECT_EQ(run.Exit, 2) << script;
        EXPECT_TRUE(run.Err.contains("script.txt:1:")) << run.Err.toStdString();
    }
}

TEST_F(ReplayTest, UnreadableFilesGiveExitOne)
{
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + "/tolvane-cli",
                  {"replay", dir.filePath("missing.pas"), dir.filePath("missing.txt"), dir.filePath("out.pas")});
    ASSERT_TRUE(process.waitForFinished(60000));
    // Unreadable inputs give exit code 1, distinct from the code 2 of a bad script line.
    EXPECT_EQ(process.exitCode(), 1);
}

} // namespace
