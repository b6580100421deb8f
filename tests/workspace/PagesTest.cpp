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
    EXPECT_EQ(frame->Memo->FormatType(), ftPas);

    // Saved without an edit, the file keeps every byte.
    Form->SaveAction1Execute();
    EXPECT_EQ(Read(Path("a.pas")), original);

    Key(QLatin1Char('x'));
    EXPECT_TRUE(frame->HasChanged);
    EXPECT_EQ(Form->StatusText(0), "1:2");
    EXPECT_EQ(Form->StatusText(1), Changed);
    EXPECT_TRUE(Form->Action("SaveAction1")->isEnabled());

    Form->SaveAction1Execute();
    EXPECT_FALSE(frame->HasChanged);
    EXPECT_EQ(Form->StatusText(1), QString());
    EXPECT_EQ(Read(Path("a.pas")), "x" + original);
    EXPECT_EQ(RecentFiles, QStringList{Path("a.pas")});
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(TPagesTest, OpeningTheSamePathActivatesItsPageWithoutReadingAgain)
{
    TEditFrame *a = Open("a.pas");
    Open("b.pas");
    Form->ActivatePage(0);
    Type("edited ");
    Form->ActivatePage(1);

    Form->OpenFileByName(Path("a.pas"));
    EXPECT_EQ(Form->PageCount(), 2);
    EXPECT_EQ(CurrentFrame, a);
    EXPECT_TRUE(a->HasChanged);
    EXPECT_EQ(a->Memo->TextLine(0), "edited unit A;");
}

TEST_F(TPagesTest, ThePathInAnotherCaseOpensASecondPageButOneRecentEntry)
{
    Open("Case.pas", "unit Case;\r\n");
    Open("case.pas", "unit lower;\r\n");
    EXPECT_EQ(Form->PageCount(), 2);
    EXPECT_EQ(Form->PageIndexOfFile(Path("case.pas")), 1);
    EXPECT_EQ(CurrentFrame->Memo->TextLine(0), "unit lower;");
    EXPECT_EQ(RecentFiles, QStringList{Path("Case.pas")});
}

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
        Asked.clear();
        Open("a.pas", original);
        Type("new ");
        Answers = {c.Answer};
        Form->ClosePageAction1Execute();
        EXPECT_EQ(Asked, QStringList{"\"a.pas\" wurde geändert. Speichern?"});
        EXPECT_EQ(Read(Path("a.pas")), c.OnDisk);
        EXPECT_EQ(Form->PageCount(), c.PagesLeft);
        if (c.PagesLeft > 0) {
            EXPECT_EQ(Form->StatusText(1), Changed);
            CurrentFrame->HasChanged = false;
            Form->ClosePageAction1Execute();
        }
        ASSERT_EQ(Form->PageCount(), 0);
    }
}

TEST_F(TPagesTest, AnUnchangedPageClosesWithoutAQuestion)
{
    Open("a.pas");
    Form->ClosePageAction1Execute();
    EXPECT_EQ(Form->PageCount(), 0);
    EXPECT_EQ(CurrentFrame, nullptr);
    EXPECT_TRUE(Asked.isEmpty());
    for (int panel = 0; panel < 4; ++panel)
        EXPECT_EQ(Form->StatusText(panel), QString()) << panel;
}

TEST_F(TPagesTest, YesOnAnUnnamedPageWhoseSaveAsIsCancelledKeepsIt)
{
    NewKind = 0;
    Form->NewAction1Execute();
    Type("unit New;");
    Answers = {QMessageBox::Yes};
    SaveAsOk = false;
    Form->ClosePageAction1Execute();
    EXPECT_EQ(Asked, QStringList{"\"Unbenannt\" wurde geändert. Speichern?"});
    EXPECT_EQ(SaveAsAsked.size(), 1);
    EXPECT_EQ(Form->PageCount(), 1);
    EXPECT_TRUE(CurrentFrame->HasChanged);
}

// Five changed pages with the third one active.
class TFivePagesTest : public TPagesTest {
protected:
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
        Form->CloseOtherPagesAction1Execute();
        EXPECT_EQ(Captions(), c.Left);
        EXPECT_EQ(Asked.size(), c.Questions);
        EXPECT_EQ(Asked.value(0), "\"p1.pas\" wurde geändert. Speichern?");
        EXPECT_EQ(CurrentFrame, Form->Frame(Form->GraphicTab1->TabIndex()));
        EXPECT_EQ(Form->PageControl1->currentWidget(), CurrentFrame);
        EXPECT_EQ(Read(Path("p1.pas")), "unit P;\r\n");
    }
}

TEST_F(TFivePagesTest, CloseAllPagesStopsAtTheFirstRefusal)
{
    using B = QMessageBox::StandardButton;
    Answers = {B::Yes, B::No, B::Cancel};
    Form->CloseAllPagesAction1Execute();
    EXPECT_EQ(Captions(), QStringList({"p3.pas", "p4.pas", "p5.pas"}));
    EXPECT_EQ(Asked.size(), 3);
    EXPECT_EQ(Read(Path("p1.pas")), "changed unit P;\r\n");
    EXPECT_EQ(Read(Path("p2.pas")), "unit P;\r\n");
    EXPECT_EQ(CurrentFrame, Form->Frame(Form->GraphicTab1->TabIndex()));
    EXPECT_EQ(Form->PageControl1->currentWidget(), CurrentFrame);

    Answers = {B::No, B::No, B::No};
    Form->CloseAllPagesAction1Execute();
    EXPECT_EQ(Form->PageCount(), 0);
    EXPECT_EQ(CurrentFrame, nullptr);
    EXPECT_EQ(Read(Path("p3.pas")), "unit P;\r\n");
}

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
        ASSERT_NE(CurrentFrame, nullptr);
        EXPECT_EQ(CurrentFrame->DisplayName().toStdString(), c.NowActive);
        EXPECT_EQ(CurrentFrame, Form->Frame(Form->GraphicTab1->TabIndex()));
    }
}

// A page that keeps the name of a file it could not read would let the next
// save replace that file with an empty text.
TEST_F(TPagesTest, AFailingReadLeavesNoPageWithThatName)
{
    QFile huge(Path("huge.pas"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(TEditList::MaxFileSize + 1)); // sparse: no disk used
    huge.close();
    const QByteArray damagedForm("\xFF\x0A\x00TFORM1\x00\x30\x10\x07\x00\x00\x54\x50", 17);
    Write("damaged.dfm", damagedForm);

    TEditFrame *good = Open("good.pas");
    const struct {
        const char *name;
        QString said; // how the message begins
    } reads[] = {
        {"huge.pas", "\"" + Path("huge.pas") + "\" ist größer als 1000000000 Bytes und kann nicht bearbeitet werden."},
        {"damaged.dfm", "Das Formular \"" + Path("damaged.dfm") + "\" ist ab Byte "},
    };
    for (const auto &r : reads) {
        SCOPED_TRACE(r.name);
        Errors.clear();
        Form->OpenFileByName(Path(r.name));
        EXPECT_EQ(Form->PageIndexOfFile(Path(r.name)), -1);
        EXPECT_EQ(Form->PageCount(), 1);
        EXPECT_EQ(CurrentFrame, good);
        EXPECT_EQ(Form->PageControl1->currentWidget(), good);
        ASSERT_EQ(Errors.size(), 1);
        EXPECT_TRUE(Errors[0].startsWith(r.said)) << Errors[0].toStdString();
        EXPECT_FALSE(RecentFiles.contains(Path(r.name)));
    }
    Form->SaveAllAction1Execute();
    EXPECT_EQ(Read(Path("damaged.dfm")), damagedForm);
    EXPECT_EQ(QFileInfo(Path("huge.pas")).size(), TEditList::MaxFileSize + 1);
}

TEST_F(TPagesTest, AFailingWriteKeepsThePageChangedAndOpen)
{
    // A folder in place of the file refuses the write even to root.
    Open("a.pas");
    Type("x");
    ASSERT_TRUE(QFile::remove(Path("a.pas")));
    ASSERT_TRUE(QDir(Dir.path()).mkdir("a.pas"));

    Form->SaveAction1Execute();
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].startsWith("\"" + Path("a.pas") + "\" kann nicht geschrieben werden: "))
        << Errors[0].toStdString();
    EXPECT_TRUE(CurrentFrame->HasChanged);
    EXPECT_EQ(Form->StatusText(1), Changed);

    Answers = {QMessageBox::Yes};
    Form->ClosePageAction1Execute();
    EXPECT_EQ(Errors.size(), 2);
    EXPECT_EQ(Form->PageCount(), 1);
    EXPECT_TRUE(QFileInfo(Path("a.pas")).isDir());
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList()); // no half-written copy

    Answers = {QMessageBox::No};
    Form->ClosePageAction1Execute();
    EXPECT_EQ(Form->PageCount(), 0);
}

// A page that took the name of a failed save as would send every later save
// to a place that cannot be written.
TEST_F(TPagesTest, AFailedSaveAsLeavesThePageAsItWas)
{
    Write("U.pas", "unit U;\r\n");
    QString error;
    ASSERT_TRUE(Form->TreeView1->LoadProject(Write("P.dpr", "program P;\r\nuses U in 'U.pas';\r\n"), error));
    struct Case {
        const char *What;
        std::function<void()> Open;
        QString Caption;
    } cases[] = {
        {"an unnamed page", [this] { NewKind = 0; Form->NewAction1Execute(); }, "Unbenannt1.pas"},
        {"a unit of the project", [this] { Form->OpenFileByName(Path("U.pas")); }, "U.pas"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        c.Open();
        const QString name = CurrentFrame->FileName;
        const QStringList recent = RecentFiles;
        Type("changed ");
        Errors.clear();
        SaveAsAnswer = {Path("missing/n.txt"), 6};
        Form->SaveAsAction1Execute();
        EXPECT_EQ(Errors.size(), 1);
        EXPECT_FALSE(QFileInfo::exists(Path("missing")));
        EXPECT_EQ(CurrentFrame->FileName, name);
        EXPECT_TRUE(CurrentFrame->HasChanged);
        EXPECT_EQ(CurrentFrame->Memo->FormatType(), ftPas);
        EXPECT_EQ(Form->GraphicTab1->TabCaption(Form->PageIndexOfFrame(CurrentFrame)), c.Caption);
        EXPECT_EQ(Form->StatusText(3), name);
        EXPECT_EQ(RecentFiles, recent);
        EXPECT_NE(FindNodeByFile(Form->TreeView1, Path("U.pas")), nullptr);
        EXPECT_EQ(FindNodeByFile(Form->TreeView1, Path("missing/n.txt")), nullptr);
    }
    // The unit's next save still goes to its own file.
    Form->SaveAction1Execute();
    EXPECT_EQ(Read(Path("U.pas")), "changed unit U;\r\n");
}

TEST_F(TPagesTest, OpeningAMissingUnitNamesItInsteadOfDoingNothing)
{
    QString error;
    ASSERT_TRUE(Form->TreeView1->LoadProject(Write("P.dpr", "program P;\r\nuses Gone in 'Gone.pas';\r\n"), error));
    QTreeWidgetItem *gone = ProjectNode(Form->TreeView1)->child(0);
    Form->TreeView1->setCurrentItem(gone);
    Form->Action("OpenFileAction1")->trigger();
    EXPECT_EQ(Errors, QStringList{"Die Datei " + Path("Gone.pas") + " wurde nicht gefunden."});
    EXPECT_EQ(Form->PageCount(), 0);
    EXPECT_TRUE(NodeFileMissing(gone));
}

TEST_F(TPagesTest, ADoubleClickOnTheStatusBarTogglesReadOnly)
{
    QStatusBar *bar = Form->statusBar();
    const auto doubleClick = [bar] { QTest::mouseDClick(bar->findChild<QLabel *>("StatusPanel3"), Qt::LeftButton); };
    doubleClick(); // no page: nothing to toggle
    Open("a.pas");
    const bool before = CurrentFrame->Memo->ReadOnly();
    for (const bool readOnly : {!before, before}) {
        doubleClick();
        EXPECT_EQ(CurrentFrame->Memo->ReadOnly(), readOnly);
        EXPECT_EQ(Form->Action("ReadOnlyAction1")->isChecked(), readOnly);
        EXPECT_EQ(Form->StatusText(2), readOnly ? "Nur Lesen" : "Einfügen");
    }
}

TEST_F(TPagesTest, LineNumbersFollowTheViewCommandOnEveryPage)
{
    Open("a.pas");
    Open("b.pas");
    QAction *command = Form->Action("LineNumbersAction1");
    ASSERT_TRUE(Form->findChild<QMenu *>("View1")->actions().contains(command));
    EXPECT_EQ(command->text(), "Zeilennummern");
    for (const bool shown : {true, false, true}) {
        command->trigger();
        EXPECT_EQ(ShowLineNumbers, shown);
        EXPECT_EQ(command->isChecked(), shown);
        for (int i = 0; i < Form->PageCount(); ++i)
            EXPECT_EQ(Form->Frame(i)->Memo->ShowLineNumbers(), shown) << i;
    }
    NewKind = 3;
    Form->NewAction1Execute();
    EXPECT_TRUE(CurrentFrame->Memo->ShowLineNumbers());
    ShowLineNumbers = false;
}
