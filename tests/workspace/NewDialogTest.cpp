// The "Neu" dialog: Ok only with a chosen kind, a double-click as Ok, and the
// writable page that a chosen kind gives.
#include "PagesFixture.h"

#include "JxNew.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Shows the dialog, lets ACT work on it, and closes it if ACT did not.
// Returns the kind the main window would get (-1 for none).
int RunNewDialog(const std::function<void(TNewForm &)> &act, bool *okEnabled = nullptr)
{
    TFormContext context;
    TNewForm form(context);
    QTimer::singleShot(0, [&] {
        act(form);
        if (okEnabled)
            *okEnabled = form.OkButton->isEnabled();
        if (form.isVisible())
            form.reject();
    });
    return form.exec() == QDialog::Accepted ? form.SelectedKind() : -1;
}

QPoint Centre(TNewForm &form, int row)
{
    return form.ListView1->visualItemRect(form.ListView1->item(row)).center();
}

// The events of a real double-click: press, release, double-click, release.
// QTest's double-click never makes an item view report a double-click.
void DoubleClick(QWidget *widget, const QPoint &at)
{
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

TEST(NewDialog, OkOnlyWithAChosenKind)
{
    struct Case {
        const char *What;
        std::function<void(TNewForm &)> Act;
        bool OkEnabled;
        int Kind;
    } cases[] = {
        {"nothing chosen, Enter", [](TNewForm &f) { QTest::keyClick(&f, Qt::Key_Return); }, false, -1},
        {"nothing chosen, Ok", [](TNewForm &f) { f.OkButton->click(); }, false, -1},
        {"a click on the text kind, Ok",
         [](TNewForm &f) {
             QTest::mouseClick(f.ListView1->viewport(), Qt::LeftButton, {}, Centre(f, 3));
             f.OkButton->click();
         },
         true, 3},
        {"chosen, then unchosen",
         [](TNewForm &f) {
             f.ListView1->setCurrentRow(1);
             f.ListView1->clearSelection();
             f.OkButton->click();
         },
         false, -1},
        {"a double-click on the form kind",
         [](TNewForm &f) { DoubleClick(f.ListView1->viewport(), Centre(f, 2)); }, true, 2},
        {"chosen, then Abbruch",
         [](TNewForm &f) {
             f.ListView1->setCurrentRow(0);
             f.CancelButton->click();
         },
         true, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        bool okEnabled = !c.OkEnabled;
        EXPECT_EQ(RunNewDialog(c.Act, &okEnabled), c.Kind);
        EXPECT_EQ(okEnabled, c.OkEnabled);
    }
}

TEST(NewDialog, ListsTheFourKindsWithNothingChosen)
{
    TFormContext context;
    TNewForm form(context);
    EXPECT_EQ(form.windowTitle(), "Neu");
    ASSERT_EQ(form.ListView1->count(), 4);
    EXPECT_EQ(form.ListView1->item(0)->text(), "Pas-Datei");
    EXPECT_EQ(form.ListView1->item(3)->text(), "Txt-Datei");
    EXPECT_EQ(form.SelectedKind(), -1);
    EXPECT_FALSE(form.OkButton->isEnabled());
}

// An empty page that refuses typing helps nobody: new pages are writable
// even where opened files start read-only.
TEST_F(TPagesTest, ANewPageIsWritableWhereOpenedFilesAreReadOnly)
{
    Form->Settings.ReadOnlyLoad = true;
    NewKind = 0;
    Form->NewActionExecute();
    EXPECT_FALSE(Form->CurrentFrame->Editor->ReadOnly());
    EXPECT_EQ(Form->StatusText(2), "Einfügen");
    Key(QLatin1Char('x'));
    EXPECT_EQ(Form->CurrentFrame->Editor->TextLine(0), "x");

    Open("a.pas");
    EXPECT_TRUE(Form->CurrentFrame->Editor->ReadOnly());
    EXPECT_EQ(Form->StatusText(2), "Nur Lesen");
    Form->Settings.ReadOnlyLoad = false;
}

} // namespace
