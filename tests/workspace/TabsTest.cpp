// The main window's side of the tab strip: each tab's width, icons and
// markers, its hint, dragging its file out, the page list, and the keys that
// switch and close pages.
#include "PagesFixture.h"

#include "FileIcons.h"
#include "GraphicTab.h"
#include "LanguageManager.h"
#include "PopupControl.h"
#include "ProjectTree.h"

#include <QDrag>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// Side of the square every tab icon fills; the expected widths add one of these per icon, and the
// icon crops below cut squares of this size.
constexpr int IconSize = 16;
// Every tab is painted into this rectangle; with height 22 and icon size 16, an icon centred
// vertically starts at row (22 - 16) / 2 = 3.
const QRect TabRect(0, 0, 160, 22);

// Tab INDEX as the main window draws it on white.
QImage DrawTab(TMainForm &form, int index)
{
    // Same format and white background as DrawIcon, so a tab's icon and the icon drawn alone
    // compare equal pixel for pixel.
    QImage image(TabRect.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Calls the strip's draw handler directly, with the strip as sender, so no paint event or
    // visible window is needed.
    form.Tabs->OnDrawTab(form.Tabs, painter, TabRect, index);
    return image;
}

// ICON drawn alone on white, as big as a tab's icon.
QImage DrawIcon(const QIcon &icon)
{
    // Painted at the size and on the background used for a tab, so a matching image means the same
    // icon stands in the tab.
    QImage image(IconSize, IconSize, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    icon.paint(&painter, QRect(0, 0, IconSize, IconSize));
    return image;
}

// Cuts the icon square whose left edge is at column X out of a drawn tab; at x = 0 that is the
// rectangle (0, 3, 16, 16).
QImage IconAt(const QImage &tab, int x)
{
    return tab.copy(x, (TabRect.height() - IconSize) / 2, IconSize, IconSize);
}

// The measure handler writes its result through the out parameter; it starts at 0, so a handler
// that leaves it untouched gives 0.
int MeasuredWidth(TMainForm &form, int index)
{
    int width = 0;
    form.Tabs->OnMeasureTab(form.Tabs, index, width);
    return width;
}

class TTabsTest : public TPagesTest {
protected:
    // A project whose one unit is U.pas.
    void OpenProject()
    {
        // Written first, so the unit named in the uses clause exists on disk when the project
        // loads.
        Write("U.pas", "unit U;\r\n");
        QString error;
        // On failure ERROR holds the reason; an ASSERT in a void helper ends only the helper, and
        // the calling test goes on.
        ASSERT_TRUE(Form->ProjectTree->LoadProject(Write("P.dpr", "program P;\r\nuses U in 'U.pas';\r\n"), error));
    }
};

TEST_F(TTabsTest, WidthMakesRoomForTheIconTheReadOnlyMarkerAndTheChangeMark)
{
    Open("a.pas");
    // The expected caption width is taken from a bold copy of the strip's font, which the measure
    // handler has to match.
    QFont bold = Form->Tabs->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    struct Case {
        const char *What;
        bool ReadOnly;
        bool Changed;
        QString Text;
        int Icons;
    } cases[] = {
        {"writable", false, false, "a.pas", 1},
        {"read-only", true, false, "a.pas", 2},
        {"changed", false, true, "a.pas*", 1},
        {"changed and read-only", true, true, "a.pas*", 2},
    };
    // Each case sets both flags on the same page, so no state carries over. Expected width is the
    // caption's advance plus 16 per icon: read-only "a.pas" gives advance("a.pas") + 32, while a
    // change adds "*" to the text, not an icon.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        Form->CurrentFrame->Editor->SetReadOnly(c.ReadOnly);
        Form->CurrentFrame->Editor->Document().SetModified(c.Changed);
        EXPECT_EQ(MeasuredWidth(*Form, 0), metrics.horizontalAdvance(c.Text) + c.Icons * IconSize);
    }
}

TEST_F(TTabsTest, IconsComeFromTheSetOfTheirPageAndTheMarkerFromTheProjectSet)
{
    OpenProject();
    Form->OpenFileByName(Path("U.pas"));
    // Case 0 relies on the opened unit being counted as part of the loaded project.
    ASSERT_TRUE(Form->CurrentFrame->IsProject);
    Open("other.pas");
    Open("form.dfm", "object F: TF\r\nend\r\n");
    // NewKind chooses the kind of unnamed page the New command makes: by the case table, 3 gives
    // the .txt page at index 3 and 0 the .pas page at index 4.
    NewKind = 3;
    Form->NewActionExecute();
    NewKind = 0;
    Form->NewActionExecute();
    TEditFrame *readOnly = Open("ro.txt");
    readOnly->Editor->SetReadOnly(true);
    struct Case {
        int Page;
        TIconSet Set;
        TFileIcon Icon;
        bool Marker;
    } cases[] = {
        {0, TIconSet::Project, fiUnit, false}, // U.pas, part of the project
        {1, TIconSet::Other, fiUnit, false},   // other.pas
        {2, TIconSet::Other, fiForm, false},   // form.dfm
        {3, TIconSet::Other, fiOther, false},  // Unbenannt1.txt: the caption decides
        {4, TIconSet::Other, fiUnit, false},   // Unbenannt1.pas
        {5, TIconSet::Other, fiOther, true},   // ro.txt
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Form->Tabs->TabCaption(c.Page).toStdString());
        const QImage tab = DrawTab(*Form, c.Page);
        // The icon from the other set must differ, so the check proves which set was used and not
        // only which icon.
        const TIconSet otherSet = c.Set == TIconSet::Project ? TIconSet::Other : TIconSet::Project;
        EXPECT_EQ(IconAt(tab, 0), DrawIcon(FileIcon(c.Set, c.Icon)));
        EXPECT_NE(IconAt(tab, 0), DrawIcon(FileIcon(otherSet, c.Icon)));
        // TabRect.right() is 159, so the marker square at the right edge starts at column 160 - 16
        // = 144.
        const QImage right = IconAt(tab, TabRect.right() + 1 - IconSize);
        // Comparing the equality with c.Marker also requires that tabs without the read-only flag
        // do not show the marker there.
        EXPECT_EQ(right == DrawIcon(FileIcon(TIconSet::Project, fiReadOnly)), c.Marker);
    }
}

TEST_F(TTabsTest, HintIsTheFileOrTheCaptionOfAnUnnamedPage)
{
    Open("a.pas");
    NewKind = 0;
    Form->NewActionExecute();
    const struct {
        int Index;
        QString Hint;
    } cases[] = {{0, Path("a.pas")}, {1, "Unbenannt1.pas"}, {2, QString()}};
    for (const auto &c : cases)
        EXPECT_EQ(Form->Tabs->OnTabHint(Form->Tabs, c.Index), c.Hint) << c.Index;
}

TEST_F(TTabsTest, OnlyAnExistingFileIsDraggedOut)
{
    Open("a.pas");
    Open("gone.pas");
    // Removed after opening, so the page keeps its file name while the file no longer exists.
    ASSERT_TRUE(QFile::remove(Path("gone.pas")));
    NewKind = 0;
    Form->NewActionExecute();
    const struct {
        int Index;
        bool Dragged;
    } cases[] = {{0, true}, {1, false}, {2, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(Form->Tabs->TabCaption(c.Index).toStdString());
        QList<QUrl> urls;
        Qt::DropActions actions;
        // The drag runs its own loop; a look at it from inside, then it is
        // called off as Escape would.
        QTimer::singleShot(0, [&] {
            if (auto *drag = Form->Tabs->findChild<QDrag *>()) {
                urls = drag->mimeData()->urls();
                actions = drag->supportedActions();
                QDrag::cancel();
            }
        });
        EXPECT_EQ(Form->Tabs->OnDragOutTab(Form->Tabs, c.Index), c.Dragged);
        QApplication::processEvents();
        // Flushes deferred deletion of the finished drag, so findChild in the next case cannot
        // pick up this one.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the finished drag
        // A started drag carries exactly one local-file URL and offers copying only; with no drag
        // both recorded values stay empty.
        EXPECT_EQ(urls, c.Dragged ? QList<QUrl>{QUrl::fromLocalFile(Path("a.pas"))} : QList<QUrl>{});
        EXPECT_EQ(actions, c.Dragged ? Qt::CopyAction : Qt::DropActions());
    }
}

TEST_F(TTabsTest, PageListOffersEveryPageAndActivatesTheChosenOne)
{
    // Shown at a fixed size, so the page list popup has a real window to open over.
    Form->resize(1000, 700);
    Form->show();
    Form->ShowPageList();
    EXPECT_FALSE(Form->PageList()->Showing()) << "no pages, no list";
    for (const char *name : {"one.pas", "two.pas", "three.pas"})
        Open(name);
    // Page 0 is made active first, so choosing item 2 below is a real change of page.
    Form->ActivatePage(0);
    Form->ShowPageList();
    EXPECT_TRUE(Form->PageList()->Showing());
    EXPECT_EQ(Form->PageList()->Items(), QStringList({"one.pas", "two.pas", "three.pas"}));
    EXPECT_EQ(Form->PageList()->ItemHeight(), 19);
    Form->PageList()->SetItemIndex(2);
    // The change handler is called directly after the index is set, as a choice in the list would
    // trigger it.
    Form->PageList()->OnChange(Form->PageList());
    Form->PageList()->Hide();
    EXPECT_EQ(Form->Tabs->TabIndex(), 2);
    EXPECT_EQ(Form->CurrentFrame->DisplayName(), "three.pas");
}

// Text 1114 means Paste in English; the mode has a text of its own.
TEST_F(TTabsTest, TheModePanelSaysInsertInEnglish)
{
    TLanguageManager languages;
    // A writable page; the mode panel is expected to read Insert both in StatusText(2) and in the
    // label named StatusPanel3.
    Open("a.pas")->Editor->SetReadOnly(false);
    Form->UpdateStatusBar();
    EXPECT_EQ(Form->StatusText(2), "Insert");
    EXPECT_EQ(Form->findChild<QLabel *>("StatusPanel3")->text(), "Insert");
}

TEST_F(TTabsTest, KeysSwitchAndClosePages)
{
    for (const char *name : {"one.pas", "two.pas", "three.pas"})
        Open(name);
    Form->show();
    // Key clicks go to QApplication::focusWidget(), which is only set once the window is active.
    QApplication::setActiveWindow(Form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    // Sends each key to whatever widget holds focus, so the window's shortcuts handle it as they
    // would a user's keys.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    struct Step {
        const char *Keys;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        QStringList Pages;
        const char *Active;
    } steps[] = {
        {"Ctrl+Tab wraps to the first", Qt::Key_Tab, Qt::ControlModifier, {"one.pas", "two.pas", "three.pas"},
         "one.pas"},
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, {"one.pas", "two.pas", "three.pas"}, "two.pas"},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier,
         {"one.pas", "two.pas", "three.pas"}, "one.pas"},
        {"Ctrl+Shift+Tab wraps to the last", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier,
         {"one.pas", "two.pas", "three.pas"}, "three.pas"},
        {"Ctrl+W", Qt::Key_W, Qt::ControlModifier, {"one.pas", "two.pas"}, "two.pas"},
        {"Ctrl+F4", Qt::Key_F4, Qt::ControlModifier, {"one.pas"}, "one.pas"},
    };
    // Steps run in order from the state the previous one left. three.pas is active after opening,
    // so the first Ctrl+Tab wraps to one.pas; later Ctrl+W closes three.pas, leaving two.pas, and
    // Ctrl+F4 closes two.pas, leaving one.pas.
    for (const Step &s : steps) {
        SCOPED_TRACE(s.Keys);
        press(s.Key, s.Modifiers);
        EXPECT_EQ(Captions(), s.Pages);
        ASSERT_NE(Form->CurrentFrame, nullptr);
        EXPECT_EQ(Form->CurrentFrame->DisplayName(), s.Active);
    }
    // A changed page asks first; Cancel keeps it.
    Type("x");
    // One queued answer for the fixture's question hook, taken by the question that closing the
    // changed page raises.
    Answers = {QMessageBox::Cancel};
    press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(Asked.size(), 1);
    // Cancel leaves the last page open, and it was asked about exactly once.
    EXPECT_EQ(Form->PageCount(), 1);
}

} // namespace
