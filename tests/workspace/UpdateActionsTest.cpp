// The enabled and checked states of the main window's commands in typical
// situations.
#include "FormatEdit.h"
#include "JxFrame.h"
#include "JxMain.h"
#include "FormContext.h"
#include "ProjectTree.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

// Every command the state test checks; any of these not in a situation's enabled list has to be
// disabled.
const char *const Commands[] = {
    "NewAction1", "OpenAction1", "OpenProjectAction1", "SaveAction1", "SaveAsAction1", "SaveAllAction1",
    "ClosePageAction1", "CloseOtherPagesAction1", "CloseAllPagesAction1", "CloseAllAction1", "PrintAction1",
    "QuitAction1", "UndoAction1", "RedoAction1", "CutAction1", "CopyAction1", "PasteAction1", "DeleteAction1",
    "SelectAllAction1", "ReadOnlyAction1", "ToolsAction1", "InfoAction1", "CountLinesAction1", "CompileAction1",
    "GotoLineAction1"};

// Each test builds a new temporary folder, context and main window; members are built in
// declaration order, so context exists before form.
class UpdateActionsTest : public ::testing::Test {
public:
    UpdateActionsTest()
    {
        // A non-empty clipboard, so Paste counts as enabled in every situation with a page.
        QApplication::clipboard()->setText(QStringLiteral("clip"));
        // Closing changed pages between situations drops their changes.
        form.Dialogs.AskYesNoCancel = [](const QString &) { return QMessageBox::No; };
    }
    // Writes TEXT into the temporary folder and returns the file's full path.
    QString MakeFile(const QString &name, const QByteArray &text)
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text);
        return file.fileName();
    }
    // Opens the file through the main window and returns the page that became current.
    TEditFrame *Open(const QString &name)
    {
        form.OpenFileByName(MakeFile(name, "unit U;\r\nend.\r\n"));
        return form.CurrentFrame;
    }
    QTemporaryDir dir;
    TFormContext context;
    TMainForm form{context};
};

struct TSituation {
    const char *what;
    std::function<void(UpdateActionsTest &)> setUp;
    // Names of the enabled commands; Commands decides which are checked.
    std::initializer_list<const char *> enabled; // every other command of the list is disabled
    // Expected checked state of the read-only command after the situation's set-up.
    bool readOnlyChecked;
};

TEST_F(UpdateActionsTest, StatesFollowTheSituation)
{
    // Inserting "x" at position 0 and selecting everything gives a changed page with a selection
    // and one undo step.
    const auto edit = [](TEditFrame *frame) {
        frame->Editor->InsertText(QStringLiteral("x"), 0);
        frame->Editor->SelectAll();
    };
    const TSituation situations[] = {
        {"no page", [](UpdateActionsTest &) {},
         {"NewAction1", "OpenAction1", "OpenProjectAction1", "QuitAction1", "ToolsAction1", "InfoAction1"}, false},
        {"an unchanged page without selection", [](UpdateActionsTest &t) { t.Open("a.pas"); },
         {"NewAction1", "OpenAction1", "OpenProjectAction1", "QuitAction1", "ToolsAction1", "InfoAction1",
          "SaveAsAction1", "ClosePageAction1", "CloseAllPagesAction1", "CloseAllAction1", "PrintAction1",
          "PasteAction1", "SelectAllAction1", "ReadOnlyAction1", "GotoLineAction1"},
         false},
        {"a changed page with a selection",
         [&](UpdateActionsTest &t) { edit(t.Open("a.pas")); },
         {"NewAction1", "OpenAction1", "OpenProjectAction1", "QuitAction1", "ToolsAction1", "InfoAction1",
          "SaveAction1", "SaveAsAction1", "SaveAllAction1", "ClosePageAction1", "CloseAllPagesAction1",
          "CloseAllAction1", "PrintAction1", "UndoAction1", "CutAction1", "CopyAction1", "PasteAction1",
          "DeleteAction1", "SelectAllAction1", "ReadOnlyAction1", "GotoLineAction1"},
         false},
        {"a read-only page with a selection and undo",
         [&](UpdateActionsTest &t) {
             edit(t.Open("a.pas"));
             // Switched to read-only after the edit: Undo, Cut, Paste and Delete go off, while
             // Copy stays on and the read-only command is checked.
             t.form.ReadOnlyActionExecute();
         },
         {"NewAction1", "OpenAction1", "OpenProjectAction1", "QuitAction1", "ToolsAction1", "InfoAction1",
          "SaveAction1", "SaveAsAction1", "SaveAllAction1", "ClosePageAction1", "CloseAllPagesAction1",
          "CloseAllAction1", "PrintAction1", "CopyAction1", "SelectAllAction1", "ReadOnlyAction1", "GotoLineAction1"},
         true},
        {"undone back to the text on disk, redo available",
         [&](UpdateActionsTest &t) {
             edit(t.Open("a.pas"));
             // Undoing returns the text on disk, so Save and Save all go off and Redo comes on.
             t.form.UndoActionExecute();
         },
         {"NewAction1", "OpenAction1", "OpenProjectAction1", "QuitAction1", "ToolsAction1", "InfoAction1",
          "SaveAsAction1", "ClosePageAction1", "CloseAllPagesAction1", "CloseAllAction1", "PrintAction1",
          "RedoAction1", "PasteAction1", "SelectAllAction1", "ReadOnlyAction1", "GotoLineAction1"},
         false},
        {"two pages",
         [](UpdateActionsTest &t) {
             t.Open("a.pas");
             t.Open("b.pas");
         },
         {"NewAction1", "OpenAction1", "OpenProjectAction1", "QuitAction1", "ToolsAction1", "InfoAction1",
          "SaveAsAction1", "ClosePageAction1", "CloseOtherPagesAction1", "CloseAllPagesAction1", "CloseAllAction1",
          "PrintAction1", "PasteAction1", "SelectAllAction1", "ReadOnlyAction1", "GotoLineAction1"},
         false},
        {"a project without pages",
         [](UpdateActionsTest &t) {
             QString error;
             // A project with no open page enables Close all and line counting; Compile stays off
             // without a compiler program.
             ASSERT_TRUE(t.form.ProjectTree->LoadProject(t.MakeFile("P.dpr", "program P;\r\nuses U in 'U.pas';\r\n"),
                                                       error));
         },
         {"NewAction1", "OpenAction1", "OpenProjectAction1", "QuitAction1", "ToolsAction1", "InfoAction1",
          "CloseAllAction1", "CountLinesAction1"},
         false},
        {"a compiler without a project", [](UpdateActionsTest &t) { t.form.Settings.CompilerProgram = QStringLiteral("sh"); },
         {"NewAction1", "OpenAction1", "OpenProjectAction1", "QuitAction1", "ToolsAction1", "InfoAction1"}, false},
        {"a project and a compiler found on PATH",
         [](UpdateActionsTest &t) {
             // With both a compiler program and a project Compile comes on; the earlier
             // compiler-only situation shows it off without a project.
             t.form.Settings.CompilerProgram = QStringLiteral("sh");
             QString error;
             ASSERT_TRUE(t.form.ProjectTree->LoadProject(t.MakeFile("P.dpr", "program P;\r\n"), error));
         },
         {"NewAction1", "OpenAction1", "OpenProjectAction1", "QuitAction1", "ToolsAction1", "InfoAction1",
          "CloseAllAction1", "CountLinesAction1", "CompileAction1"},
         false},
        {"a project whose file is gone",
         [](UpdateActionsTest &t) {
             t.form.Settings.CompilerProgram = QStringLiteral("sh");
             QString error;
             ASSERT_TRUE(t.form.ProjectTree->LoadProject(t.MakeFile("P.dpr", "program P;\r\n"), error));
             // With the project file removed after loading, line counting and Compile go off,
             // although the project stays loaded.
             QFile::remove(t.dir.filePath("P.dpr"));
         },
         {"NewAction1", "OpenAction1", "OpenProjectAction1", "QuitAction1", "ToolsAction1", "InfoAction1",
          "CloseAllAction1"},
         false},
    };
    // Each situation starts clean: Close all discards changes through the No answer set in the
    // constructor, and the compiler program is cleared.
    for (const TSituation &situation : situations) {
        SCOPED_TRACE(situation.what);
        form.CloseAllActionExecute();
        form.Settings.CompilerProgram.clear();
        situation.setUp(*this);
        // States are recomputed explicitly before checking.
        form.UpdateActions();
        // A set of std::string compares names by content; counting raw char pointers would compare
        // addresses.
        const std::set<std::string> enabled(situation.enabled.begin(), situation.enabled.end());
        for (const char *name : Commands)
            EXPECT_EQ(form.Action(QLatin1String(name))->isEnabled(), enabled.count(name) == 1) << name;
        EXPECT_EQ(form.Action(QStringLiteral("ReadOnlyAction1"))->isChecked(), situation.readOnlyChecked);
        // The tool bar is never hidden here, so its command stays checked in every situation.
        EXPECT_TRUE(form.Action(QStringLiteral("ToolsAction1"))->isChecked());
    }
    form.Settings.CompilerProgram.clear();
}

// A menu entry shows a checkable command's state by its check mark, which
// the style draws only where no picture stands in its place; so every menu
// that holds such a command shows it without its picture.
TEST_F(UpdateActionsTest, CheckableCommandsShowTheirStateInEveryMenu)
{
    QStringList checkable;
    // Every QMenu the window owns, searched recursively, including submenus.
    for (QMenu *menu : form.findChildren<QMenu *>()) {
        for (QAction *action : menu->actions()) {
            if (!action->isCheckable())
                continue;
            checkable << action->objectName();
            // A checkable entry passes when it has no icon or its icon is not shown in menus.
            EXPECT_TRUE(action->icon().isNull() || !action->isIconVisibleInMenu())
                << menu->objectName().toStdString() << ": " << action->objectName().toStdString();
        }
    }
    // These four commands must turn up among the checkable menu entries, so the loop above has
    // covered them.
    for (const char *name : {"ManagerAction1", "FindListAction1", "ReadOnlyAction1", "StayOnTopAction1"})
        EXPECT_TRUE(checkable.contains(QLatin1String(name))) << name;

    // What the user sees: the entry in the View menu changes with the state.
    auto *view = form.findChild<QMenu *>(QStringLiteral("View1"));
    ASSERT_NE(view, nullptr);
    QAction *manager = form.Action(QStringLiteral("ManagerAction1"));
    // Only the entry's own rectangle is grabbed, so the comparison sees that entry and nothing
    // else.
    const QRect entry = view->actionGeometry(manager);
    const auto shown = [&](bool checked) {
        manager->setChecked(checked);
        return view->grab(entry).toImage();
    };
    // The entry has to look different when checked and when unchecked.
    EXPECT_NE(shown(true), shown(false));
}

TEST_F(UpdateActionsTest, PasteFollowsTheClipboard)
{
    Open("a.pas");
    // An empty clipboard disables Paste once the states are updated.
    QApplication::clipboard()->clear();
    form.UpdateActions();
    EXPECT_FALSE(form.Action(QStringLiteral("PasteAction1"))->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("new"));
    // No UpdateActions call comes between; the clipboard change alone enables Paste.
    EXPECT_TRUE(form.Action(QStringLiteral("PasteAction1"))->isEnabled()) << "a clipboard change updates at once";
}

TEST_F(UpdateActionsTest, ToolBarCommandShowsAndHidesTheBar)
{
    // Each trigger toggles the tool bar and the command's checked state.
    form.Action(QStringLiteral("ToolsAction1"))->trigger();
    EXPECT_FALSE(form.ToolBarVisible());
    EXPECT_FALSE(form.Action(QStringLiteral("ToolsAction1"))->isChecked());
    form.Action(QStringLiteral("ToolsAction1"))->trigger();
    EXPECT_TRUE(form.ToolBarVisible());
}

} // namespace
