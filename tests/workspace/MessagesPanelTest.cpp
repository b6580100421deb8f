// The messages panel: a real Free Pascal build's error and warning listed
// with their kinds, opened by Enter and by the next and previous message
// keys at their line and column, and Stop ending a build or program with
// its whole process group.
#include "ToolsFixture.h"
#include "LineBits.h"
#include "MessageList.h"
#include "PathUtils.h"
#include "XDockPanel.h"

#include <QAction>
#include <QStandardPaths>
#include <QTest>

#include <csignal>

namespace {

class MessagesPanelTest : public TToolsTest {
protected:
    QAction *Command(const char *name) const { return Form->Action(QLatin1String(name)); }
    bool WaitForBuild() { return WaitUntil([this] { return !Form->CompileRunning(); }, 120000); }

    // The panel's rows that hold a message: "kind file:line:column".
    QStringList MessageRows() const
    {
        QStringList rows;
        for (int i = 0; i < Form->MessageList->Count(); ++i) {
            const TBuildLine &line = Form->MessageList->Line(i);
            if (line.Message)
                rows << QStringLiteral("%1 %2:%3:%4")
                            .arg(MessageKindName(line.Message->Kind), line.Path)
                            .arg(line.Message->Line)
                            .arg(line.Message->Column);
        }
        return rows;
    }

    QString LastLine() const { return Form->MessageList->Line(Form->MessageList->Count() - 1).Text; }

    // The active page's file, caret line and column (from 1), and the marked lines.
    QString Place() const
    {
        if (!Form->CurrentFrame)
            return S("<no page>");
        const TFormatEdit &memo = *Form->CurrentFrame->Editor;
        QStringList marked;
        for (int y = 0; y < memo.Lines().Count(); ++y) {
            if (memo.Marks(y, LineBit::MarkLineBit))
                marked << QString::number(y + 1);
        }
        return QStringLiteral("%1:%2:%3 marked %4")
            .arg(Form->CurrentFrame->FileName)
            .arg(memo.SelPoint().Y + 1)
            .arg(memo.SelPoint().X + 1)
            .arg(marked.join(QLatin1Char(',')));
    }
};

TEST_F(MessagesPanelTest, FreePascalErrorAndWarningListedAndOpened)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(S("fpc")).isEmpty()) << "fpc is missing; scripts/setup.sh installs it";
    // The unit sits in a folder of its own, which the compiler leaves out
    // of its messages.
    const QString unit = Path(S("Proj x/Sub/Greet.pas"));
    WriteFile(Path(S("Proj x/Demo.dpr")),
              "program Demo;\r\n\r\nuses\r\n  Greet in 'Sub\\Greet.pas';\r\n\r\nbegin\r\n  WriteLn(Greeting);\r\nend.\r\n");
    WriteFile(unit, "unit Greet;\r\n\r\ninterface\r\n\r\nfunction Greeting: Integer;\r\n\r\nimplementation\r\n\r\n"
                    "function Greeting: Integer;\r\nvar\r\n  n: Integer;\r\nbegin\r\n  Result := n;\r\n"
                    "  Result := Result + xyz;\r\nend;\r\n\r\nend.\r\n");
    LoadProject(Path(S("Proj x/Demo.dpr")));
    Form->Settings.CompilerProgram = AppPaths::ProgramFolder() + S("/fpc-delphi");
    Form->UpdateActions();
    Command("CompileAction1")->trigger();
    ASSERT_TRUE(WaitForBuild());

    const QStringList rows = MessageRows();
    ASSERT_GE(rows.size(), 2) << rows.join(S("\n")).toStdString();
    EXPECT_EQ(rows[0], S("warning ") + unit + S(":13:13"));
    EXPECT_EQ(rows[1], S("error ") + unit + S(":14:22"));
    EXPECT_TRUE(LastLine().endsWith(S(", Exit-Status: 1"))) << LastLine().toStdString();
    EXPECT_FALSE(QFile::exists(Path(S("Proj x/Demo"))));

    // Enter on the error opens the unit at its place, the line marked.
    TMessageList &list = *Form->MessageList;
    int errorRow = 0;
    while (!list.Line(errorRow).Message || list.Line(errorRow).Message->Kind != TMessageKind::Error)
        ++errorRow;
    list.setCurrentRow(errorRow);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(Place(), unit + S(":14:22 marked 14"));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(S("\n")).toStdString();

    // F8 and Shift+F8 move between the errors and warnings, round the ends.
    const struct {
        const char *command;
        const char *place;
    } moves[] = {
        {"PreviousMessageAction1", ":13:13 marked 13"},
        // Round the start to the fatal message at the unit's end, one line
        // past its last: the place is kept inside the text.
        {"PreviousMessageAction1", ":17:1 marked 17"},
        {"NextMessageAction1", ":13:13 marked 13"},
        {"NextMessageAction1", ":14:22 marked 14"},
    };
    EXPECT_EQ(Command("NextMessageAction1")->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(Command("PreviousMessageAction1")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F8));
    for (const auto &move : moves) {
        SCOPED_TRACE(move.command);
        ASSERT_TRUE(Command(move.command)->isEnabled());
        Command(move.command)->trigger();
        EXPECT_EQ(Place(), unit + S(move.place));
    }
    EXPECT_EQ(Form->PageCount(), 1);
}

TEST_F(MessagesPanelTest, StopEndsTheBuildOrTheProgramWithItsGroup)
{
    const struct {
        const char *what;
        bool compilerHolds; // else the build succeeds and its program runs on
    } cases[] = {{"a build that hangs", true}, {"a program that runs on", false}};
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = Path(QString::number(++n));
        const QString compiler = folder + S("/compiler");
        const QString runner = folder + S("/runner");
        // Whatever holds starts a child in its group, records the child and waits on it.
        WriteScript(runner, "#!/bin/sh\necho started\nsleep 600 &\necho $! >\"$0.pid\"\nwait\n");
        WriteScript(compiler, c.compilerHolds ? "#!/bin/sh\nexec '" + QFile::encodeName(runner) + "'\n"
                                              : "#!/bin/sh\ncp -- '" + QFile::encodeName(runner) + "' \"${1%.*}\"\n");
        WriteFile(folder + S("/P.dpr"), "program P;\r\nbegin\r\nend.\r\n");
        LoadProject(folder + S("/P.dpr"));
        Form->Settings.CompilerProgram = compiler;
        Form->UpdateActions();
        EXPECT_FALSE(Command("StopAction1")->isEnabled());
        Command("CompileAction1")->trigger();
        const QString pidFile = (c.compilerHolds ? runner : folder + S("/P")) + S(".pid");
        ASSERT_TRUE(WaitUntil([&] { return QFile::exists(pidFile) && !Read(pidFile).isEmpty(); }));
        const pid_t child = Read(pidFile).trimmed().toInt();
        ASSERT_GT(child, 0);
        EXPECT_TRUE(Command("StopAction1")->isEnabled());
        Command("StopAction1")->trigger();
        ASSERT_TRUE(WaitUntil([this] { return !Form->CompileRunning(); }, 10000));
        EXPECT_TRUE(LastLine().endsWith(S("Exit-Status: abgebrochen"))) << LastLine().toStdString();
        // The child went with its group (or is only waiting to be reaped).
        EXPECT_TRUE(WaitUntil([&] {
            const QByteArray stat = Read(QStringLiteral("/proc/%1/stat").arg(child));
            return stat == "<missing>" || stat.contains(") Z ");
        }, 5000));
        EXPECT_FALSE(Command("StopAction1")->isEnabled());
    }
}

} // namespace
