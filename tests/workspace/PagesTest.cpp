// Pages of the main window: opening, editing, saving and closing with the
// close question, and what a failed read or write leaves behind.
#include "PagesFixture.h"

#include "EditList.h"
#include "GraphicTab.h"
#include "ProjectNodes.h"
#include "ProjectTree.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>

#include <functional>

namespace {

const QString Changed = QStringLiteral("Geändert");

} // namespace

// A round trip through one page. Opening fills the four status panels with cursor position, change
// mark, insert mode and path. Typing one character moves the cursor to column 2 and sets the
// change mark, and saving clears the mark. The original uses CRLF line ends, so the byte-for-byte
// check after a save with no edit shows the line ends survive.
TEST_F(TPagesTest, OpenEditSaveFollowsTheChangedPanel)
{
    const QByteArray original("unit A;\r\n\r\nend.\r\n");
    TEditFrame *frame = Open("a.pas", original);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Form->PageCount(), 1);
    EXPECT_EQ(Form->StatusText(0), "1:1");
    EXPECT_EQ(Form->StatusText(1), QString());
    EXPECT_EQ(Form->StatusText(2), "Einfügen");
    EXPECT_EQ(Form->StatusText(3), Path("a.pas"));
    EXPECT_EQ(frame->Editor->FormatType(), ftPas);

    // Saved without an edit, the file keeps every byte.
    Form->SaveActionExecute();
    EXPECT_EQ(Read(Path("a.pas")), original);

    // Key sends one keystroke at the cursor, which sits at the start of the text after opening, so
    // the file becomes "x" followed by the original bytes.
    Key(QLatin1Char('x'));
    EXPECT_TRUE(frame->HasChanged());
    EXPECT_EQ(Form->StatusText(0), "1:2");
    EXPECT_EQ(Form->StatusText(1), Changed);
    EXPECT_TRUE(Form->Action("SaveAction1")->isEnabled());

    Form->SaveActionExecute();
    EXPECT_FALSE(frame->HasChanged());
    EXPECT_EQ(Form->StatusText(1), QString());
    EXPECT_EQ(Read(Path("a.pas")), "x" + original);
    // The saved path appears once in the recent list even after two saves.
    EXPECT_EQ(Form->Settings.RecentFiles, QStringList{Path("a.pas")});
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_TRUE(Errors.isEmpty());
}

// Page a is changed and then b is made active. Reopening a's path must switch to the existing page
// with its unsaved edit, rather than read the file again or add a third page.
TEST_F(TPagesTest, OpeningTheSamePathActivatesItsPageWithoutReadingAgain)
{
    TEditFrame *a = Open("a.pas");
    Open("b.pas");
    Form->ActivatePage(0);
    Type("edited ");
    Form->ActivatePage(1);

    Form->OpenFileByName(Path("a.pas"));
    EXPECT_EQ(Form->PageCount(), 2);
    EXPECT_EQ(Form->CurrentFrame, a);
    EXPECT_TRUE(a->HasChanged());
    // The typed text still leads the first line, which a fresh read from disk would have lost.
    EXPECT_EQ(a->Editor->TextLine(0), "edited unit A;");
}

// Pages are matched by exact path, so names differing only in case give two pages. The recent list
// counts them as one entry and keeps the first spelling.
TEST_F(TPagesTest, ThePathInAnotherCaseOpensASecondPageButOneRecentEntry)
{
    Open("Case.pas", "unit Case;\r\n");
    Open("case.pas", "unit lower;\r\n");
    EXPECT_EQ(Form->PageCount(), 2);
    EXPECT_EQ(Form->PageIndexOfFile(Path("case.pas")), 1);
    EXPECT_EQ(Form->CurrentFrame->Editor->TextLine(0), "unit lower;");
    EXPECT_EQ(Form->Settings.RecentFiles, QStringList{Path("Case.pas")});
}

// Each answer to the close question runs on a freshly opened page. The table gives what must then
// be on disk and how many pages remain.
TEST_F(TPagesTest, CloseQuestionOnASinglePage)
{
    const QByteArray original("unit A;\r\n");
    struct Case {
        const char *Name;
        QMessageBox::StandardButton Answer;
        QByteArray OnDisk;
        int PagesLeft;
    } cases[] = {
        {"Yes saves and closes", QMessageBox::Yes, "new " + original, 0},
        {"No closes without saving", QMessageBox::No, original, 0},
        {"Cancel keeps the page", QMessageBox::Cancel, original, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // Asked gathers the questions shown, so it is cleared to compare only this case's
        // question.
        Asked.clear();
        Open("a.pas", original);
        Type("new ");
        // Answers supplies the reply to each question in order, one entry per expected question.
        Answers = {c.Answer};
        Form->ClosePageActionExecute();
        EXPECT_EQ(Asked, QStringList{"\"a.pas\" wurde geändert. Speichern?"});
        EXPECT_EQ(Read(Path("a.pas")), c.OnDisk);
        EXPECT_EQ(Form->PageCount(), c.PagesLeft);
        // After Cancel the page stays changed. It is marked unchanged and closed so that the next
        // case starts with no page open.
        if (c.PagesLeft > 0) {
            EXPECT_EQ(Form->StatusText(1), Changed);
            Form->CurrentFrame->SetUnchanged();
            Form->ClosePageActionExecute();
        }
        // ASSERT, since a page left open would make the next case's Open activate it instead of
        // reading the file.
        ASSERT_EQ(Form->PageCount(), 0);
    }
}

TEST_F(TPagesTest, AnUnchangedPageClosesWithoutAQuestion)
{
    Open("a.pas");
    Form->ClosePageActionExecute();
    EXPECT_EQ(Form->PageCount(), 0);
    EXPECT_EQ(Form->CurrentFrame, nullptr);
    EXPECT_TRUE(Asked.isEmpty());
    for (int panel = 0; panel < 4; ++panel)
        EXPECT_EQ(Form->StatusText(panel), QString()) << panel;
}

// An unnamed page answered Yes goes through save as. When that dialog is refused (SaveAsOk false),
// the close is abandoned and the page stays open and changed.
TEST_F(TPagesTest, YesOnAnUnnamedPageWhoseSaveAsIsCancelledKeepsIt)
{
    NewKind = 0;
    Form->NewActionExecute();
    Type("unit New;");
    Answers = {QMessageBox::Yes};
    SaveAsOk = false;
    Form->ClosePageActionExecute();
    EXPECT_EQ(Asked, QStringList{"\"Unbenannt\" wurde geändert. Speichern?"});
    EXPECT_EQ(SaveAsAsked.size(), 1);
    EXPECT_EQ(Form->PageCount(), 1);
    EXPECT_TRUE(Form->CurrentFrame->HasChanged());
}

// Five changed pages with the third one active.
class TFivePagesTest : public TPagesTest {
protected:
    // Each of the five files is opened and changed, so every close raises the question. Page index
    // 2 (p3.pas) is made current, and Asked is cleared so that the opening steps leave no
    // questions behind. The tests call SetUp again per case to start each case from five changed
    // pages.
    void SetUp() override
    {
        TPagesTest::SetUp();
        for (const char *name : {"p1.pas", "p2.pas", "p3.pas", "p4.pas", "p5.pas"}) {
            Open(name, "unit P;\r\n");
            Type("changed ");
        }
        Form->ActivatePage(2);
        Asked.clear();
    }
};

// Closing the others walks the pages from the first and skips the active page. No closes a page
// without saving, and Cancel stops the walk and keeps the rest. So four No answers leave only
// p3.pas, while No then Cancel removes only p1.pas.
TEST_F(TFivePagesTest, CloseOtherPages)
{
    using B = QMessageBox::StandardButton;
    struct Case {
        const char *Name;
        std::deque<B> Answers;
        QStringList Left;
        qsizetype Questions;
    } cases[] = {
        {"Cancel on the first keeps all", {B::Cancel}, {"p1.pas", "p2.pas", "p3.pas", "p4.pas", "p5.pas"}, 1},
        {"No, then Cancel", {B::No, B::Cancel}, {"p2.pas", "p3.pas", "p4.pas", "p5.pas"}, 2},
        {"No to all keeps the active one", {B::No, B::No, B::No, B::No}, {"p3.pas"}, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Answers = c.Answers;
        Form->CloseOtherPagesActionExecute();
        EXPECT_EQ(Captions(), c.Left);
        EXPECT_EQ(Asked.size(), c.Questions);
        // The first question concerns p1.pas in every case, and no case answers Yes, so p1.pas on
        // disk keeps its unchanged text.
        EXPECT_EQ(Asked.value(0), "\"p1.pas\" wurde geändert. Speichern?");
        // After pages vanish, the current frame, the selected tab and the visible stack widget
        // must all point at the same page.
        EXPECT_EQ(Form->CurrentFrame, Form->Frame(Form->Tabs->TabIndex()));
        EXPECT_EQ(Form->PageStack->currentWidget(), Form->CurrentFrame);
        EXPECT_EQ(Read(Path("p1.pas")), "unit P;\r\n");
    }
}

// Close all asks page by page from the first. Yes saves p1.pas, No drops p2.pas unsaved, and
// Cancel on p3.pas stops the run, keeping p3 to p5. A second run with three No answers empties the
// window and leaves p3.pas unsaved on disk.
TEST_F(TFivePagesTest, CloseAllPagesStopsAtTheFirstRefusal)
{
    using B = QMessageBox::StandardButton;
    Answers = {B::Yes, B::No, B::Cancel};
    Form->CloseAllPagesActionExecute();
    EXPECT_EQ(Captions(), QStringList({"p3.pas", "p4.pas", "p5.pas"}));
    EXPECT_EQ(Asked.size(), 3);
    EXPECT_EQ(Read(Path("p1.pas")), "changed unit P;\r\n");
    EXPECT_EQ(Read(Path("p2.pas")), "unit P;\r\n");
    EXPECT_EQ(Form->CurrentFrame, Form->Frame(Form->Tabs->TabIndex()));
    EXPECT_EQ(Form->PageStack->currentWidget(), Form->CurrentFrame);

    Answers = {B::No, B::No, B::No};
    Form->CloseAllPagesActionExecute();
    EXPECT_EQ(Form->PageCount(), 0);
    EXPECT_EQ(Form->CurrentFrame, nullptr);
    EXPECT_EQ(Read(Path("p3.pas")), "unit P;\r\n");
}

// Whatever page was active, deleting makes current the page that slides into the deleted index, or
// the new last page when the last was deleted. For example, with p2 active, deleting index 3 (p4)
// makes p5 current. With p3 active, deleting index 0 makes p2 current.
TEST_F(TFivePagesTest, DeletePageActivatesThePageNowAtItsIndex)
{
    struct Case {
        int Active, Deleted;
        const char *NowActive;
    } cases[] = {{2, 2, "p4.pas"}, {2, 0, "p2.pas"}, {4, 4, "p4.pas"}, {1, 3, "p5.pas"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Deleted);
        SetUp();
        Form->ActivatePage(c.Active);
        Form->DeletePage(c.Deleted);
        ASSERT_NE(Form->CurrentFrame, nullptr);
        EXPECT_EQ(Form->CurrentFrame->DisplayName().toStdString(), c.NowActive);
        EXPECT_EQ(Form->CurrentFrame, Form->Frame(Form->Tabs->TabIndex()));
    }
}

// A page that keeps the name of a file it could not read would let the next
// save replace that file with an empty text.
TEST_F(TPagesTest, AFailingReadLeavesNoPageWithThatName)
{
    // The file is sized one byte past TEditList::MaxFileSize, so opening it is refused by size
    // alone.
    QFile huge(Path("huge.pas"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(TEditList::MaxFileSize + 1)); // sparse: no disk used
    huge.close();
    // The form file's exact bytes are compared again after the save all, to show that no page
    // wrote over it.
    const QByteArray damagedForm("\xFF\x0A\x00TFORM1\x00\x30\x10\x07\x00\x00\x54\x50", 17);
    Write("damaged.dfm", damagedForm);

    // good.pas stays current through both failures, which shows that a failed open neither adds a
    // page nor switches away.
    TEditFrame *good = Open("good.pas");
    const struct {
        const char *name;
        QString said; // how the message begins
    } reads[] = {
        {"huge.pas", "\"" + Path("huge.pas") + "\" ist größer als 1000000000 Bytes und kann nicht bearbeitet werden."},
        {"damaged.dfm", "Das Formular \"" + Path("damaged.dfm") + "\" ist ab Byte "},
    };
    // Each failed read must leave no page under its path, report exactly one error starting with
    // the expected text, and add no recent entry.
    for (const auto &r : reads) {
        SCOPED_TRACE(r.name);
        Errors.clear();
        Form->OpenFileByName(Path(r.name));
        EXPECT_EQ(Form->PageIndexOfFile(Path(r.name)), -1);
        EXPECT_EQ(Form->PageCount(), 1);
        EXPECT_EQ(Form->CurrentFrame, good);
        EXPECT_EQ(Form->PageStack->currentWidget(), good);
        ASSERT_EQ(Errors.size(), 1);
        EXPECT_TRUE(Errors[0].startsWith(r.said)) << Errors[0].toStdString();
        EXPECT_FALSE(Form->Settings.RecentFiles.contains(Path(r.name)));
    }
    // Save all after the failures must leave both files as they were, which would fail if a page
    // had kept either name with an empty text.
    Form->SaveAllActionExecute();
    EXPECT_EQ(Read(Path("damaged.dfm")), damagedForm);
    EXPECT_EQ(QFileInfo(Path("huge.pas")).size(), TEditList::MaxFileSize + 1);
}

// With a.pas replaced by a directory, every save fails. The page must stay changed, and Yes at the
// close question tries the save again, fails again and keeps the page open.
TEST_F(TPagesTest, AFailingWriteKeepsThePageChangedAndOpen)
{
    // A folder in place of the file refuses the write even to root.
    Open("a.pas");
    Type("x");
    ASSERT_TRUE(QFile::remove(Path("a.pas")));
    ASSERT_TRUE(QDir(Dir.path()).mkdir("a.pas"));

    Form->SaveActionExecute();
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].startsWith("\"" + Path("a.pas") + "\" kann nicht geschrieben werden: "))
        << Errors[0].toStdString();
    EXPECT_TRUE(Form->CurrentFrame->HasChanged());
    EXPECT_EQ(Form->StatusText(1), Changed);

    Answers = {QMessageBox::Yes};
    Form->ClosePageActionExecute();
    EXPECT_EQ(Errors.size(), 2);
    EXPECT_EQ(Form->PageCount(), 1);
    EXPECT_TRUE(QFileInfo(Path("a.pas")).isDir());
    // Listing only files, hidden ones included, checks that nothing was left beside the directory
    // by the two failed writes.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList()); // no half-written copy

    // No discards the change and closes the page without writing.
    Answers = {QMessageBox::No};
    Form->ClosePageActionExecute();
    EXPECT_EQ(Form->PageCount(), 0);
}

// A page that took the name of a failed save as would send every later save
// to a place that cannot be written.
TEST_F(TPagesTest, AFailedSaveAsLeavesThePageAsItWas)
{
    // A project using U.pas is loaded, so the unit case also checks that its tree node survives
    // the failed save as.
    Write("U.pas", "unit U;\r\n");
    QString error;
    ASSERT_TRUE(Form->ProjectTree->LoadProject(Write("P.dpr", "program P;\r\nuses U in 'U.pas';\r\n"), error));
    struct Case {
        const char *What;
        std::function<void()> Open;
        QString Caption;
    } cases[] = {
        {"an unnamed page", [this] { NewKind = 0; Form->NewActionExecute(); }, "Unbenannt1.pas"},
        {"a unit of the project", [this] { Form->OpenFileByName(Path("U.pas")); }, "U.pas"},
    };
    // For each page, a save as into a folder that does not exist must fail. The name, change mark,
    // format, tab caption, path panel, recent list and tree nodes must all stay as they were
    // before.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        c.Open();
        const QString name = Form->CurrentFrame->FileName;
        const QStringList recent = Form->Settings.RecentFiles;
        Type("changed ");
        Errors.clear();
        // SaveAsAnswer is the path the save as dialog hands back. Its folder does not exist, and
        // the check below shows it is not created.
        SaveAsAnswer = {Path("missing/n.txt"), 6};
        Form->SaveAsActionExecute();
        EXPECT_EQ(Errors.size(), 1);
        EXPECT_FALSE(QFileInfo::exists(Path("missing")));
        EXPECT_EQ(Form->CurrentFrame->FileName, name);
        EXPECT_TRUE(Form->CurrentFrame->HasChanged());
        EXPECT_EQ(Form->CurrentFrame->Editor->FormatType(), ftPas);
        EXPECT_EQ(Form->Tabs->TabCaption(Form->PageIndexOfFrame(Form->CurrentFrame)), c.Caption);
        EXPECT_EQ(Form->StatusText(3), name);
        EXPECT_EQ(Form->Settings.RecentFiles, recent);
        EXPECT_NE(FindNodeByFile(Form->ProjectTree, Path("U.pas")), nullptr);
        EXPECT_EQ(FindNodeByFile(Form->ProjectTree, Path("missing/n.txt")), nullptr);
    }
    // The unit's next save still goes to its own file.
    Form->SaveActionExecute();
    EXPECT_EQ(Read(Path("U.pas")), "changed unit U;\r\n");
}

// The project lists a unit that is absent on disk. Triggering the open command on its node must
// report the file by name and mark the node missing, opening no page.
TEST_F(TPagesTest, OpeningAMissingUnitNamesItInsteadOfDoingNothing)
{
    QString error;
    ASSERT_TRUE(Form->ProjectTree->LoadProject(Write("P.dpr", "program P;\r\nuses Gone in 'Gone.pas';\r\n"), error));
    // The unit node is the first child of the project node.
    QTreeWidgetItem *gone = ProjectNode(Form->ProjectTree)->child(0);
    Form->ProjectTree->setCurrentItem(gone);
    Form->Action("OpenFileAction1")->trigger();
    EXPECT_EQ(Errors, QStringList{"Die Datei " + Path("Gone.pas") + " wurde nicht gefunden."});
    EXPECT_EQ(Form->PageCount(), 0);
    EXPECT_TRUE(NodeFileMissing(gone));
}

// Double-clicking the label named StatusPanel3 toggles read-only on the current page, and with no
// page open the first double-click has nothing to act on. The loop toggles twice, back to the
// start. Each time, the editor, the checked state of ReadOnlyAction1 and the mode text in panel 2
// must agree.
TEST_F(TPagesTest, ADoubleClickOnTheStatusBarTogglesReadOnly)
{
    QStatusBar *bar = Form->statusBar();
    const auto doubleClick = [bar] { QTest::mouseDClick(bar->findChild<QLabel *>("StatusPanel3"), Qt::LeftButton); };
    doubleClick(); // no page: nothing to toggle
    Open("a.pas");
    const bool before = Form->CurrentFrame->Editor->ReadOnly();
    for (const bool readOnly : {!before, before}) {
        doubleClick();
        EXPECT_EQ(Form->CurrentFrame->Editor->ReadOnly(), readOnly);
        EXPECT_EQ(Form->Action("ReadOnlyAction1")->isChecked(), readOnly);
        EXPECT_EQ(Form->StatusText(2), readOnly ? "Nur Lesen" : "Einfügen");
    }
}

// The View menu command flips the setting and every open page together. A page created afterwards
// takes the current setting, which is true after the three triggers.
TEST_F(TPagesTest, LineNumbersFollowTheViewCommandOnEveryPage)
{
    Open("a.pas");
    Open("b.pas");
    QAction *command = Form->Action("LineNumbersAction1");
    ASSERT_TRUE(Form->findChild<QMenu *>("View1")->actions().contains(command));
    EXPECT_EQ(command->text(), "Zeilennummern");
    for (const bool shown : {true, false, true}) {
        command->trigger();
        EXPECT_EQ(Form->Settings.ShowLineNumbers, shown);
        EXPECT_EQ(command->isChecked(), shown);
        for (int i = 0; i < Form->PageCount(); ++i)
            EXPECT_EQ(Form->Frame(i)->Editor->ShowLineNumbers(), shown) << i;
    }
    NewKind = 3;
    Form->NewActionExecute();
    EXPECT_TRUE(Form->CurrentFrame->Editor->ShowLineNumbers());
    // The setting, left true by the loop, is set back to false before the test ends.
    Form->Settings.ShowLineNumbers = false;
}
