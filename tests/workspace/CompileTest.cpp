// The compile command: the configuration dialog, the runner started with the
// compiler and the project, a window that stays usable meanwhile, and the
// built program started only when this build made it.
#include "ToolsFixture.h"
#include "PathUtils.h"
#include "ScriptRun.h"

#include <QAction>
#include <QStandardPaths>
#include <QTimer>

namespace {

class CompileTest : public TToolsTest {
protected:
    void SetUp() override
    {
        TToolsTest::SetUp();
        // The program a successful stand-in build leaves: it marks that it ran.
        WriteScript(Template, "#!/bin/sh\n: >\"$0.ran\"\n");
        Form->Settings.CompilerProgram = Compiler;
    }

    void TearDown() override
    {
        QFile::remove(UserFile(S("default.cfg")));
        QFile::remove(UserFile(S("ConsoleStay")));
        TToolsTest::TearDown();
    }

    static QString UserFile(const QString &name) { return AppPaths::UserDataFolder() + QLatin1Char('/') + name; }

    // A stand-in compiler: records its working folder and arguments, waits
    // while "<itself>.hold" exists, may write the project's program, and
    // exits with STATUS.
    void WriteCompiler(int status, bool writesProgram)
    {
        QByteArray script = "#!/bin/sh\n{ printf '%s\\000' \"$(pwd)\" \"$@\"; } >\"$0.args\"\n"
                            "while [ -e \"$0.hold\" ]; do sleep 0.05; done\n";
        if (writesProgram)
            script += "cp -- '" + QFile::encodeName(Template) + "' \"${1%.*}\"\n";
        script += "echo 'compiler output'\nexit " + QByteArray::number(status) + "\n";
        WriteScript(Compiler, script);
        QFile::remove(Compiler + S(".args"));
    }

    // A project in a folder whose name a command line would mangle.
    QString MakeProject(const QString &folder)
    {
        const QString project = Path(folder + S("/a b;'\"/-P x.dpr"));
        WriteFile(project, "program P;\r\nbegin\r\nend.\r\n");
        LoadProject(project);
        return project;
    }

    QAction *Compile() const { return Form->Action(QStringLiteral("CompileAction1")); }

    bool WaitForBuild() { return WaitUntil([this] { return !Form->CompileRunning(); }, 120000); }

    const QString Compiler = Path(S("bin/compiler"));
    const QString Template = Path(S("bin/program"));
};

TEST_F(CompileTest, TheBuiltProgramStartsOnlyWhenThisBuildMadeIt)
{
    const struct {
        const char *what;
        int status;
        bool writesProgram;
        bool oldProgram; // a program from an earlier build lies beside the project
        bool started;
        const char *said; // the message's first line when nothing started
    } cases[] = {
        {"success that writes the program", 0, true, false, true, ""},
        {"success over an old program", 0, true, true, true, ""},
        {"failure after writing the program", 1, true, false, false, "Das Kompilieren von \"%1\" ist fehlgeschlagen."},
        {"success that writes it elsewhere, an old one left", 0, false, true, false,
         "Das Kompilieren von \"%1\" hat kein Programm erzeugt."},
        {"failure with an old program left", 2, false, true, false, "Das Kompilieren von \"%1\" ist fehlgeschlagen."},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Infos.clear();
        WriteCompiler(c.status, c.writesProgram);
        const QString project = MakeProject(QString::number(++n));
        const QString program = StripExtension(project);
        if (c.oldProgram) {
            ASSERT_TRUE(QFile::copy(Template, program));
            QFile old(program);
            ASSERT_TRUE(old.open(QIODevice::ReadWrite));
            old.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
        }
        Form->UpdateActions();
        ASSERT_TRUE(Compile()->isEnabled());
        Compile()->trigger();
        ASSERT_TRUE(WaitForBuild());

        EXPECT_EQ(RecordedArguments(Compiler + S(".args")), (QStringList{QFileInfo(project).path(), project}));
        EXPECT_EQ(WaitForFile(program + S(".ran"), c.started ? 20000 : 1000), c.started);
        if (c.started) {
            EXPECT_TRUE(Infos.isEmpty()) << Infos.join(S("\n")).toStdString();
        } else {
            // Nothing else shows the build went wrong: the message does, with the
            // runner's word on its log below.
            ASSERT_EQ(Infos.size(), 1);
            EXPECT_EQ(Infos[0].section(QLatin1Char('\n'), 0, 0), S(c.said).arg(QFileInfo(project).fileName()));
            EXPECT_TRUE(Infos[0].contains(UserFile(S("ConsoleStay.log")))) << Infos[0].toStdString();
        }
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join(S("\n")).toStdString();
    }
}

TEST_F(CompileTest, TheWindowStaysUsableWhileTheBuildRuns)
{
    WriteCompiler(0, false);
    WriteFile(Compiler + S(".hold"));
    MakeProject(S("p"));
    Compile()->trigger();
    ASSERT_TRUE(Form->CompileRunning());
    EXPECT_FALSE(Compile()->isEnabled());

    bool timerRan = false;
    QTimer::singleShot(10, [&timerRan] { timerRan = true; });
    EXPECT_TRUE(WaitUntil([&timerRan] { return timerRan; }));
    EXPECT_TRUE(WaitForFile(Compiler + S(".args")));
    Form->CompileActionExecute(); // a second build does not start meanwhile
    EXPECT_TRUE(Form->CompileRunning());

    QFile::remove(Compiler + S(".hold"));
    ASSERT_TRUE(WaitForBuild());
    EXPECT_TRUE(Compile()->isEnabled());
}

TEST_F(CompileTest, TheConfigurationDialogComesFirst)
{
    const struct {
        const char *what;
        const char *projectCfg;  // none when null
        const char *templateCfg; // "default.cfg" in the per-user folder; none when null
        std::optional<QString> typed;
        bool ok;
        QString shown;           // the dialog's text
        const char *written;     // the project's cfg afterwards; none when null
        bool compiled;
    } cases[] = {
        {"the project's own file", "-O1\r\n-dA\r\n", "-dT\n", std::nullopt, true, S("-O1\n-dA\n"), "-O1\r\n-dA\r\n", true},
        {"the template when the project has none", nullptr, "-dT\n", std::nullopt, true, S("-dT\n"), "-dT\n", true},
        {"neither: an empty file", nullptr, nullptr, std::nullopt, true, QString(), "", true},
        {"an edit, in the file's line breaks", "-O1\r\n", nullptr, S("-O2\n-dB"), true, S("-O1\n"), "-O2\r\n-dB\r\n", true},
        {"cancelled", nullptr, "-dT\n", S("-dX"), false, S("-dT\n"), nullptr, false},
    };
    Form->Settings.CompilerConfig = true;
    WriteCompiler(0, false);
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ConfigShown.clear();
        ConfigText = c.typed;
        ConfigOk = c.ok;
        QFile::remove(Compiler + S(".args"));
        QFile::remove(UserFile(S("default.cfg")));
        const QString project = MakeProject(QString::number(++n));
        const QString cfg = ChangeExtension(project, S(".cfg"));
        if (c.projectCfg)
            WriteFile(cfg, c.projectCfg);
        if (c.templateCfg)
            WriteFile(UserFile(S("default.cfg")), c.templateCfg);

        Compile()->trigger();
        ASSERT_TRUE(WaitForBuild());
        EXPECT_EQ(ConfigShown, QStringList{cfg + S("|") + c.shown});
        EXPECT_EQ(Read(cfg), c.written ? QByteArray(c.written) : QByteArray("<missing>"));
        EXPECT_EQ(QFile::exists(Compiler + S(".args")), c.compiled);
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join(S("\n")).toStdString();
    }
}

TEST_F(CompileTest, FailuresStopBeforeTheBuild)
{
    WriteCompiler(0, false);
    const QString project = MakeProject(S("p"));

    // The configuration file's name is taken by a folder: it cannot be written.
    Form->Settings.CompilerConfig = true;
    QDir().mkpath(ChangeExtension(project, S(".cfg")));
    Compile()->trigger();
    Form->Settings.CompilerConfig = false;
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.last().contains(ChangeExtension(project, S(".cfg")))) << Errors.last().toStdString();

    // A runner in the per-user folder comes first; this one cannot start.
    WriteFile(UserFile(S("ConsoleStay")), "not a program");
    Compile()->trigger();
    ASSERT_EQ(Errors.size(), 2);
    EXPECT_TRUE(Errors.last().contains(UserFile(S("ConsoleStay")))) << Errors.last().toStdString();
    QFile::remove(UserFile(S("ConsoleStay")));

    // A compiler setting that names nothing.
    Form->Settings.CompilerProgram = Path(S("bin/none"));
    Form->CompileActionExecute();
    ASSERT_EQ(Errors.size(), 3);
    EXPECT_TRUE(Errors.last().contains(Path(S("bin/none")))) << Errors.last().toStdString();

    EXPECT_FALSE(Form->CompileRunning());
    EXPECT_FALSE(QFile::exists(Compiler + S(".args")));
}

// The whole road with the real compiler: the wrapper in the runner builds a
// generated Delphi-mode project, with an option from the configuration
// dialog, and the program it makes is started.
TEST_F(CompileTest, FreePascalBuildsAGeneratedProject)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(S("fpc")).isEmpty()) << "fpc is missing; scripts/setup.sh installs it";
    const QString folder = Path(S("Real fpc;'\" x"));
    WriteFile(folder + S("/Greeter.pas"), "unit Greeter;\r\n\r\ninterface\r\n\r\n"
                                          "function Greeting(const Name: string): string;\r\n\r\n"
                                          "implementation\r\n\r\nuses SysUtils;\r\n\r\n"
                                          "function Greeting(const Name: string): string;\r\nbegin\r\n"
                                          "  Result := Format('Hello, %s', [Name]);\r\n"
                                          "  {$IFDEF LOUD} Result := UpperCase(Result); {$ENDIF}\r\nend;\r\n\r\nend.\r\n");
    WriteFile(folder + S("/Demo.dpr"), "program Demo;\r\n\r\nuses\r\n  Classes,\r\n  Greeter in 'Greeter.pas';\r\n\r\n"
                                       "var\r\n  Lines: TStringList;\r\nbegin\r\n  Lines := TStringList.Create;\r\n"
                                       "  try\r\n    Lines.Add(Greeting('World'));\r\n    Lines.SaveToFile('ran.txt');\r\n"
                                       "  finally\r\n    Lines.Free;\r\n  end;\r\nend.\r\n");
    LoadProject(folder + S("/Demo.dpr"));
    Form->Settings.CompilerProgram = AppPaths::ProgramFolder() + S("/fpc-delphi");
    Form->Settings.CompilerConfig = true;
    ConfigText = S("-dLOUD\n");

    Form->UpdateActions();
    Compile()->trigger();
    ASSERT_TRUE(WaitForBuild());
    ASSERT_TRUE(WaitForFile(folder + S("/ran.txt"))) << Infos.join(S("\n")).toStdString();
    EXPECT_TRUE(WaitUntil([&] { return Read(folder + S("/ran.txt")).startsWith("HELLO, WORLD"); }));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(S("\n")).toStdString();
}

} // namespace
