// The Free Pascal wrapper: "fpc -Mdelphi" on the project in its own folder,
// with the project's ".cfg" file as an options file when there is one. A
// stand-in fpc records what it was given; the real compiler's build is
// tested with the program's compile command.
#include "ScriptRun.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(FpcDelphi, RunsFpcInTheProjectFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bin = dir.filePath(S("bin"));
    const QProcessEnvironment env = IsolatedEnvironment(bin, dir.filePath(S("tools")));
    // Records its working folder first, then its arguments.
    WriteScript(bin + S("/fpc"), "#!/bin/sh\n{ printf '%s\\000' \"$(pwd)\" \"$@\"; } >\"$0.args\"\nexit 5\n");
    const QString folder = dir.filePath(S("a b;'\"/-x"));
    const QString project = folder + S("/-P q.dpr");
    WriteFile(project, "program P;\nbegin\nend.\n");

    const TScriptRun plain = RunScript(ShippedScript(S("fpc-delphi")), {project}, env);
    EXPECT_EQ(plain.Status, 5) << plain.Out.toStdString();
    EXPECT_EQ(RecordedArguments(bin + S("/fpc.args")), (QStringList{folder, S("-Mdelphi"), S("./-P q.dpr")}));

    WriteFile(folder + S("/-P q.cfg"), "-O1\r\n");
    const TScriptRun configured = RunScript(ShippedScript(S("fpc-delphi")), {project}, env);
    EXPECT_EQ(configured.Status, 5) << configured.Out.toStdString();
    EXPECT_EQ(RecordedArguments(bin + S("/fpc.args")),
              (QStringList{folder, S("-Mdelphi"), S("@./-P q.cfg"), S("./-P q.dpr")}));

    const TScriptRun usage = RunScript(ShippedScript(S("fpc-delphi")), {}, env);
    EXPECT_EQ(usage.Status, 2);
    EXPECT_TRUE(usage.Out.contains(S("usage: fpc-delphi PROJECT"))) << usage.Out.toStdString();
}

// The installed configuration template is an options file the real compiler
// accepts: a project that starts from it builds.
TEST(FpcDelphi, TheShippedTemplateBuildsWithTheRealCompiler)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(S("fpc")).isEmpty()) << "fpc is missing; scripts/setup.sh installs it";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WriteFile(dir.filePath(S("Hello.dpr")), "program Hello;\nbegin\n  WriteLn('built');\nend.\n");
    ASSERT_TRUE(QFile::copy(S(SHIPPED_CONFIG_TEMPLATE), dir.filePath(S("Hello.cfg"))));

    const TScriptRun run = RunScript(ShippedScript(S("fpc-delphi")), {dir.filePath(S("Hello.dpr"))},
                                     QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(run.Status, 0) << run.Out.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath(S("Hello"))).isExecutable()) << run.Out.toStdString();
}

} // namespace
