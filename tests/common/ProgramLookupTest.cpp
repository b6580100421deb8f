#include "ProgramLookup.h"

#include "ScopedEnv.h"
#include "TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ProgramLookup, SettingsNamePathsOrProgramsOnPath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bin = dir.filePath(S("bin"));
    WriteScript(bin + S("/cmp tool"), "#!/bin/sh\n");
    WriteFile(bin + S("/plain"), "not a program");
    WriteScript(dir.filePath(S("home/tools/diff3")), "#!/bin/sh\n");
    const TScopedEnv path("PATH", QFile::encodeName(bin));
    const TScopedEnv home("HOME", QFile::encodeName(dir.filePath(S("home"))));

    const struct {
        QString setting;
        QString expected;
    } cases[] = {
        {QString(), QString()},
        {S("cmp tool"), bin + S("/cmp tool")},               // a bare name is looked up on PATH
        {S("plain"), QString()},                             // ... and must be a program there
        {S("missing"), QString()},
        {bin + S("/plain"), bin + S("/plain")},              // a full path needs only an existing file
        {bin + S("/../bin/cmp tool"), bin + S("/cmp tool")}, // and comes back cleaned
        {bin, QString()},                                    // a folder is no program
        {bin + S("/missing"), QString()},
        {S("~/tools/diff3"), dir.filePath(S("home/tools/diff3"))},
        {S("bin/cmp tool"), QString()}, // never relative to the working folder
    };
    for (const auto &c : cases)
        EXPECT_EQ(FindProgram(c.setting), c.expected) << c.setting.toStdString();
}

} // namespace
