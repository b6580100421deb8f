// What surrounds the pages: files dropped on the window, the title, the
// panels' limits and commands, stay on top, and the wheel.
#include "PagesFixture.h"

#include "DragFiles.h"

#include "FindList.h"
#include "FlatButtonPanel.h"
#include "FlatSpeedButton.h"
#include "FormManager.h"
#include "GraphicTab.h"
#include "LanguageManager.h"
#include "ProjectTree.h"
#include "XDockForm.h"
#include "XDockPanel.h"

#include <QAction>
#include <QMimeData>
#include <QScrollBar>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>

#include <functional>

namespace {

// Main-window tests with helpers for dropping files and reading the check state of a named action.
class ChromeTest : public TPagesTest {
protected:
    // Drops PATHS on the window, as a file manager would.
    void Drop(const QStringList &paths) { DropFiles(*Form, paths, QPoint(300, 300)); }
    bool Checked(const char *name) const { return Form->Action(QLatin1String(name))->isChecked(); }
};

// The pages open in drop order, the last one dropped becomes current, and the title follows it.
TEST_F(ChromeTest, ADropOfThreeFilesOpensThreePages)
{
    const QString a = Write(QStringLiteral("a.pas"), "unit a;\r\n");
    const QString b = Write(QStringLiteral("b.txt"), "b\r\n");
    const QString c = Write(QStringLiteral("c.dfm"), "object C: TForm\r\nend\r\n");
    Drop({a, b, c});
    EXPECT_EQ(Captions(), (QStringList{"a.pas", "b.txt", "c.dfm"}));
    EXPECT_EQ(Form->CurrentFrame->FileName, c);
    EXPECT_TRUE(Form->windowTitle().endsWith(QStringLiteral(" - c.dfm"))) << "the title followed";
    EXPECT_TRUE(Errors.isEmpty());
}

// "sub.pas" has a .pas name but is a folder, and gone.pas does not exist; both are skipped without
// any error, and only the real files open.
TEST_F(ChromeTest, ADroppedFolderOrMissingNameIsSkippedAndAnOpenFileActivated)
{
    const QString a = Write(QStringLiteral("a.pas"), "unit a;\r\n");
    const QString b = Write(QStringLiteral("b.pas"), "unit b;\r\n");
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("sub.pas")));
    Drop({Path(QStringLiteral("sub.pas")), a, Path(QStringLiteral("gone.pas")), b});
    EXPECT_EQ(Captions(), (QStringList{"a.pas", "b.pas"}));
    Drop({Path(QStringLiteral("sub.pas"))});
    EXPECT_EQ(Captions(), (QStringList{"a.pas", "b.pas"}));
    // Dropping a file that is already open adds no page but makes that page current again, here a
    // instead of the last opened b.
    Drop({a});
    EXPECT_EQ(Captions(), (QStringList{"a.pas", "b.pas"}));
    EXPECT_EQ(Form->CurrentFrame->FileName, a);
    EXPECT_TRUE(Errors.isEmpty());
}

// A drag carrying file URLs is accepted over the editor, the project tree and the find list, while
// plain text is refused everywhere.
TEST_F(ChromeTest, FilesDraggedOverAnyPartOfTheWindowAreTakenByIt)
{
    Open(QStringLiteral("a.pas"));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(Path(QStringLiteral("a.pas")))});
    QMimeData text;
    text.setText(QStringLiteral("just text"));
    for (QWidget *widget : {static_cast<QWidget *>(Form->CurrentFrame->Editor), static_cast<QWidget *>(Form->ProjectTree),
                            Form->FindList->viewport()}) {
        SCOPED_TRACE(widget->metaObject()->className());
        EXPECT_TRUE(DragEnters(*widget, files));
        EXPECT_FALSE(DragEnters(*widget, text));
    }
}

// The title is the project part, then the fixed name, then " - page" only while a page is active;
// the project part is "Kein Projekt" until a project is loaded, then the project file's name.
TEST_F(ChromeTest, TheTitleNamesProjectAndActivePage)
{
    const QString unit = Write(QStringLiteral("Unit1.pas"), "unit Unit1;\r\n");
    Form->UpdateAll();
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Kein Projekt - Tolvane 1.0"));
    Form->OpenFileByName(unit);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Kein Projekt - Tolvane 1.0 - Unit1.pas"));
    Form->NewPage(QStringLiteral("Unbenannt1.pas"));
    Form->UpdateAll();
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Kein Projekt - Tolvane 1.0 - Unbenannt1.pas"));
    QString error;
    ASSERT_TRUE(Form->ProjectTree->LoadProject(
        Write(QStringLiteral("Project1.dpr"), "program Project1;\r\nuses Unit1 in 'Unit1.pas';\r\n"), error));
    Form->OpenFileByName(unit);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Project1.dpr - Tolvane 1.0 - Unit1.pas"));
    // Closing all pages drops only the page part and keeps the project.
    Form->CloseAllPagesActionExecute();
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Project1.dpr - Tolvane 1.0"));
}

// The title showed no sign of unsaved changes while the tab did.
TEST_F(ChromeTest, TheTitleMarksUnsavedChangesAsTheTabDoes)
{
    Open("a.pas");
    Open("b.pas");
    const QString title = QStringLiteral("Kein Projekt - Tolvane 1.0 - ");
    // The steps run in order on shared state, and after each one the title must end with the given
    // page; the "*" follows the modified state, so an undo after saving marks the page again and a
    // redo clears it.
    struct Step {
        const char *what;
        std::function<void()> run;
        const char *page; // as the title ends
    } steps[] = {
        {"opened", [] {}, "b.pas"},
        {"typed", [this] { Type(QStringLiteral("x")); }, "b.pas*"},
        {"other page", [this] { Form->ActivatePage(0); }, "a.pas"},
        {"back", [this] { Form->ActivatePage(1); }, "b.pas*"},
        {"saved", [this] { Form->SaveActionExecute(); }, "b.pas"},
        {"undone", [this] { Form->UndoActionExecute(); }, "b.pas*"},
        {"redone", [this] { Form->RedoActionExecute(); }, "b.pas"},
        {"new page", [this] { NewKind = 3; Form->NewActionExecute(); Type(QStringLiteral("y")); }, "Unbenannt1.txt*"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        EXPECT_EQ(Form->windowTitle(), title + QLatin1String(step.page));
    }
}

// Floating a 600-wide project panel limits it to 500, with the float window's height at most 800;
// the tree moves into the float window and comes back when the panel docks, and an oversized float
// window (700x900) is clamped back to 500x800 on docking.
TEST_F(ChromeTest, FloatingAndDockingAgainKeepThePanelsWithinTheirLimits)
{
    Form->resize(1200, 900);
    Form->show();
    TXDockPanel *project = Form->ProjectPanel;
    project->resize(600, project->height());
    project->SetDockStatus(dtFlying);
    EXPECT_EQ(project->width(), 500);
    EXPECT_EQ(project->DockForm()->Caption(), QStringLiteral("Projekt"));
    EXPECT_EQ(project->DockForm()->ClientSize().width(), 500);
    EXPECT_LE(project->DockForm()->ClientSize().height(), 800);
    EXPECT_TRUE(project->DockForm()->isVisible());
    EXPECT_EQ(Form->ProjectTree->window(), project->DockForm()) << "the tree floats with its panel";
    project->DockForm()->SetClientSize(QSize(700, 900));
    project->SetDockStatus(dtDocking);
    EXPECT_EQ(project->DockForm()->ClientSize(), QSize(500, 800));
    EXPECT_EQ(Form->ProjectTree->window(), Form.get());

    // The find panel's height is limited to 500 in the same way; its float width of 800 is kept
    // even though the docked panel spanned the 1200-wide window, and once docked again at the
    // bottom it spans the central widget.
    TXDockPanel *find = Form->FindPanel;
    find->resize(find->width(), 600);
    find->SetDockStatus(dtFlying);
    EXPECT_EQ(find->height(), 500);
    EXPECT_EQ(find->DockForm()->Caption(), QStringLiteral("Suchen"));
    EXPECT_EQ(find->DockForm()->ClientSize(), QSize(800, 500)) << "the panel was 1200 wide";
    find->DockForm()->SetClientSize(QSize(1000, 700));
    find->SetDockStatus(dtDocking);
    EXPECT_EQ(find->DockForm()->ClientSize(), QSize(800, 500));
    EXPECT_EQ(find->width(), Form->centralWidget()->width()) << "docked at the bottom it spans the window";
}

// The view commands and the panels' close buttons keep the panels and the commands' check marks in
// step.
TEST_F(ChromeTest, ViewCommandsAndCloseButtonsShowAndHideThePanels)
{
    Form->show();
    Form->UpdateActions();
    EXPECT_TRUE(Checked("ManagerAction1"));
    EXPECT_TRUE(Checked("FindListAction1"));
    EXPECT_TRUE(Form->Action(QStringLiteral("ManagerAction1"))->isEnabled());
    Form->Action(QStringLiteral("ManagerAction1"))->trigger();
    EXPECT_FALSE(Form->ProjectPanel->DockShowing());
    EXPECT_FALSE(Checked("ManagerAction1"));
    Form->Action(QStringLiteral("ManagerAction1"))->trigger();
    EXPECT_TRUE(Form->ProjectPanel->DockShowing());

    // One find-list line (path, tab-separated numbers, marked text) is enough to enable the delete
    // command, which is disabled again once the panel is hidden.
    Form->FindList->Append({Path(QStringLiteral("a.pas")) + QStringLiteral("\t0\t1\t<B>x</B>")});
    Form->UpdateActions();
    EXPECT_TRUE(Form->Action(QStringLiteral("DeleteFindListAction1"))->isEnabled());
    TXDockPanel *find = Form->FindPanel;
    // Press at the centre of the grip's close button, given in panel and global coordinates.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(find->Grip().CloseButton.center()),
                      find->mapToGlobal(QPointF(find->Grip().CloseButton.center())), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(find, &press);
    EXPECT_FALSE(find->DockShowing());
    EXPECT_FALSE(Checked("FindListAction1")) << "the close button updates the check mark";
    EXPECT_FALSE(Form->Action(QStringLiteral("DeleteFindListAction1"))->isEnabled());

    // Floating shows the panel, so its command is checked again; triggering the command then hides
    // the float window.
    find->SetDockStatus(dtFlying);
    EXPECT_TRUE(Checked("FindListAction1")) << "floating shows the panel";
    Form->Action(QStringLiteral("FindListAction1"))->trigger();
    EXPECT_FALSE(find->DockForm()->isVisible());
    EXPECT_FALSE(Checked("FindListAction1"));
}

TEST_F(ChromeTest, StayOnTopSwitchesTheWindowAndColoursItsButton)
{
    Form->show();
    auto *button = Form->FlatButtonPanel1->findChild<TFlatSpeedButton *>(QStringLiteral("StayOnTopButton"));
    ASSERT_NE(button, nullptr);
    // The button has one colour for each state, and switching back restores the first one.
    EXPECT_EQ(button->Color(), QColor(0xB9, 0xD1, 0xEA));
    QAction *command = Form->Action(QStringLiteral("StayOnTopAction1"));
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    EXPECT_TRUE(Form->StaysOnTop());
    EXPECT_TRUE(Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Changing a Qt widget's window flags hides it, so this checks that the window is shown again
    // after the switch.
    EXPECT_TRUE(Form->isVisible());
    EXPECT_TRUE(command->isChecked());
    EXPECT_EQ(button->Color(), QColor(0x9E, 0xB5, 0xE4));
    command->trigger();
    EXPECT_FALSE(Form->StaysOnTop());
    EXPECT_FALSE(command->isChecked());
    EXPECT_EQ(button->Color(), QColor(0xB9, 0xD1, 0xEA));
}

TEST_F(ChromeTest, TheWheelScrollsTheListUnderTheMouseNotTheFocusedEditor)
{
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << Path(QStringLiteral("a.pas")) + QStringLiteral("\t%1\t1\t<B>x</B>").arg(i);
    QByteArray text;
    for (int i = 0; i < 300; ++i)
        text += "line\r\n";
    Open(QStringLiteral("a.pas"), text);
    Form->FindList->Append(lines);
    Form->show();
    Form->CurrentFrame->Editor->setFocus();
    // Lets focus and layout settle before the scroll positions are read.
    QApplication::processEvents();
    const int editorTop = Form->CurrentFrame->Editor->verticalScrollBar()->value();
    const QPoint inList = Form->FindList->viewport()->mapTo(Form.get(), Form->FindList->viewport()->rect().center());
    QWheelEvent wheel(QPointF(inList), Form->mapToGlobal(QPointF(inList)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // The event goes to the window handle as the platform would deliver it, at a point over the
    // list; a delta of -120 is one notch downward, and it must scroll the list under the pointer
    // while the focused editor stays where it was.
    QApplication::sendEvent(Form->windowHandle(), &wheel);
    EXPECT_GT(Form->FindList->verticalScrollBar()->value(), 0);
    EXPECT_EQ(Form->CurrentFrame->Editor->verticalScrollBar()->value(), editorTop);
}

TEST_F(ChromeTest, PanelCaptionsFollowTheLanguage)
{
    // Floated first, so the float window's caption is checked as well.
    Form->FindPanel->SetDockStatus(dtFlying);
    TLanguageManager languages;
    Context.SetLanguages(&languages);
    Form->FormManager->SetLanguage(laEnglish);
    EXPECT_EQ(Form->ProjectPanel->Caption(), QStringLiteral("Project"));
    EXPECT_EQ(Form->FindPanel->DockForm()->Caption(), QStringLiteral("Find"));
    // Reset, because the local manager is destroyed when the test returns while Context lives on
    // in the fixture.
    Context.SetLanguages(nullptr);
}

} // namespace
