// The recent-files menu of the open button, and the folder the open dialog
// starts in.
#include "PagesFixture.h"

#include "ProjectNodes.h"
#include "ProjectTree.h"

#include <QAction>
#include <QMenu>

namespace {

// The menu as the user sees it: each entry's text, "-" for a separator,
// and "(off)" after a disabled entry.
QStringList MenuEntries(TMainForm &form)
{
    // FillRecentMenu rebuilds the actions of the menu it is given, so the menu must be filled
    // before its entries are read.
    QMenu *menu = form.RecentMenu();
    form.FillRecentMenu(menu);
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            entries << "-";
        else
            entries << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    }
    return entries;
}

// Refills the menu so it reflects the current recent list, then returns the action whose text
// equals the path, or nullptr if none does.
QAction *Entry(TMainForm &form, const QString &path)
{
    form.FillRecentMenu(form.RecentMenu());
    for (QAction *action : form.RecentMenu()->actions()) {
        if (action->text() == path)
            return action;
    }
    return nullptr;
}

TEST_F(TPagesTest, RecentMenuGroupsProjectsFirst)
{
    // Project files, known by .dpr or .dpk in any letter case, come first in list order, then a
    // separator, then all other files. The separator appears even when one group is empty. An
    // ampersand is doubled so the menu shows it instead of taking it as a shortcut marker. An
    // empty list shows a single disabled count entry.
    struct Case {
        const char *What;
        QStringList Recent;
        QStringList Menu;
    } cases[] = {
        {"both kinds", {"/a.pas", "/P.dpr", "/b.txt", "/Q.DPK"}, {"/P.dpr", "/Q.DPK", "-", "/a.pas", "/b.txt"}},
        {"projects only", {"/P.dpr"}, {"/P.dpr", "-"}},
        {"files only", {"/a.pas", "/b.dfm"}, {"-", "/a.pas", "/b.dfm"}},
        {"an ampersand shows as written", {"/R&D/a.pas"}, {"-", "/R&&D/a.pas"}},
        {"nothing yet", {}, {"0 Einträge (off)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        Form->Settings.RecentFiles = c.Recent;
        EXPECT_EQ(MenuEntries(*Form), c.Menu);
    }
}

TEST_F(TPagesTest, RecentEntriesOpenFilesAndProjectsAndDropWhatIsGone)
{
    const QString unit = Write("U.pas", "unit U;\r\n");
    const QString project = Write("P.dpr", "program P;\r\nuses U in 'U.pas';\r\n");
    const QString gone = Path("gone.pas");
    Form->Settings.RecentFiles = {unit, project, gone};

    // Choosing an entry whose file is gone quietly removes it from the recent list: no page opens
    // and no error is shown.
    Entry(*Form, gone)->trigger();
    EXPECT_EQ(Form->Settings.RecentFiles, QStringList({unit, project}));
    EXPECT_EQ(Form->PageCount(), 0);
    EXPECT_TRUE(Errors.isEmpty());

    // A project entry loads the project into the tree with its one unit, and opens no page.
    Entry(*Form, project)->trigger();
    EXPECT_EQ(Form->ProjectTree->ProjectFileName(), project);
    ASSERT_NE(ProjectNode(Form->ProjectTree), nullptr);
    EXPECT_EQ(ProjectNode(Form->ProjectTree)->childCount(), 1);
    EXPECT_EQ(Form->PageCount(), 0);

    // The unit now belongs to the open project, so it opens as a project page, and the recent list
    // keeps its order without gaining a second entry.
    Entry(*Form, unit)->trigger();
    ASSERT_EQ(Form->PageCount(), 1);
    EXPECT_EQ(Form->CurrentFrame->FileName, unit);
    EXPECT_TRUE(Form->CurrentFrame->IsProject);
    EXPECT_EQ(Form->Settings.RecentFiles, QStringList({unit, project}));
}

TEST_F(TPagesTest, OpenDialogStartsInThePagesThenTheProjectsThenTheLastFolder)
{
    QDir(Dir.path()).mkpath("proj");
    QDir(Dir.path()).mkpath("pages");
    QDir(Dir.path()).mkpath("chosen");
    const QString chosen = Write("chosen/c.pas", "unit C;\r\n");
    QString error;
    // Each step runs its setup, clears the recorded folders, runs the open action once, and checks
    // the one folder the dialog started in.
    const auto step = [this](const char *what, const std::function<void()> &setUp, const QString &folder) {
        SCOPED_TRACE(what);
        setUp();
        OpenFolders.clear();
        Form->OpenActionExecute();
        EXPECT_EQ(OpenFolders, QStringList{folder});
    };
    step("nothing open yet", [] {}, QString());
    // The folder is recorded when the dialog starts, so choosing a file from chosen still records
    // an empty folder; only the next step sees chosen.
    OpenAnswer = {chosen};
    step("a file chosen from a folder", [] {}, QString());
    OpenAnswer.clear();
    step("its page is active", [] {}, Path("chosen"));
    // With no page open, the dialog starts in the folder the last file was chosen from.
    step("no page: the folder last chosen from", [this] { Form->CloseAllPagesActionExecute(); }, Path("chosen"));
    step("a project is open", [&] {
        ASSERT_TRUE(Form->ProjectTree->LoadProject(Write("proj/P.dpr", "program P;\r\n"), error));
    }, Path("proj"));
    // An unnamed page has no folder, so the open project's folder still applies; a page with a
    // file takes precedence over the project.
    step("an unnamed page is active", [this] {
        NewKind = 0;
        Form->NewActionExecute();
    }, Path("proj"));
    step("a page with a file is active", [this] { Open("pages/a.pas"); }, Path("pages"));
}

TEST_F(TPagesTest, ProjectDialogStartsWhereTheOpenDialogDoesAndOpensTheChosenProject)
{
    QDir(Dir.path()).mkpath("proj");
    QDir(Dir.path()).mkpath("pages");
    const QString project = Write("proj/P.dpr", "program P;\r\nuses U in 'U.pas';\r\n");
    Write("proj/U.pas", "unit U;\r\n");

    // With no ProjectAnswer set, the dialog acts as cancelled.
    Form->OpenProjectActionExecute();
    EXPECT_EQ(OpenFolders, QStringList{QString()});
    EXPECT_TRUE(Form->ProjectTree->ProjectFileName().isEmpty()) << "Cancel opens nothing";

    Open("pages/a.pas");
    OpenFolders.clear();
    ProjectAnswer = project;
    Form->OpenProjectActionExecute();
    EXPECT_EQ(OpenFolders, QStringList{Path("pages")});
    EXPECT_EQ(Form->ProjectTree->ProjectFileName(), project);
    ASSERT_NE(ProjectNode(Form->ProjectTree), nullptr);
    EXPECT_EQ(ProjectNode(Form->ProjectTree)->childCount(), 1);

    OpenFolders.clear();
    Form->OpenActionExecute();
    EXPECT_EQ(OpenFolders, QStringList{Path("proj")}) << "opening the project closed the pages";
}

} // namespace
