/*
 * Drives a shown TProjectTree through its public methods, Qt input events and signals, and checks
 * the nodes it builds from a project file. The fixture writes a small project folder into a
 * temporary directory, then shows the tree and waits until it is exposed. Hit tests, double-clicks
 * and tool tips need real item geometry, which is why the tree must be on screen. Each test loads
 * the project first, finds unit nodes by caption through Unit, and reads node state with the
 * ProjectNodes helpers. The last test checks the per-file context menu and drag data by
 * themselves, without a tree.
 */
#include "NodeFileActions.h"
#include "ProjectNodes.h"
#include "ProjectTree.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>

#include "TestFiles.h"

namespace {

// Turns the address of a test's local int into a TEditFrame pointer, so each test has a distinct
// frame value to link to a node and look up again; the tests shown only store and compare it.
TEditFrame *Frame(int &slot)
{
    return reinterpret_cast<TEditFrame *>(&slot);
}

class ProjectTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every file below lives inside the temporary directory, so without a valid one all later
        // paths would be meaningless.
        ASSERT_TRUE(dir.isValid());
        // root ends with a slash so that file names can be appended directly.
        root = dir.path() + S("/Proj/");
        // Several files cover special cases that the loading test relies on. main.pas is written
        // in lower case, while the project names 'Main.pas'. readme.dfm sits beside readme.txt.pas
        // without sharing its base name. Data.pas gets both kinds of form file.
        for (const char *name : {"main.pas", "Main.dfm", "Data.pas", "Data.fmx", "Data.dfm", "readme.txt", "readme.dfm"})
            WriteFile(root + S(name));
        // The uses list names Gone.pas, which is never written, so one unit node must come out
        // missing.
        WriteFile(root + S("P.dpr"), "program P;\r\nuses\r\n  Main in 'Main.pas' {Form1},\r\n"
                                     "  Data in 'Data.pas',\r\n  Gone in 'Gone.pas',\r\n"
                                     "  Notes in 'readme.txt.pas';\r\n");
        WriteFile(root + S("readme.txt.pas"));
        tree.resize(300, 400);
        // The tree needs a fixed size and must be visible before visualItemRect gives usable
        // rectangles for the mouse and tool-tip tests.
        tree.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    }

    // Looks only among the direct children of the project node and returns nullptr when no caption
    // matches exactly.
    QTreeWidgetItem *Unit(const char *caption)
    {
        QTreeWidgetItem *project = ProjectNode(&tree);
        for (int i = 0; i < project->childCount(); ++i) {
            if (project->child(i)->text(0) == S(caption))
                return project->child(i);
        }
        return nullptr;
    }

    // Drops the error text; the tests that check the message call LoadProject themselves.
    bool Load(const QString &file)
    {
        QString error;
        return tree.LoadProject(file, error);
    }

    QTemporaryDir dir;
    QString root;
    TProjectTree tree;
};

TEST_F(ProjectTreeTest, OpeningAProjectFillsTheTree)
{
    // Loading must first ask once for all pages to close, then announce the opened file.
    QSignalSpy closing(&tree, &TProjectTree::CloseAllPagesRequested);
    QSignalSpy opened(&tree, &TProjectTree::ProjectOpened);
    ASSERT_TRUE(Load(root + S("P.dpr")));
    EXPECT_EQ(closing.count(), 1);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), root + S("P.dpr"));
    EXPECT_EQ(tree.ProjectFileName(), root + S("P.dpr"));

    QTreeWidgetItem *project = ProjectNode(&tree);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->text(0), S("Delphi-Projekt"));
    EXPECT_EQ(tree.currentItem(), project);
    EXPECT_TRUE(project->isExpanded());
    struct Expected {
        const char *caption;
        int icon;
        QStringList forms;
        int formIcon;
        bool missing;
    };
    // Children are sorted by caption rather than kept in uses order: the file lists Main, Data,
    // Gone, Notes, but the tree shows Data.pas, Gone.pas, main.pas, readme.txt.pas. main.pas takes
    // the spelling found on disk. Gone.pas is flagged missing. readme.txt.pas gets no form child
    // because readme.dfm has a different base name.
    const Expected expected[] = {
        {"Data.pas", 2, {S("Data.dfm"), S("Data.fmx")}, 4, false},
        {"Gone.pas", 2, {}, 0, true},
        {"main.pas", 2, {S("Main.dfm")}, 4, false},
        {"readme.txt.pas", 2, {}, 0, false},
    };
    // Missing units are drawn with the palette's disabled text brush, so the foreground comparison
    // below must hold for the missing unit only.
    const QBrush grey = QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    ASSERT_EQ(project->childCount(), int(std::size(expected)));
    for (int i = 0; i < project->childCount(); ++i) {
        const QTreeWidgetItem *unit = project->child(i);
        EXPECT_EQ(unit->text(0), S(expected[i].caption)) << i;
        EXPECT_EQ(NodeIcon(unit), expected[i].icon) << i;
        EXPECT_FALSE(unit->isExpanded()) << i;
        EXPECT_EQ(NodeFileMissing(unit), expected[i].missing) << i;
        EXPECT_EQ(unit->foreground(0) == grey, expected[i].missing) << i;
        ASSERT_EQ(unit->childCount(), expected[i].forms.size()) << i;
        for (int f = 0; f < unit->childCount(); ++f) {
            EXPECT_EQ(unit->child(f)->text(0), expected[i].forms[f]);
            EXPECT_EQ(NodeIcon(unit->child(f)), expected[i].formIcon);
        }
    }
    EXPECT_EQ(NodeData(Unit("main.pas"))->FileName, root + S("main.pas"));
}

TEST_F(ProjectTreeTest, AnUnreadableProjectKeepsTheOpenOne)
{
    ASSERT_TRUE(Load(root + S("P.dpr")));
    QSignalSpy closing(&tree, &TProjectTree::CloseAllPagesRequested);
    QString error;
    // A failed load must leave the open project, its four units and its file name untouched, and
    // must not ask to close pages; the error text names the file that could not be read.
    EXPECT_FALSE(tree.LoadProject(root + S("Missing.dpr"), error));
    EXPECT_TRUE(error.contains(S("Missing.dpr"))) << error.toStdString();
    EXPECT_EQ(closing.count(), 0);
    EXPECT_EQ(tree.ProjectFileName(), root + S("P.dpr"));
    EXPECT_EQ(ProjectNode(&tree)->childCount(), 4);

    // CloseProject removes the project node and clears the file name.
    tree.CloseProject();
    EXPECT_EQ(ProjectNode(&tree), nullptr);
    EXPECT_TRUE(tree.ProjectFileName().isEmpty());
}

TEST_F(ProjectTreeTest, OpensExistingFilesWithoutAPageAndReportsMissingOnes)
{
    ASSERT_TRUE(Load(root + S("P.dpr")));
    // Deleting main.pas after the load shows that a file's existence is checked again when its
    // node is opened, not only when the project is read.
    ASSERT_TRUE(QFile::remove(root + S("main.pas")));
    QSignalSpy requests(&tree, &TProjectTree::NodeFileOpenRequested);
    QSignalSpy missing(&tree, &TProjectTree::NodeFileNotFound);
    int page = 0;
    // Each case gives a node, whether it should send an open request, and whether it should send a
    // not-found report. The root has no file, while the project node opens the project file
    // itself.
    const struct {
        QTreeWidgetItem *node;
        bool opens;
        bool missing;
    } cases[] = {
        {RootNode(&tree), false, false},
        {Unit("Gone.pas"), false, true},
        {Unit("main.pas"), false, true}, // gone since the project was read
        {Unit("Data.pas"), true, false},
        {Unit("Data.pas")->child(1), true, false},
        {ProjectNode(&tree), true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.node->text(0).toStdString());
        requests.clear();
        missing.clear();
        tree.setCurrentItem(c.node);
        tree.OpenSelectedNode();
        ASSERT_EQ(requests.count(), c.opens ? 1 : 0);
        if (c.opens) {
            // The second signal argument is the node's file name; the first is the node.
            EXPECT_EQ(requests.at(0).at(1).toString(), NodeData(c.node)->FileName);
        }
        ASSERT_EQ(missing.count(), c.missing ? 1 : 0);
        if (c.missing) {
            EXPECT_EQ(missing.at(0).at(0).toString(), NodeData(c.node)->FileName);
        }
        EXPECT_EQ(NodeFileMissing(c.node), c.missing);
    }
    requests.clear();
    // Once a node has an edit frame, opening it again sends no request, since its page already
    // exists.
    NodeData(Unit("Data.pas"))->EditFrame = Frame(page);
    tree.setCurrentItem(Unit("Data.pas"));
    tree.OpenSelectedNode();
    EXPECT_EQ(requests.count(), 0);
}

TEST_F(ProjectTreeTest, DoubleClickAndEnterOpenWithoutFolding)
{
    ASSERT_TRUE(Load(root + S("P.dpr")));
    QSignalSpy requests(&tree, &TProjectTree::NodeFileOpenRequested);
    QTreeWidgetItem *data = Unit("Data.pas");
    // The offset puts the click inside the caption text of the unit row rather than at its left
    // edge.
    const QPoint at = tree.visualItemRect(data).topLeft() + QPoint(30, 10);
    const struct {
        const char *what;
        std::function<void()> act;
    } cases[] = {
        {"double-click", [&] { QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at); }},
        {"Enter", [&] { QTest::keyClick(&tree, Qt::Key_Return); }},
        {"Enter on the keypad", [&] { QTest::keyClick(&tree, Qt::Key_Enter, Qt::KeypadModifier); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        requests.clear();
        tree.setCurrentItem(data);
        c.act();
        ASSERT_EQ(requests.count(), 1);
        EXPECT_EQ(requests.at(0).at(0).value<QTreeWidgetItem *>(), data);
        // Opening must not also unfold the unit, even though it has form children.
        EXPECT_FALSE(data->isExpanded());
    }
}

TEST_F(ProjectTreeTest, ProjectNodeUnfoldsOnDoubleClickOnlyAwayFromItsCaption)
{
    ASSERT_TRUE(Load(root + S("P.dpr")));
    QSignalSpy requests(&tree, &TProjectTree::NodeFileOpenRequested);
    QTreeWidgetItem *project = ProjectNode(&tree);
    const QRect row = tree.visualItemRect(project);
    const QPoint onCaption(row.left() + 30, row.center().y());
    const QPoint besideCaption(row.right() - 5, row.center().y());
    for (const QPoint &at : {onCaption, besideCaption}) {
        project->setExpanded(false);
        // IsCursorOverCaption reads the global cursor position, so the cursor is moved to each
        // point before the check and the double-click.
        QCursor::setPos(tree.viewport()->mapToGlobal(at));
        EXPECT_EQ(tree.IsCursorOverCaption(project), at == onCaption);
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
        // Only a double-click beside the caption unfolds the project node; a double-click on the
        // caption just opens the file.
        EXPECT_EQ(project->isExpanded(), at == besideCaption);
    }
    EXPECT_EQ(requests.count(), 2); // the project file opens either way
}

TEST_F(ProjectTreeTest, SelectingANodeWithAPageActivatesIt)
{
    ASSERT_TRUE(Load(root + S("P.dpr")));
    QSignalSpy activated(&tree, &TProjectTree::NodePageActivated);
    int page = 0;
    tree.setCurrentItem(Unit("main.pas"));
    // Selecting a node that has no page sends no activation.
    EXPECT_EQ(activated.count(), 0);
    // LinkPage finds the node whose file name matches, stores the frame, makes the node current
    // and reports its page active once. The lower-case data.dfm below finds nothing, so the match
    // is case sensitive.
    EXPECT_EQ(tree.LinkPage(root + S("Data.dfm"), Frame(page)), Unit("Data.pas")->child(0));
    EXPECT_EQ(tree.currentItem(), Unit("Data.pas")->child(0));
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).value<QTreeWidgetItem *>(), Unit("Data.pas")->child(0));
    EXPECT_EQ(tree.LinkPage(root + S("data.dfm"), Frame(page)), nullptr);

    // After UnlinkPage, no node refers to the frame any more.
    tree.UnlinkPage(Frame(page));
    EXPECT_EQ(FindNodeByFrame(&tree, Frame(page)), nullptr);
}

TEST_F(ProjectTreeTest, CtrlCCopiesThePathAndPassesTheKeyOn)
{
    ASSERT_TRUE(Load(root + S("P.dpr")));
    tree.setFocus();
    tree.setCurrentItem(Unit("main.pas"));
    QApplication::clipboard()->setText(S("before"));
    QTest::keyClick(&tree, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), root + S("main.pas"));

    // A Ctrl+C sent straight to the tree must stay unaccepted, so the key still reaches widgets
    // further up after the path is copied.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, S("c"));
    QApplication::sendEvent(&tree, &press);
    EXPECT_FALSE(press.isAccepted());

    // The root has no file: the clipboard stays.
    tree.setCurrentItem(RootNode(&tree));
    QApplication::clipboard()->setText(S("before"));
    QTest::keyClick(&tree, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), S("before"));
}

TEST_F(ProjectTreeTest, HintShowsTheNodesFileOrThatItIsMissing)
{
    ASSERT_TRUE(Load(root + S("P.dpr")));
    const struct {
        const char *unit;
        QString hint;
    } cases[] = {
        {"main.pas", root + S("main.pas")},
        {"Gone.pas", S("Die Datei ") + root + S("Gone.pas wurde nicht gefunden.")},
    };
    // Each tool tip is requested at the centre of the unit's row. A found file shows its path; a
    // missing one shows a not-found message.
    for (const auto &c : cases) {
        const QPoint at = tree.visualItemRect(Unit(c.unit)).center();
        QHelpEvent help(QEvent::ToolTip, at, tree.viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree.viewport(), &help);
        EXPECT_EQ(QToolTip::text(), c.hint);
    }
    // A point near the bottom of the viewport lies below the last row, so no node is hit and any
    // shown tip must disappear. Hiding can be delayed, hence the wait of up to 2000 ms.
    const QPoint below(5, tree.viewport()->height() - 2);
    QHelpEvent none(QEvent::ToolTip, below, tree.viewport()->mapToGlobal(below));
    QApplication::sendEvent(tree.viewport(), &none);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

TEST_F(ProjectTreeTest, DisplaySettings)
{
    // These already hold before any project is loaded, so they come from the tree's construction.
    EXPECT_EQ(tree.indentation(), 21);
    EXPECT_FALSE(tree.rootIsDecorated());
    EXPECT_EQ(tree.editTriggers(), QAbstractItemView::NoEditTriggers);
    ASSERT_TRUE(Load(root + S("P.dpr")));
    EXPECT_EQ(tree.visualItemRect(Unit("main.pas")).height(), 21);
    // Equal inactive and active highlight brushes keep the selection looking the same when the
    // tree loses focus.
    EXPECT_EQ(tree.palette().brush(QPalette::Inactive, QPalette::Highlight),
              tree.palette().brush(QPalette::Active, QPalette::Highlight));
}

TEST_F(ProjectTreeTest, RightClickSelectsAndOffersTheFileMenu)
{
    ASSERT_TRUE(Load(root + S("P.dpr")));
    const struct {
        QTreeWidgetItem *node;
        bool menu;
        bool openable;
    } cases[] = {{RootNode(&tree), false, false}, {Unit("Gone.pas"), true, false}, {ProjectNode(&tree), true, true}};
    for (const auto &c : cases) {
        QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, tree.visualItemRect(c.node).center());
        EXPECT_EQ(tree.currentItem(), c.node);
        QMenu *menu = tree.findChild<QMenu *>();
        EXPECT_EQ(menu != nullptr, c.menu) << c.node->text(0).toStdString();
        if (menu) {
            EXPECT_EQ(menu->actions().size(), 3);
            EXPECT_EQ(menu->actions()[0]->isEnabled(), c.openable);
            // Deleting the menu keeps findChild from returning the previous case's menu.
            delete menu;
        }
    }
}

TEST_F(ProjectTreeTest, CaptionsFollowTheLanguage)
{
    ASSERT_TRUE(Load(root + S("P.dpr")));
    // The stale captions show that UpdateTexts rewrites both fixed captions from the current
    // language.
    RootNode(&tree)->setText(0, S("stale"));
    ProjectNode(&tree)->setText(0, S("stale"));
    tree.UpdateTexts();
    EXPECT_EQ(RootNode(&tree)->text(0), S("Projektverwaltung"));
    EXPECT_EQ(ProjectNode(&tree)->text(0), S("Delphi-Projekt"));
}

TEST(NodeFileActions, MenuOffersWhatTheFileAllows)
{
    QTemporaryDir dir;
    const QString file = dir.path() + S("/U.pas");
    WriteFile(file);
    struct Case {
        QString fileName;
        bool open;
        bool folder;
    };
    // The first action opens the file with the default program and is on only when the file
    // exists. The second is on whenever the containing folder exists. The third copies the path
    // and is always on. The drive-letter path is expected to have neither file nor folder here.
    const Case cases[] = {
        {file, true, true},
        {dir.path() + S("/Missing.pas"), false, true},
        {dir.path() + S("/NoFolder/Missing.pas"), false, false},
        {S("D:/Lib/U.pas"), false, false},
    };
    for (const Case &c : cases) {
        std::unique_ptr<QMenu> menu(CreateNodeFileMenu(c.fileName, nullptr));
        const QList<QAction *> actions = menu->actions();
        ASSERT_EQ(actions.size(), 3);
        EXPECT_EQ(actions[0]->text(), S("Mit Standardprogramm öffnen"));
        EXPECT_EQ(actions[0]->isEnabled(), c.open) << c.fileName.toStdString();
        EXPECT_EQ(actions[1]->isEnabled(), c.folder) << c.fileName.toStdString();
        EXPECT_TRUE(actions[2]->isEnabled());
        actions[2]->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), c.fileName);
    }
    // The drag data carries the one file as a local-file URL.
    std::unique_ptr<QMimeData> data(FileDragData(file));
    EXPECT_EQ(data->urls(), QList<QUrl>{QUrl::fromLocalFile(file)});
}

} // namespace
