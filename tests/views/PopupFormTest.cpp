// The popup view: one file in a stay-on-top tool window, its caption with the
// changed mark, drops, the menu's commands and its own close question.
#include "JxPopup.h"
#include "ViewSide.h"
#include "ViewsFixture.h"

#include <QAction>
#include <QPointer>
#include <QStatusBar>

namespace {

// Builds popups the way the main window does, on top of the views fixture, so every question a
// popup asks is answered from the test's queue and logged instead of opening a real box.
class TPopupTest : public TViewsTest {
protected:
    // A popup on a new file NAME, as the main window makes one.
    TPopupForm *Popup(const QString &Name, const QByteArray &Bytes = "unit A;\r\n")
    {
        auto *popup = new TPopupForm(Form->ViewHost(), Form.get());
        // The dialogs are scripted before the file is opened, so any question raised while opening
        // already goes to the test's queue.
        Script(popup->Dialogs);
        // Write puts the file in the test directory and returns its path, the same path that Path
        // gives for that name, which panel 2 later shows.
        popup->OpenEditorFile(popup->Editor, Write(Name, Bytes));
        popup->show();
        return popup;
    }

    // Tests append "*" to the name to expect the changed mark, as in "a.pas*".
    static QString Caption(const char *Name) { return QStringLiteral("Popup-Anzeige - ") + QLatin1String(Name); }
};

TEST_F(TPopupTest, TheCaptionNamesTheFileAndMarksOnlyItsOwnChanges)
{
    TPopupForm *a = Popup(QStringLiteral("a.pas"));
    TPopupForm *b = Popup(QStringLiteral("b.txt"));
    EXPECT_TRUE(a->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(a->windowType(), Qt::Tool);
    EXPECT_EQ(a->windowTitle(), Caption("a.pas"));
    // Panel 0 is the caret as line:column and starts at 1:1, panel 1 is the insert or read-only
    // mode, and panel 2 is the full path.
    EXPECT_EQ(a->PanelText(0), QStringLiteral("1:1"));
    EXPECT_EQ(a->PanelText(1), QStringLiteral("Einfügen"));
    EXPECT_EQ(a->PanelText(2), Path(QStringLiteral("a.pas")));
    // The format comes from the extension: .pas gives ftPas and .txt gives ftTxt.
    EXPECT_EQ(a->Editor->FormatType(), ftPas);
    EXPECT_EQ(b->Editor->FormatType(), ftTxt);

    // Typing "x" at 1:1 moves the caret to 1:2 and marks only a; b keeps its plain caption, so
    // each popup tracks its own changes.
    Key(*a->Editor, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("x"));
    EXPECT_EQ(a->windowTitle(), Caption("a.pas*"));
    EXPECT_EQ(a->PanelText(0), QStringLiteral("1:2"));
    EXPECT_EQ(b->windowTitle(), Caption("b.txt"));
    // Undo brings the text back to what is on disk, so the mark clears: the caption follows the
    // modified state, not whether a key was ever typed.
    Key(*a->Editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(a->windowTitle(), Caption("a.pas")) << "undone back to the file";

    a->Side1->Readonly->trigger();
    EXPECT_EQ(a->PanelText(1), QStringLiteral("Nur Lesen"));
}

TEST_F(TPopupTest, FindWithoutAHitEndsWithAnInformation)
{
    TPopupForm *popup = Popup(QStringLiteral("a.pas"), "x needle\r\n");
    AnswerFind(QStringLiteral("needle"), [](TFindForm &form) { form.RadioButton1->setChecked(true); });
    popup->Side1->Find->trigger();
    // In "x needle", 'x' is at 0 and the space at 1, so the hit selects from offset 2.
    EXPECT_EQ(popup->Editor->SelStart(), 2);
    EXPECT_TRUE(Infos.isEmpty());
    // The second search starts after the first hit, finds nothing more, and reports an information
    // rather than an error.
    popup->Side1->Find->trigger();
    EXPECT_EQ(Infos, QStringList(QStringLiteral("Suche beendet.")));
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(TPopupTest, ADroppedFileReplacesTheShownOne)
{
    TPopupForm *popup = Popup(QStringLiteral("a.pas"));
    // Inserting text makes the file changed, so replacing it by a drop must ask first.
    popup->Editor->SetSelText(QStringLiteral("typed "));
    const QString b = Write(QStringLiteral("b.htm"), "<p>\r\n");

    // No answer is queued, so the question is declined and a.pas stays shown with its mark.
    DropFiles(*popup, {b}, Over(*popup, *popup->Editor));
    EXPECT_EQ(Asked, QStringList(QStringLiteral("Datei wurde geändert! Neue Datei öffnen?")));
    EXPECT_EQ(popup->windowTitle(), Caption("a.pas*"));

    // The status bar lies outside the editor, so this drop raises no second question.
    DropFiles(*popup, {b}, Over(*popup, *popup->StatusBar1));
    EXPECT_EQ(Asked.size(), 1) << "a drop beside the editor is passed over";

    Answers = {QMessageBox::Yes};
    DropFiles(*popup, {b}, Over(*popup, *popup->Editor));
    EXPECT_EQ(popup->windowTitle(), Caption("b.htm"));
    // The .htm extension selects ftWeb.
    EXPECT_EQ(popup->Editor->FormatType(), ftWeb);
    EXPECT_EQ(popup->PanelText(2), b);
}

TEST_F(TPopupTest, OpenAndSaveFromTheMenu)
{
    TPopupForm *popup = Popup(QStringLiteral("a.pas"));
    // The change makes Open ask first; with no answer queued it is declined before the file dialog
    // is ever shown.
    popup->Editor->SetSelText(QStringLiteral("new "));
    OpenFileAnswer = Write(QStringLiteral("o.txt"), "o\r\n");
    popup->Side1->Open->trigger();
    EXPECT_EQ(OpenDialogs, 0) << "declining the question ends the command";

    SaveAnswer = Path(QStringLiteral("copy.txt"));
    // Save on this file starts save-as from its current path; the editor text goes to the new file
    // while a.pas on disk stays untouched, and caption and format follow the new .txt name.
    popup->Side1->Save->trigger();
    EXPECT_EQ(SaveAsStarts, QStringList(Path(QStringLiteral("a.pas"))));
    EXPECT_EQ(Read(SaveAnswer), QByteArray("new unit A;\r\n"));
    EXPECT_EQ(Read(Path(QStringLiteral("a.pas"))), QByteArray("unit A;\r\n"));
    EXPECT_EQ(popup->windowTitle(), Caption("copy.txt"));
    EXPECT_EQ(popup->Editor->FormatType(), ftTxt);

    // After the save the popup is unchanged, so Open asks nothing (Asked stays at 1) and loads
    // o.txt directly.
    popup->Side1->Open->trigger();
    EXPECT_EQ(popup->windowTitle(), Caption("o.txt"));
    EXPECT_EQ(popup->Editor->Text(), QStringLiteral("o\r\n"));
    EXPECT_EQ(Asked.size(), 1);
}

TEST_F(TPopupTest, ClosingAChangedViewAsksFirst)
{
    // QPointer turns null once the popup is deleted, which lets the test see it free itself.
    QPointer<TPopupForm> popup = Popup(QStringLiteral("a.pas"));
    popup->Editor->SetSelText(QStringLiteral("x"));
    // With no Yes queued the close is declined and the popup stays open.
    popup->close();
    EXPECT_EQ(Asked, QStringList(QStringLiteral("Datei wurde geändert! Wirklich schließen?")));
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());

    Answers = {QMessageBox::Yes};
    popup->close();
    // The popup is deleted through a deferred delete, so those posted events must be processed
    // before the QPointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(popup) << "a closed view frees itself";
    // Closing with Yes discards the change; nothing is written to a.pas.
    EXPECT_EQ(Read(Path(QStringLiteral("a.pas"))), QByteArray("unit A;\r\n"));
}

} // namespace
