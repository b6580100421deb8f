// The find list: its markup, its sideways extent, the opening of a hit by a
// double-click, find in files from the main window's command, and the states
// of the search commands.
#include "FindList.h"
#include "GraphicTab.h"
#include "JxFindInFiles.h"
#include "JxReplace.h"
#include "PagesFixture.h"
#include "ProjectNodes.h"
#include "ProjectTree.h"
#include "TaggedText.h"
#include "XDockPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <unistd.h>

namespace {

TEST(TaggedText, MeasuresAndRestoresAsTheMarkupSays)
{
    // TTextWidths measures strings in each style of one font; the markup tests below compare
    // against it.
    TTextWidths widths(QFont(QStringLiteral("Liberation Sans"), 10));
    // With no painter, DrawTaggedText only measures and returns the right edge of text begun at x
    // 10.
    const auto right = [&](const char *text) { return DrawTaggedText(nullptr, widths, 10, 0, QString::fromUtf8(text)); };
    const auto width = [&](const char *text, int style) { return int(10 + widths.Width(QString::fromUtf8(text), style)); };
    // An empty text still ends at 15, so 5 is added after the text: 10 + 0 + 5.
    EXPECT_EQ(right(""), 15);
    // "<<" stands for a single literal "<".
    EXPECT_EQ(right("a<<b"), width("a<b", 0) + 5);
    // Tag names are read regardless of case: <b> makes "c" bold, and only "c" is measured bold.
    EXPECT_EQ(right("a<b>c</b>"), int(10 + widths.Width(u"a", 0) + widths.Width(u"c", tsBold)) + 5);
    EXPECT_EQ(right("a<B"), width("a", 0) + 5) << "a tag without its end takes the rest";
    EXPECT_EQ(right("a  b"), width("a  b", 0) + 5) << "runs of spaces keep their width";
    // A trailing space does not widen the entry, while leading and inner spaces do.
    EXPECT_EQ(right("a "), width("a", 0) + 5) << "a space at the end reaches no further";
    EXPECT_EQ(right(" a"), width(" a", 0) + 5);
    // An unknown tag takes no width and drops out of the text.
    EXPECT_EQ(right("<unknown>x"), width("x", 0) + 5);
    EXPECT_EQ(TagColor(QStringLiteral("TEAL")), QColor(0, 128, 128));
    // A number is read with red in its lowest byte: 65280, which is 0xFF00, gives green 255, and
    // x1 gives red 1.
    EXPECT_EQ(TagColor(QStringLiteral("65280")), QColor(0, 255, 0));
    EXPECT_EQ(TagColor(QStringLiteral("x1")), QColor(1, 0, 0));

    QImage image(200, 20, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setFont(widths.Font());
    // Drawing must leave the painter's pen and font as they were before the markup changed them.
    DrawTaggedText(&painter, widths, 0, 0, u"<C=RED>x</C><B>y");
    EXPECT_EQ(painter.pen().color(), QColor(Qt::black));
    EXPECT_FALSE(painter.font().bold());
    DrawTaggedText(&painter, widths, 0, 0, u"<c=red><c=blue>x");
    EXPECT_EQ(painter.pen().color(), QColor(Qt::red)) << "the colour before the last C= tag";
}

// Drawn words end where they were measured: the painter lays a word out
// as a whole, where kerning pairs such as "Ta" and "AV" would draw it
// narrower than its characters' advances and open a gap after it.
TEST(TaggedText, WordsAreDrawnAsWideAsTheyAreMeasured)
{
    TTextWidths widths(QFont(QStringLiteral("Liberation Sans"), 10));
    const QString words = QStringLiteral("HandlesTarget(Target: AVATAR Wave LTA");
    for (int style : {0, tsBold, tsItalic, tsBold | tsItalic}) {
        SCOPED_TRACE(style);
        // Checked for every style within 0.01, since the font's own advance of the whole string is
        // what the painter draws.
        EXPECT_NEAR(QFontMetricsF(widths.StyledFont(style)).horizontalAdvance(words), widths.Width(words, style), 0.01);
    }
}

// Dark pixels of the list's first row.
int Ink(const QStringList &lines)
{
    // A fresh list 600 pixels wide, with its extent set, so that the first entry is laid out as
    // the list shows it.
    TFindList list;
    list.resize(600, 80);
    list.Append(lines);
    list.UpdateFindListExtent();
    list.show();
    // Lets the list show and paint before its viewport is grabbed.
    QApplication::processEvents();
    const QImage image = list.viewport()->grab().toImage();
    int ink = 0;
    // Counts pixels darker than mid-grey in the first 19 pixel rows.
    for (int y = 0; y < 19; ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    }
    return ink;
}

TEST(FindList, ShowsTheMarkedHitInBold)
{
    // An entry is the file, the line from 0, the column from 1 and the marked text, separated by
    // tabs.
    const int plain = Ink({QStringLiteral("/a.pas\t0\t1\tMMMM WWWW")});
    const int marked = Ink({QStringLiteral("/a.pas\t0\t1\t<B>MMMM</B> WWWW")});
    EXPECT_GT(plain, 0);
    // Bold must add at least a twentieth more ink than the plain rendering.
    EXPECT_GT(marked, plain + plain / 20);
}

TEST(FindList, ScrollsSidewaysToItsWidestEntry)
{
    TFindList list;
    list.resize(200, 100);
    list.show();
    EXPECT_EQ(list.Extent(), 0);
    const QString wide = QStringLiteral("/src/a.pas\t9\t1\t<B>x</B>") + QString(300, u'w');
    list.Append({QStringLiteral("/a\t0\t1\t<B>x</B>"), wide, QStringLiteral("/b\t0\t1\tshort")});
    list.UpdateFindListExtent();
    // The extent is the right edge of the widest entry, here the one with 300 w's.
    EXPECT_EQ(list.Extent(), list.EntryRight(wide));
    TTextWidths widths(list.font());
    EXPECT_EQ(list.MarkedTextLeft(wide), 2 + int(widths.Width(u"/src/a.pas (10: 1): ", 0)) + 2)
        << "the prefix shows the line from 1";
    EXPECT_GT(list.Extent(), list.MarkedTextLeft(wide) + 1000);
    QApplication::processEvents();
    // Once shown, the horizontal scroll bar reaches exactly the part of the extent that lies past
    // the viewport.
    EXPECT_EQ(list.horizontalScrollBar()->maximum(), list.Extent() - list.viewport()->width());
    list.Clear();
    EXPECT_EQ(list.Extent(), 0);
    EXPECT_EQ(list.Count(), 0);
}

class FindListWindowTest : public TPagesTest {
protected:
    // Puts LINES in the find list and double-clicks the entry at ROW.
    void DoubleClick(const QStringList &lines, int row, const QString &searchText)
    {
        // Sets the find-in-files search text that the window holds while the hit opens.
        Form->SearchSettings.FindInFiles.Text = searchText;
        Form->FindList->Clear();
        Form->FindList->Append(lines);
        Form->show();
        // The form must show and lay out before visualRect gives the entry's place on screen.
        QApplication::processEvents();
        const QRect rect = Form->FindList->visualRect(Form->FindList->model()->index(row, 0));
        // A double-click arrives as press, release, double-click, release.
        QTest::mouseClick(Form->FindList->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(Form->FindList->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseRelease(Form->FindList->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // The find-in-files dialog searches "tag" in the folder's *.pas files.
    void AnswerFindInFilesWithTag()
    {
        // Dialogs.Exec stands in for running the dialog, so its fields are filled and it is
        // accepted without user input.
        Form->Dialogs.Exec = [this](QDialog &dialog) {
            auto &form = dynamic_cast<TFindInFilesForm &>(dialog);
            form.show();
            form.ComboBox1->setEditText(QStringLiteral("tag"));
            form.RadioButton2->setChecked(true);
            form.ComboBox2->setEditText(QStringLiteral("*.pas"));
            form.ComboBox3->setEditText(Dir.path());
            form.accept();
            // After accept, result is Accepted, which the window takes as the go-ahead to search.
            return form.result();
        };
    }
    std::string Selection() const
    {
        const TFormatEdit *memo = Form->CurrentFrame->Editor;
        // Gives the selection as "line:column-line:column", from 0, so a failed comparison prints
        // both ends.
        return std::to_string(memo->BlockStart().Y) + ":" + std::to_string(memo->BlockStart().X) + "-" +
               std::to_string(memo->BlockEnd().Y) + ":" + std::to_string(memo->BlockEnd().X);
    }
};

TEST_F(FindListWindowTest, ADoubleClickOpensTheFileWithTheHitSelected)
{
    const QString file = Write(QStringLiteral("a.pas"), "unit A;\r\n  if a<b then Tag;\r\n");
    DoubleClick({file + QStringLiteral("\t1\t15\t  if a<<b then <B>Tag</B>;")}, 0, QStringLiteral("Tag"));
    ASSERT_NE(Form->CurrentFrame, nullptr);
    EXPECT_EQ(Form->CurrentFrame->FileName, file);
    EXPECT_EQ(Selection(), "1:14-1:17");
    EXPECT_FALSE(Form->CurrentFrame->IsProject);
    EXPECT_FALSE(Form->CurrentFrame->HasChanged());

    // Again: the page that shows the file is activated, not opened twice.
    Form->NewActionExecute();
    DoubleClick({file + QStringLiteral("\t0\t1\t<B>unit</B> A;")}, 0, QStringLiteral("unit"));
    EXPECT_EQ(Form->PageCount(), 1);
    EXPECT_EQ(Selection(), "0:0-0:4");
}

// A hit outside the view lands in its middle, in a page opened for it and
// in one already open; a hit in view leaves the view where it is.
TEST_F(FindListWindowTest, AnOpenedHitShowsInTheMiddleOfTheView)
{
    QByteArray text;
    // 300 numbered lines, enough for every hit below to start out of view.
    for (int i = 0; i < 300; ++i)
        text += "line " + QByteArray::number(i) + "\r\n";
    const QString file = Write(QStringLiteral("long.pas"), text);
    // Each hit marks "line" at column 1, so its selection is line:0 to line:4.
    const auto hit = [&](int line) { return file + QStringLiteral("\t%1\t1\t<B>line</B> %1").arg(line); };
    struct TCase {
        const char *what;
        int line;
        bool centred; // else the view stays where it was
    } const cases[] = {
        {"a page opened for the hit", 250, true},
        {"the open page, above the view", 20, true},
        {"in view", 23, false},
        {"below the view", 120, true},
    };
    int top = -1;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.what);
        DoubleClick({hit(c.line)}, 0, QStringLiteral("line"));
        ASSERT_NE(Form->CurrentFrame, nullptr);
        const TFormatEdit *memo = Form->CurrentFrame->Editor;
        // More than four visible lines make the centre distinguishable from the top.
        ASSERT_GT(memo->ShowItems(), 4);
        EXPECT_EQ(Selection(), std::to_string(c.line) + ":0-" + std::to_string(c.line) + ":4");
        // Centred means the hit sits (ShowItems - 1) / 2 lines below the top line; with 21 lines
        // shown, that is 10.
        if (c.centred)
            EXPECT_EQ(memo->SelPoint().Y - memo->TopIndex(), (memo->ShowItems() - 1) / 2);
        else
            EXPECT_EQ(memo->TopIndex(), top);
        // Kept so that the next case can check whether the view stayed put.
        top = memo->TopIndex();
    }
    // Every hit in the file reused the one page.
    EXPECT_EQ(Form->PageCount(), 1);
}

// After a search the line above the list tells its hits and files, and
// the panel is high enough for eight entries below it and a scroll bar.
TEST_F(FindListWindowTest, FindInFilesTellsItsCountsAboveEightRows)
{
    // a.pas has one very wide line, which brings up the horizontal scroll bar, and 2 hits; b.pas
    // below adds 18, for 20 hits in 2 files.
    Write(QStringLiteral("a.pas"), QByteArray("Tag ") + QByteArray(400, 'w') + "\r\nTag\r\n");
    QByteArray many;
    for (int i = 0; i < 18; ++i)
        many += "x Tag\r\n";
    Write(QStringLiteral("b.pas"), many);
    AnswerFindInFilesWithTag();
    Form->show();
    Form->FindInFilesActionExecute();
    QApplication::processEvents();
    const auto *summary = Form->findChild<QLabel *>(QStringLiteral("FindSummaryLabel"));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->text(), QStringLiteral("20 Treffer in 2 Dateien"));
    EXPECT_TRUE(summary->isVisible());
    EXPECT_LT(summary->mapTo(Form.get(), QPoint()).y(), Form->FindList->mapTo(Form.get(), QPoint()).y())
        << "the first line of the panel";
    EXPECT_TRUE(Form->FindList->horizontalScrollBar()->isVisible());
    // The viewport must hold at least eight entries even with the scroll bar showing.
    EXPECT_GE(Form->FindList->viewport()->height(), 8 * Form->FindList->ItemHeight());

    Form->Action(QStringLiteral("DeleteFindListAction1"))->trigger();
    EXPECT_FALSE(summary->isVisible()) << "an emptied list tells nothing";
    // A second search changes only the search text, so it finds nothing, yet the summary shows
    // again with zero counts.
    Form->Dialogs.Exec = [](QDialog &dialog) {
        auto &form = dynamic_cast<TFindInFilesForm &>(dialog);
        form.show();
        form.ComboBox1->setEditText(QStringLiteral("nowhere"));
        form.accept();
        return form.result();
    };
    Form->FindInFilesActionExecute();
    EXPECT_EQ(summary->text(), QStringLiteral("0 Treffer in 0 Dateien"));
    EXPECT_TRUE(summary->isVisible());
}

TEST_F(FindListWindowTest, ProjectHitsOpenThroughTheTree)
{
    Write(QStringLiteral("U.pas"), "unit U;\r\nprocedure Run;\r\n");
    QString error;
    ASSERT_TRUE(Form->ProjectTree->LoadProject(
        Write(QStringLiteral("P.dpr"), "program P;\r\nuses U in 'U.pas';\r\nbegin Run; end.\r\n"), error));
    // The unit named in the project's uses clause is the first child of the project node.
    QTreeWidgetItem *unit = ProjectNode(Form->ProjectTree)->child(0);
    // The path as the search wrote it may differ in case.
    DoubleClick({Path(QStringLiteral("u.PAS")) + QStringLiteral("\t1\t11\tprocedure <B>Run</B>;")}, 0,
                QStringLiteral("Run"));
    ASSERT_NE(Form->CurrentFrame, nullptr);
    // The opened page is the one the unit's tree node refers to, so the hit went through the tree
    // and not through a plain open.
    EXPECT_EQ(NodeData(unit)->EditFrame, Form->CurrentFrame);
    EXPECT_EQ(Form->ProjectTree->currentItem(), unit);
    EXPECT_TRUE(Form->CurrentFrame->IsProject);
    EXPECT_EQ(Selection(), "1:10-1:13");

    DoubleClick({Path(QStringLiteral("P.dpr")) + QStringLiteral("\t2\t7\tbegin <B>Run</B>; end.")}, 0,
                QStringLiteral("Run"));
    EXPECT_EQ(Form->CurrentFrame->FileName, Path(QStringLiteral("P.dpr")));
    EXPECT_EQ(Form->ProjectTree->currentItem(), ProjectNode(Form->ProjectTree));
    EXPECT_EQ(Selection(), "2:6-2:9");
}

TEST_F(FindListWindowTest, AHitInADeletedFileLeavesAnEmptyPageNamedAfterIt)
{
    DoubleClick({Path(QStringLiteral("gone.pas")) + QStringLiteral("\t0\t1\t<B>x</B>")}, 0, QStringLiteral("x"));
    ASSERT_NE(Form->CurrentFrame, nullptr);
    EXPECT_EQ(Form->Tabs->TabStrings(), QStringList(QStringLiteral("gone.pas")));
    // The page has no file name, so a later save cannot write an empty file back in place of the
    // deleted one.
    EXPECT_TRUE(Form->CurrentFrame->FileName.isEmpty()) << "a save must not bring the file back empty";
    EXPECT_TRUE(Form->CurrentFrame->Editor->IsTextEmpty());
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(FindListWindowTest, FindInFilesFillsTheListAndNamesSkippedFiles)
{
    Write(QStringLiteral("b.pas"), "Tag x Tag\r\n");
    Write(QStringLiteral("a.pas"), "no\r\nTag\r\n");
    // m.pas links to a file that cannot be read as text, so the search must skip it and report it.
    ASSERT_EQ(symlink("/proc/self/mem", Path(QStringLiteral("m.pas")).toLocal8Bit().constData()), 0);
    // Hidden first, so the check below shows that a search brings the panel back.
    Form->FindPanel->SetDockShowing(false);
    AnswerFindInFilesWithTag();
    Form->FindInFilesActionExecute();
    // Two hits in one line give two entries, each marking its own occurrence; a.pas comes before
    // b.pas, although b.pas was written first.
    EXPECT_EQ(Form->FindList->Lines(),
              QStringList({Path(QStringLiteral("a.pas")) + QStringLiteral("\t1\t1\t<B>Tag</B>"),
                           Path(QStringLiteral("b.pas")) + QStringLiteral("\t0\t1\t<B>Tag</B> x Tag"),
                           Path(QStringLiteral("b.pas")) + QStringLiteral("\t0\t7\tTag x <B>Tag</B>")}));
    EXPECT_TRUE(Form->FindPanel->DockShowing());
    EXPECT_GT(Form->FindList->Extent(), 0);
    ASSERT_EQ(Errors.size(), 1);
    // One error counts the unread files and names each of them.
    EXPECT_TRUE(Errors.first().startsWith(QStringLiteral("1 Dateien konnten nicht gelesen werden")));
    EXPECT_TRUE(Errors.first().contains(Path(QStringLiteral("m.pas"))));
    EXPECT_TRUE(Form->Action(QStringLiteral("DeleteFindListAction1"))->isEnabled());
    Form->Action(QStringLiteral("DeleteFindListAction1"))->trigger();
    EXPECT_EQ(Form->FindList->Count(), 0);
    EXPECT_FALSE(Form->Action(QStringLiteral("DeleteFindListAction1"))->isEnabled());
}

TEST_F(FindListWindowTest, ProjectSearchReadsTheProjectAndItsUnitsFromDisk)
{
    Write(QStringLiteral("U.pas"), "unit U;\r\nprocedure Run;\r\n");
    QString error;
    ASSERT_TRUE(Form->ProjectTree->LoadProject(
        Write(QStringLiteral("P.dpr"), "program P;\r\nuses U in 'U.pas', Gone in 'Gone.pas';\r\nbegin Run; end.\r\n"),
        error));
    Form->OpenFileByName(Path(QStringLiteral("U.pas")));
    Form->CurrentFrame->Editor->InsertText(QStringLiteral("Run "), 0); // unsaved: not searched
    Form->Dialogs.Exec = [](QDialog &dialog) {
        auto &form = dynamic_cast<TFindInFilesForm &>(dialog);
        form.show();
        form.RadioButton1->setChecked(true);
        form.accept();
        return form.result();
    };
    Form->CurrentFrame->Editor->SelectBlock({0, 0}, {3, 0});
    Form->FindInFilesActionExecute();
    EXPECT_EQ(Form->SearchSettings.FindInFiles.Text, QStringLiteral("Run")) << "the selection is the search text";
    EXPECT_EQ(Form->FindList->Lines(),
              QStringList({Path(QStringLiteral("P.dpr")) + QStringLiteral("\t2\t7\tbegin <B>Run</B>; end."),
                           Path(QStringLiteral("U.pas")) + QStringLiteral("\t1\t11\tprocedure <B>Run</B>;")}));
}

TEST_F(FindListWindowTest, FindFindAgainAndReplaceWorkOnTheActivePage)
{
    Open(QStringLiteral("a.pas"), "ab x AB x ab\r\n");
    TFormatEdit *memo = Form->CurrentFrame->Editor;
    memo->SelectBlock({0, 0}, {2, 0});
    Form->Dialogs.Exec = [](QDialog &dialog) {
        dialog.show();
        dialog.accept();
        return dialog.result();
    };
    // Find starts after the selected "ab" and matches regardless of case, so the first hit is AB
    // at 0:5-0:7.
    Form->FindActionExecute();
    EXPECT_EQ(Form->SearchSettings.FindText, QStringLiteral("ab")) << "the selection is the search text";
    EXPECT_EQ(Selection(), "0:5-0:7");
    Form->Action(QStringLiteral("FindContinueAction1"))->trigger();
    EXPECT_EQ(Selection(), "0:10-0:12");
    Form->Action(QStringLiteral("FindContinueAction1"))->trigger();
    // Once no hit is left, an information message ends the search, and the selection stays where
    // it was.
    EXPECT_EQ(Infos, QStringList(QStringLiteral("Suche beendet."))) << "an information, not an error";
    EXPECT_TRUE(Errors.isEmpty());

    // Replace with a selection works in it and asks before each hit.
    Form->SearchSettings.ReplaceText = QStringLiteral("Q");
    // The selection covers columns 0 to 9, so the final "ab" lies outside it.
    memo->SelectBlock({0, 0}, {9, 0});
    Form->Dialogs.Exec = [](QDialog &dialog) {
        auto &form = dynamic_cast<TReplaceForm &>(dialog);
        form.show();
        // With a selection present, the dialog must open with RadioButton4 checked.
        EXPECT_TRUE(form.RadioButton4->isChecked());
        form.ComboBox1->setEditText(QStringLiteral("ab"));
        form.ComboBox2->setEditText(QStringLiteral("Q"));
        form.CheckBox3->setChecked(true);
        form.Button2->click();
        return form.result();
    };
    // One Yes for each hit in the selection; Asked must end with exactly these two questions.
    Answers = {QMessageBox::Yes, QMessageBox::Yes};
    Form->ReplaceActionExecute();
    // Both ab and AB inside the selection became Q; the ab after column 9 stays.
    EXPECT_EQ(memo->TextLine(0), QStringLiteral("Q x Q x ab"));
    EXPECT_EQ(Asked.size(), 2);
    EXPECT_EQ(Infos.last(), QStringLiteral("2 Vorkommen ersetzt."));
    EXPECT_TRUE(Form->CurrentFrame->HasChanged());
}

TEST_F(FindListWindowTest, SearchCommandStates)
{
    struct TSituation {
        const char *what;
        std::function<void()> setUp;
        std::initializer_list<const char *> enabled;
    } const situations[] = {
        {"no page", [] {}, {"FindInFilesAction1", "FindListAction1"}},
        {"a page with text", [this] { Open(QStringLiteral("a.pas")); },
         {"FindAction1", "FindContinueAction1", "ReplaceAction1", "FindInFilesAction1", "FindListAction1"}},
        {"a read-only page",
         [this] {
             Open(QStringLiteral("a.pas"));
             Form->ReadOnlyActionExecute();
         },
         {"FindAction1", "FindContinueAction1", "FindInFilesAction1", "FindListAction1"}},
        {"an empty page", [this] { Form->NewPage(QStringLiteral("x")); }, {"FindInFilesAction1", "FindListAction1"}},
        {"a filled find list", [this] { Form->FindList->Append({QStringLiteral("/a\t0\t1\t<B>x</B>")}); },
         {"FindInFilesAction1", "FindListAction1", "DeleteFindListAction1"}},
        {"a filled find list hidden",
         [this] {
             Form->FindList->Append({QStringLiteral("/a\t0\t1\t<B>x</B>")});
             // Triggering the action toggles the panel, which each situation shows first, so here
             // it is hidden.
             Form->Action(QStringLiteral("FindListAction1"))->trigger();
         },
         {"FindInFilesAction1", "FindListAction1"}},
    };
    const char *commands[] = {"FindAction1", "FindContinueAction1", "ReplaceAction1", "FindInFilesAction1",
                              "DeleteFindListAction1", "FindListAction1"};
    for (const TSituation &situation : situations) {
        SCOPED_TRACE(situation.what);
        // Each situation starts from no pages, an empty list and a showing panel, so that earlier
        // ones leave no trace.
        Form->CloseAllActionExecute();
        Form->FindList->Clear();
        Form->FindPanel->SetDockShowing(true);
        situation.setUp();
        // Action states are refreshed on demand; without this call they would still reflect the
        // previous situation.
        Form->UpdateActions();
        const std::set<std::string> enabled(situation.enabled.begin(), situation.enabled.end());
        for (const char *name : commands)
            EXPECT_EQ(Form->Action(QLatin1String(name))->isEnabled(), enabled.count(name) == 1) << name;
        // The find-list command stays checked exactly while the panel shows.
        EXPECT_EQ(Form->Action(QStringLiteral("FindListAction1"))->isChecked(), Form->FindPanel->DockShowing());
    }
}

} // namespace
