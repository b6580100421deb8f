// The compare commands: choosing the left file, handing both files to the
// compare program as two arguments, and the tab menu's entries.
#include "ToolsFixture.h"
#include "ScriptRun.h"

#include <QAction>

namespace {

// Looks the tab menu's left-file entry up by object name on every call, so the current action is
// used.
QAction *Left(TMainForm &form)
{
    return form.Action(QStringLiteral("LeftCompareFileAction1"));
}

QAction *Right(TMainForm &form)
{
    return form.Action(QStringLiteral("RightCompareFileAction1"));
}

TEST_F(TToolsTest, CompareHandsBothPathsOverAsTwoArguments)
{
    // Names with spaces, quotes, semicolons, a leading dash and $( ) make any shell quoting or
    // option parsing show up as changed arguments in the record.
    Form->Settings.CompareProgram = Path(S("cmp;'\" x"));
    WriteRecorder(Form->Settings.CompareProgram);
    const QString left = Path(S("a b/it's \"q\";x.pas"));
    const QString right = Path(S("-n $(x).pas"));
    WriteFile(left);
    WriteFile(right);

    Form->OpenFileByName(left);
    // Each trigger follows a TabMenuPopup for the current page; the right entry is only expected
    // to be visible once a left file has been chosen.
    Form->TabMenuPopup();
    Left(*Form)->trigger();
    Form->OpenFileByName(right);
    Form->TabMenuPopup();
    ASSERT_TRUE(Right(*Form)->isVisible());
    Right(*Form)->trigger();

    // Waits for the recorder's .done file before reading its .args record.
    ASSERT_TRUE(WaitForFile(Form->Settings.CompareProgram + S(".done")));
    EXPECT_EQ(RecordedArguments(Form->Settings.CompareProgram + S(".args")), (QStringList{left, right}));
    EXPECT_EQ(Form->LeftCompareFileName, left);
    EXPECT_EQ(Form->RightCompareFileName, right);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(S("\n")).toStdString();
}

TEST_F(TToolsTest, CompareDoesNothingWithoutTheProgramOrTheLeftFile)
{
    const QString recorder = Path(S("cmp"));
    WriteRecorder(recorder);
    Open(S("b.pas"));
    Form->Settings.CompareProgram = recorder;
    Form->LeftCompareFileName = Path(S("gone.pas"));
    // First call: the left file does not exist; second call: the compare program does not exist.
    // Neither may start anything or report an error.
    Form->RightCompareFileActionExecute();
    Form->Settings.CompareProgram = Path(S("missing"));
    Form->LeftCompareFileName = Path(S("b.pas"));
    Form->RightCompareFileActionExecute();
    // Waits one second for an .args record that must never appear.
    EXPECT_FALSE(WaitForFile(recorder + S(".args"), 1000));
    EXPECT_TRUE(Errors.isEmpty());

    // A program that exists but cannot start is named in an error box.
    Form->Settings.CompareProgram = Path(S("b.pas"));
    // A file that exists but is not a program: starting it fails and exactly one error names it.
    Form->RightCompareFileActionExecute();
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.first().contains(Path(S("b.pas")))) << Errors.first().toStdString();
}

TEST_F(TToolsTest, TabMenuOffersTheCompareEntriesByTheirRules)
{
    const QString bin = Path(S("bin"));
    WriteRecorder(bin + S("/meldish"));
    // PATH holds only the bin folder while this object lives, so the bare name in one case is
    // found there.
    const TScopedEnv path("PATH", QFile::encodeName(bin));
    // The ampersand checks that the menu text doubles it, so Qt shows it rather than taking it as
    // a shortcut marker.
    const QString leftFile = Path(S("R&D.pas"));
    WriteFile(leftFile);

    enum TPage { NoPage, NewPage, FilePage };
    const struct {
        const char *what;
        QString program;
        TPage page;
        QString left;
        bool leftEnabled;
        bool rightVisible;
    } cases[] = {
        {"no compare program", QString(), FilePage, leftFile, false, false},
        {"no page", bin + S("/meldish"), NoPage, QString(), false, false},
        {"a page never saved", bin + S("/meldish"), NewPage, QString(), false, false},
        {"a program on PATH and a left file", S("meldish"), FilePage, leftFile, true, true},
        {"the left file deleted since", bin + S("/meldish"), FilePage, Path(S("gone.pas")), true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no pages open, so a page left from the previous case cannot change
        // the entries.
        Form->CloseAllActionExecute();
        Form->Settings.CompareProgram = c.program;
        Form->LeftCompareFileName = c.left;
        if (c.page == NewPage)
            Form->NewPage(S("Neu"));
        else if (c.page == FilePage)
            Open(S("b.pas"));
        Form->TabMenuPopup();
        EXPECT_EQ(Left(*Form)->isEnabled(), c.leftEnabled);
        EXPECT_EQ(Right(*Form)->isVisible(), c.rightVisible);
        // The text is checked even when the entry is hidden; with no left file the name part is
        // empty.
        EXPECT_EQ(Right(*Form)->text(), S("Dateivergleich mit ") + QFileInfo(c.left).fileName().replace(S("&"), S("&&")));
    }
}

} // namespace
