// The main window's commands for the dual view and the popup views: the tab
// menu's entries by their rules, the files each view gets, and the close
// question that covers the changed popup views.
#include "JxDual.h"
#include "JxPopup.h"
#include "PagesFixture.h"
#include "ViewSide.h"

#include <QAction>
#include <QCloseEvent>
#include <QPointer>

namespace {

// Looks a command up by its object name.
QAction *Command(TMainForm &form, const char *name)
{
    return form.Action(QLatin1String(name));
}

TEST_F(TPagesTest, TabMenuOffersTheViewEntriesByTheirRules)
{
    // The "&" in the name checks that the entry's text doubles it, so the name shows literally and
    // not as a shortcut marker.
    const QString left = Write(QStringLiteral("R&D.pas"), "unit L;\r\n");
    enum TPage { NoPage, NewPage, FilePage };
    const struct {
        const char *what;
        TPage page;
        QString left;
        bool pageEntries; // choosing the left file, the popup
        // The right-file entry shows only while a left file is chosen and still exists.
        bool rightVisible;
    } cases[] = {
        {"no page", NoPage, QString(), false, false},
        {"a page never saved", NewPage, QString(), false, false},
        {"a page with its file", FilePage, QString(), true, false},
        {"a left file chosen", FilePage, left, true, true},
        {"the left file deleted since", FilePage, Path(QStringLiteral("gone.pas")), true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no pages, then sets the left file and the page it names.
        Form->CloseAllActionExecute();
        Form->LeftDualFileName = c.left;
        if (c.page == NewPage)
            Form->NewPage(QStringLiteral("Unbenannt1.pas"));
        else if (c.page == FilePage)
            Open(QStringLiteral("b.pas"));
        // The entries are updated as the tab menu opens.
        Form->TabMenuPopup();
        EXPECT_EQ(Command(*Form, "LeftDualFileAction1")->isEnabled(), c.pageEntries);
        EXPECT_EQ(Command(*Form, "PopupFileAction1")->isEnabled(), c.pageEntries);
        EXPECT_EQ(Command(*Form, "RightDualFileAction1")->isVisible(), c.rightVisible);
        EXPECT_EQ(Command(*Form, "RightDualFileAction1")->text(),
                  QStringLiteral("Dual-Anzeige mit ") + QFileInfo(c.left).fileName().replace("&", "&&"));
        // The dual view itself is enabled in every case, with or without a page.
        EXPECT_TRUE(Command(*Form, "DualViewAction1")->isEnabled());
    }
}

TEST_F(TPagesTest, TheDualViewShowsTheTwoChosenFiles)
{
    QStringList shown;
    // The Exec hook stands in for the modal run: it records both editors' joined text and rejects.
    Form->Dialogs.Exec = [&shown](QDialog &dialog) {
        auto &dual = dynamic_cast<TDualForm &>(dialog);
        shown << dual.LeftEditor->Text() + dual.RightEditor->Text();
        return int(QDialog::Rejected);
    };
    Form->Action(QStringLiteral("DualViewAction1"))->trigger();
    // With no files chosen, the two editors' joined text is "\r\n\r\n".
    EXPECT_EQ(shown, QStringList(QStringLiteral("\r\n\r\n"))) << "opened empty";

    Open(QStringLiteral("a.pas"), "unit A;\r\n");
    Form->Action(QStringLiteral("LeftDualFileAction1"))->trigger();
    Open(QStringLiteral("b.txt"), "b\r\n");
    // Choosing the right file opens the dual view at once, so shown holds two entries: one from
    // the empty view and this one.
    Form->Action(QStringLiteral("RightDualFileAction1"))->trigger();
    EXPECT_EQ(Form->LeftDualFileName, Path(QStringLiteral("a.pas")));
    EXPECT_EQ(Form->RightDualFileName, Path(QStringLiteral("b.txt")));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.last(), QStringLiteral("unit A;\r\nb\r\n"));

    ASSERT_TRUE(QFile::remove(Path(QStringLiteral("a.pas"))));
    // With the left file deleted, choosing the right file opens no view and shown stays at two.
    Form->Action(QStringLiteral("RightDualFileAction1"))->trigger();
    EXPECT_EQ(shown.size(), 2) << "a left file gone since shows nothing";
}

TEST_F(TPagesTest, APopupShowsTheActivePagesFileUntilItCloses)
{
    Form->Action(QStringLiteral("PopupFileAction1"))->trigger();
    EXPECT_TRUE(Form->PopupForms.isEmpty()) << "no page, no popup";

    Open(QStringLiteral("a.pas"), "unit A;\r\n");
    Form->Action(QStringLiteral("PopupFileAction1"))->trigger();
    Form->Action(QStringLiteral("PopupFileAction1"))->trigger();
    ASSERT_EQ(Form->PopupForms.size(), 2);
    // A QPointer becomes null once the popup is deleted, which the check after closing relies on.
    QPointer<TPopupForm> popup = Form->PopupForms.first();
    EXPECT_EQ(popup->FileName(), Path(QStringLiteral("a.pas")));
    EXPECT_EQ(popup->Editor->Text(), QStringLiteral("unit A;\r\n"));
    EXPECT_TRUE(popup->isVisible());

    popup->close();
    // Closing schedules deletion; flushing deferred deletes makes it happen before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(popup);
    // A closed popup is dropped from PopupForms; the other one stays.
    EXPECT_EQ(Form->PopupForms.size(), 1);
}

// Each view's own Yes/No question could not stop the program from closing;
// the close question asks for every changed view and Cancel keeps it running.
TEST_F(TPagesTest, ClosingTheProgramAsksAboutEachChangedPopup)
{
    const struct {
        const char *what;
        QMessageBox::StandardButton answer;
        bool closes;
        QByteArray onDisk;
    } cases[] = {
        {"Ja saves", QMessageBox::Yes, true, "x unit A;\r\n"},
        {"Nein discards", QMessageBox::No, true, "unit A;\r\n"},
        {"Abbrechen keeps running", QMessageBox::Cancel, false, "unit A;\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs again for each case, giving a fresh window, folder and answers.
        SetUp();
        Open(QStringLiteral("a.pas"), "unit A;\r\n");
        Form->Action(QStringLiteral("PopupFileAction1"))->trigger();
        Form->Action(QStringLiteral("PopupFileAction1"))->trigger();
        QPointer<TPopupForm> changed = Form->PopupForms.last();
        QPointer<TPopupForm> unchanged = Form->PopupForms.first();
        // By the "Ja saves" case, "x " lands at the start of the text, so saving writes "x unit
        // A;\r\n".
        changed->Editor->SetSelText(QStringLiteral("x "));
        // The popup's own question goes to the same answer queue, so a second question would show
        // up in Asked.
        changed->Dialogs.AskYesNo = [this](const QString &text) { return Answer(text); };
        Answers = {c.answer};

        // close() returns whether the window accepted closing; Cancel keeps it and all its views
        // open.
        EXPECT_EQ(Form->close(), c.closes);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Asked, QStringList(QStringLiteral("\"a.pas\" wurde geändert. Speichern?")))
            << "one question, the view's own is not asked again";
        EXPECT_EQ(Read(Path(QStringLiteral("a.pas"))), c.onDisk);
        EXPECT_EQ(!changed, c.closes);
        // The unchanged popup closes or stays together with the changed one.
        EXPECT_EQ(!unchanged, c.closes);
        EXPECT_EQ(Form->PageCount(), c.closes ? 0 : 1) << "the pages close only when the views may";
        Asked.clear();
    }
}

TEST_F(TPagesTest, AFailedSaveOfAPopupKeepsTheProgramRunning)
{
    Open(QStringLiteral("a.pas"), "unit A;\r\n");
    Form->Action(QStringLiteral("PopupFileAction1"))->trigger();
    TPopupForm *popup = Form->PopupForms.first();
    popup->Editor->SetSelText(QStringLiteral("x "));
    ASSERT_TRUE(QFile::remove(Path(QStringLiteral("a.pas"))));
    // A folder under the file's name makes saving to it fail.
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("a.pas")));
    popup->Dialogs.ShowError = [this](const QString &text) { Errors << text; };
    Answers = {QMessageBox::Yes};
    // The failed save shows one error, keeps the window and the popup open, and leaves the popup
    // changed.
    EXPECT_FALSE(Form->close());
    EXPECT_EQ(Errors.size(), 1);
    EXPECT_EQ(Form->PopupForms.size(), 1);
    EXPECT_TRUE(popup->Changed());
}

} // namespace
