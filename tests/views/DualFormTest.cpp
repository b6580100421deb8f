// The dual view: two files side by side, scrolling in step, loading by the
// pages' rules, a find position per side, drops, the close question and the
// language of the context menus (the popup view's share its items).
#include "JxDual.h"
#include "JxPopup.h"
#include "LanguageManager.h"
#include "ViewSide.h"
#include "ViewsFixture.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>

namespace {

// Fixture with a TDualForm built on the main form's view host and shown. Its Dialogs go to the
// base fixture's Script, and the tests then check Asked, Errors and Infos, and set Answers.
class TDualTest : public TViewsTest {
protected:
    void SetUp() override
    {
        TViewsTest::SetUp();
        Dual = std::make_unique<TDualForm>(Form->ViewHost());
        Script(Dual->Dialogs);
        Dual->show();
    }

    // Dual is released before the base teardown, since it was built from Form's view host.
    void TearDown() override
    {
        Dual.reset();
        TViewsTest::TearDown();
    }

    // Writes left.txt and right.txt in the fixture's folder and loads one into each editor.
    void OpenBoth(const QByteArray &Left, const QByteArray &Right)
    {
        Dual->OpenEditorFile(Dual->LeftEditor, Write(QStringLiteral("left.txt"), Left));
        Dual->OpenEditorFile(Dual->RightEditor, Write(QStringLiteral("right.txt"), Right));
    }

    // Synch1 and Synch2 drive one switch: Synch2 shows as checked after Synch1 fires. The
    // assertion stops any test that needs synchronised scrolling.
    void SetSynch()
    {
        Dual->Synch1->trigger();
        ASSERT_TRUE(Dual->Synchronised());
    }

    std::unique_ptr<TDualForm> Dual;
};

struct TScroll {
    const char *what;
    std::function<void(TDualForm &)> scroll;
    bool leftMoves; // else the right editor was scrolled
};

TEST_F(TDualTest, ScrollingMovesTheOtherEditorOnlyWhileSynchronised)
{
    OpenBoth(Lines("left", 300), Lines("right", 300));
    Dual->LeftEditor->verticalScrollBar()->setValue(40);
    EXPECT_EQ(Dual->RightEditor->TopIndex(), 0) << "not synchronised";

    SetSynch();
    EXPECT_TRUE(Dual->Synch2->isChecked()) << "both menus show the one switch";
    // Switching on puts both editors at the top.
    EXPECT_EQ(Dual->LeftEditor->TopIndex(), 0) << "switching starts both at the top";
    // Wheel deltas are multiples of 120, one notch each; Ctrl+End and PageUp scroll by keys.
    const TScroll cases[] = {
        {"left scroll bar", [](TDualForm &d) { d.LeftEditor->verticalScrollBar()->setValue(50); }, true},
        {"right wheel", [](TDualForm &d) { Wheel(*d.RightEditor, -240); }, false},
        {"left keys", [](TDualForm &d) { Key(*d.LeftEditor, Qt::Key_End, Qt::ControlModifier); }, true},
        {"left wheel up", [](TDualForm &d) { Wheel(*d.LeftEditor, 360); }, true},
        {"right keys", [](TDualForm &d) { Key(*d.RightEditor, Qt::Key_PageUp); }, false},
    };
    // previous starts at that top line. Each case must move the scrolled editor off the last
    // position and bring the other editor to the same TopIndex.
    int previous = 0;
    for (const TScroll &c : cases) {
        SCOPED_TRACE(c.what);
        c.scroll(*Dual);
        const TFormatEdit *moved = c.leftMoves ? Dual->LeftEditor : Dual->RightEditor;
        const TFormatEdit *follower = c.leftMoves ? Dual->RightEditor : Dual->LeftEditor;
        EXPECT_NE(moved->TopIndex(), previous);
        EXPECT_EQ(follower->TopIndex(), moved->TopIndex());
        previous = moved->TopIndex();
    }

    // Switching off from the other menu. The expected 9 is three notches of three lines counted
    // from 0, and the right editor stays at 0.
    Dual->Synch2->trigger();
    EXPECT_FALSE(Dual->Synch1->isChecked());
    Wheel(*Dual->LeftEditor, -360);
    EXPECT_EQ(Dual->LeftEditor->TopIndex(), 9);
    EXPECT_EQ(Dual->RightEditor->TopIndex(), 0);
}

TEST_F(TDualTest, FilesOfDifferentLengthsScrollAsFarAsEachCan)
{
    OpenBoth(Lines("long", 400), Lines("short", 60));
    SetSynch();
    // The short file's largest TopIndex, the furthest it can follow.
    const int shortEnd = Dual->RightEditor->verticalScrollBar()->maximum();
    ASSERT_GT(shortEnd, 5) << "the short file must not fit the window";

    // The long side reaches 300 while the short side stops at its own maximum.
    Dual->LeftEditor->verticalScrollBar()->setValue(300);
    EXPECT_EQ(Dual->LeftEditor->TopIndex(), 300) << "the other editor's end does not hold the scrolled one back";
    EXPECT_EQ(Dual->RightEditor->TopIndex(), shortEnd);

    Dual->RightEditor->verticalScrollBar()->setValue(3);
    EXPECT_EQ(Dual->LeftEditor->TopIndex(), 3);

    // One notch down is three lines, so from 3 the right editor follows to 6.
    Wheel(*Dual->LeftEditor, -120);
    EXPECT_EQ(Dual->RightEditor->TopIndex(), 6);

    // Scrolling sideways takes the other editor to this one's line, not sideways.
    Dual->LeftEditor->verticalScrollBar()->setValue(300);
    // A horizontal scroll on the right makes the left follow to the right's top line, shortEnd
    // here. The left's horizontal position stays at 0.
    Dual->RightEditor->horizontalScrollBar()->setValue(4);
    EXPECT_EQ(Dual->LeftEditor->TopIndex(), shortEnd);
    EXPECT_EQ(Dual->LeftEditor->LeftIndex(), 0);
    EXPECT_EQ(Dual->RightEditor->LeftIndex(), 4);
}

TEST_F(TDualTest, FilesLoadByTheirExtensionAsInThePages)
{
    // binaryForm is a binary form stream that the expected text below renders as "object Form1:
    // TForm1" with its Caption.
    QByteArray binaryForm = "TPF0";
    binaryForm += "\x06TForm1\x05" "Form1\x07" "Caption\x06\x05" "Hallo";
    binaryForm += QByteArray(2, '\0');
    // resource holds 12 header bytes; the loop appends binaryForm's size as four little-endian
    // bytes before the stream.
    QByteArray resource("\xFF\x0A\x00TFORM1\x00\x30\x10", 12);
    for (int i = 0; i < 4; ++i)
        resource += char((binaryForm.size() >> (8 * i)) & 0xFF);
    // The extension decides the format type whatever its case (".FMX", ".HTML"). A binary .dfm is
    // shown as text, and a name without an extension loads as plain text.
    const struct {
        const char *name;
        QByteArray bytes;
        TFormatType type;
        const char *text;
    } cases[] = {
        {"unit.pas", "unit U;\r\n", ftPas, "unit U;\r\n"},
        {"Form1.dfm", resource + binaryForm, ftPas, "object Form1: TForm1\r\n  Caption = 'Hallo'\r\nend\r\n"},
        {"Form2.FMX", "object F: TF\r\nend\r\n", ftPas, "object F: TF\r\nend\r\n"},
        {"prog.dpr", "program P;\r\n", ftPas, "program P;\r\n"},
        {"page.HTML", "<p>\r\n", ftWeb, "<p>\r\n"},
        {"P.dproj", "<Project/>\r\n", ftWeb, "<Project/>\r\n"},
        {"notes.txt", "unit U;\r\n", ftTxt, "unit U;\r\n"},
        {"Makefile", "all:\r\n", ftTxt, "all:\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Write(QLatin1String(c.name), c.bytes);
        // Each file is opened in both editors, so both sides must apply the same rules.
        for (TFormatEdit *memo : {Dual->LeftEditor, Dual->RightEditor}) {
            Dual->OpenEditorFile(memo, path);
            EXPECT_EQ(memo->FormatType(), c.type);
            EXPECT_EQ(memo->Text(), QLatin1String(c.text));
        }
        // Panel 0 shows the left path and panel 6 the right path. Neither carries the trailing "*"
        // that follows an edit.
        EXPECT_EQ(Dual->PanelText(0), path) << "loading is no change";
        EXPECT_EQ(Dual->PanelText(6), path);
    }

    // A missing file is passed over; a damaged form is named and changes nothing.
    const QString shown = Dual->Side1->FileName();
    // shown is the Makefile from the last round. The missing path raises no error and the bad form
    // exactly one, and the left editor keeps the Makefile's type and text.
    Dual->OpenEditorFile(Dual->LeftEditor, Path(QStringLiteral("missing.pas")));
    Dual->OpenEditorFile(Dual->LeftEditor, Write(QStringLiteral("bad.dfm"), QByteArray("\xFF\x0A\x00TFORM1\x00\x30\x10\x07\x00\x00\x54\x50", 17)));
    EXPECT_EQ(Errors.size(), 1);
    EXPECT_EQ(Dual->Side1->FileName(), shown);
    EXPECT_EQ(Dual->LeftEditor->FormatType(), ftTxt);
    EXPECT_EQ(Dual->LeftEditor->Text(), QStringLiteral("all:\r\n"));
}

struct TFindCase {
    const char *what;
    bool matchCase, wholeWords, backward;
    int caret;
    int found; // SelStart of the hit
};

TEST_F(TDualTest, EachSideFindsFromItsOwnPosition)
{
    // Left offsets: "needle" at 2, "Needle" at 11, "needle" at 20; right offsets: 0 and 9. The
    // search ignores case here, so the second find lands on 11.
    OpenBoth("a needle b Needle c needle\r\n", "needle x needle\r\n");
    AnswerFind(QStringLiteral("needle"), [](TFindForm &form) { form.RadioButton1->setChecked(true); });
    Dual->Side1->Find->trigger();
    EXPECT_EQ(Dual->LeftEditor->SelStart(), 2);
    EXPECT_EQ(Dual->LeftEditor->SelLength(), 6);
    Dual->Side1->Find->trigger();
    EXPECT_EQ(Dual->LeftEditor->SelStart(), 11);

    // Side2 searches from the right editor's own caret.
    Dual->Side2->Find->trigger();
    EXPECT_EQ(Dual->RightEditor->SelStart(), 0) << "the right side starts from its own caret";
    EXPECT_EQ(Dual->LeftEditor->SelStart(), 11) << "and leaves the left one where it was";

    // F3 in an editor repeats the search there: the left goes on to 20 and the right to 9. A third
    // F3 on the left finds nothing, keeps the selection and gives the one "Suche beendet."
    // message.
    Key(*Dual->LeftEditor, Qt::Key_F3);
    EXPECT_EQ(Dual->LeftEditor->SelStart(), 20);
    Key(*Dual->RightEditor, Qt::Key_F3);
    EXPECT_EQ(Dual->RightEditor->SelStart(), 9);
    Key(*Dual->LeftEditor, Qt::Key_F3);
    EXPECT_EQ(Dual->LeftEditor->SelStart(), 20);
    EXPECT_EQ(Infos, QStringList(QStringLiteral("Suche beendet.")));
}

TEST_F(TDualTest, FindHonoursTheDialogsOptions)
{
    // Right offsets: "Needle" 0, "needles" 7, "needle" 15, "x" 22, so caret 23 is the line end.
    // Match case skips 0 and finds "needle" inside "needles" at 7; whole words skips that too,
    // giving 15. Backward from 14 with whole words passes "needles" and, ignoring case, stops at
    // 0.
    OpenBoth("x\r\n", "Needle needles needle x\r\n");
    const TFindCase cases[] = {
        {"any case", false, false, false, 0, 0},
        {"match case", true, false, false, 0, 7},
        {"match case, whole words", true, true, false, 0, 15},
        {"backward from the end", false, false, true, 23, 15},
        {"backward, whole words", false, true, true, 14, 0},
    };
    for (const TFindCase &c : cases) {
        SCOPED_TRACE(c.what);
        // The caret is set with an empty selection so each search starts at c.caret.
        Dual->RightEditor->SetSelStart(c.caret);
        Dual->RightEditor->SetSelLength(0);
        AnswerFind(QStringLiteral("needle"), [&c](TFindForm &form) {
            form.CheckBox1->setChecked(c.matchCase);
            form.CheckBox2->setChecked(c.wholeWords);
            (c.backward ? form.RadioButton2 : form.RadioButton1)->setChecked(true);
        });
        Dual->Side2->Find->trigger();
        EXPECT_EQ(Dual->RightEditor->SelStart(), c.found);
        EXPECT_EQ(Dual->RightEditor->SelLength(), 6);
    }
    // Every case finds a hit, so no end-of-search message is shown.
    EXPECT_TRUE(Infos.isEmpty());
}

TEST_F(TDualTest, DroppedFilesGoToTheEditorUnderThePointer)
{
    OpenBoth(Lines("a", 100), Lines("b", 100));
    const QString c = Write(QStringLiteral("c.pas"), "unit C;\r\n");
    // Typing on the left marks that side changed, so a drop there asks first. The first drop is
    // declined and changes nothing.
    Dual->LeftEditor->SetSelText(QStringLiteral("typed "));
    Dual->RightEditor->verticalScrollBar()->setValue(10);

    DropFiles(*Dual, {c}, Over(*Dual, *Dual->LeftEditor));
    EXPECT_EQ(Asked, QStringList(QString::fromUtf8("Linke Datei wurde geändert! Neue Datei öffnen?")));
    EXPECT_EQ(Dual->Side1->FileName(), Path(QStringLiteral("left.txt")));
    EXPECT_EQ(Dual->RightEditor->TopIndex(), 10) << "a declined file changes nothing";

    // Accepting loads c.pas as Pascal and also puts the right editor back at the top.
    Answers = {QMessageBox::Yes};
    DropFiles(*Dual, {c}, Over(*Dual, *Dual->LeftEditor));
    EXPECT_EQ(Dual->Side1->FileName(), c);
    EXPECT_EQ(Dual->LeftEditor->FormatType(), ftPas);
    EXPECT_EQ(Dual->RightEditor->TopIndex(), 0);

    // Over the status bar nothing is read, but both editors go to the top.
    Dual->RightEditor->verticalScrollBar()->setValue(10);
    // Dropping over the status bar reads nothing but still moves both editors to the top.
    DropFiles(*Dual, {Path(QStringLiteral("left.txt"))}, Over(*Dual, *Dual->StatusBar1));
    EXPECT_EQ(Dual->Side1->FileName(), c);
    EXPECT_EQ(Dual->Side2->FileName(), Path(QStringLiteral("right.txt")));
    EXPECT_EQ(Dual->RightEditor->TopIndex(), 0);

    // Missing files and folders are passed over; the files after them still arrive.
    const QString e = Write(QStringLiteral("e.htm"), "<b>\r\n");
    // A missing file and a folder are skipped without an error. e.htm then loads on the right
    // without a question, since the right side is unchanged, so Asked stays at 2.
    DropFiles(*Dual, {Path(QStringLiteral("gone.pas")), Dir.path(), e}, Over(*Dual, *Dual->RightEditor));
    EXPECT_EQ(Dual->Side2->FileName(), e);
    EXPECT_EQ(Asked.size(), 2);
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(TDualTest, OpenAndSaveWorkOnTheirOwnSide)
{
    OpenBoth("left\r\n", "right\r\n");
    // Editing the right side makes Open ask; declining means no open dialog is shown.
    Dual->RightEditor->SetSelText(QStringLiteral("new "));
    OpenFileAnswer = Write(QStringLiteral("o.pas"), "unit O;\r\n");
    Dual->Side2->Open->trigger();
    EXPECT_EQ(Asked, QStringList(QString::fromUtf8("Rechte Datei wurde geändert! Neue Datei öffnen?")));
    EXPECT_EQ(OpenDialogs, 0) << "declining ends the command";

    // Save runs as save-as starting from right.txt and writes the edited text. Panel 6 then shows
    // the new path, and the .pas name makes the editor Pascal.
    SaveAnswer = Path(QStringLiteral("saved.pas"));
    Dual->Side2->Save->trigger();
    EXPECT_EQ(SaveAsStarts, QStringList(Path(QStringLiteral("right.txt"))));
    EXPECT_EQ(Read(SaveAnswer), QByteArray("new right\r\n"));
    EXPECT_EQ(Dual->PanelText(6), SaveAnswer);
    EXPECT_EQ(Dual->RightEditor->FormatType(), ftPas);

    // After saving, Open loads o.pas on the right without asking and leaves the left side alone.
    Dual->Side2->Open->trigger();
    EXPECT_EQ(Asked.size(), 1) << "saved, so nothing to ask";
    EXPECT_EQ(Dual->Side2->FileName(), OpenFileAnswer);
    EXPECT_EQ(Dual->Side1->FileName(), Path(QStringLiteral("left.txt")));
}

TEST_F(TDualTest, StatusPanelsShowPathsCaretsAndModes)
{
    OpenBoth("left\r\n", "right\r\n");
    // Panel 1 is the left caret as line:column counted from 1. Panels 2 and 4 show the insert mode
    // of the left and right editors.
    EXPECT_EQ(Dual->PanelText(1), QStringLiteral("1:1"));
    EXPECT_EQ(Dual->PanelText(2), QStringLiteral("Einfügen"));
    EXPECT_EQ(Dual->PanelText(4), QStringLiteral("Einfügen"));
    // End then "!" on "left" puts the caret after 5 characters, at column 6, and marks panel 0
    // with "*". Ctrl+Z undoes back to the file's text and drops the mark.
    Key(*Dual->LeftEditor, Qt::Key_End);
    Key(*Dual->LeftEditor, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("!"));
    EXPECT_EQ(Dual->PanelText(0), Path(QStringLiteral("left.txt")) + QLatin1Char('*'));
    EXPECT_EQ(Dual->PanelText(1), QStringLiteral("1:6"));
    EXPECT_EQ(Dual->PanelText(6), Path(QStringLiteral("right.txt")));
    Key(*Dual->LeftEditor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Dual->PanelText(0), Path(QStringLiteral("left.txt"))) << "undone back to the file";

    // Read only on the right shows in panel 4 and as a checked menu item, and typing no longer
    // changes the text.
    Dual->Side2->Readonly->trigger();
    EXPECT_EQ(Dual->PanelText(4), QStringLiteral("Nur Lesen"));
    Dual->Side2->Menu->popup(QPoint());
    EXPECT_TRUE(Dual->Side2->Readonly->isChecked());
    Dual->Side2->Menu->hide();
    Key(*Dual->RightEditor, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("x"));
    EXPECT_EQ(Dual->RightEditor->Text(), QStringLiteral("right\r\n"));
}

TEST_F(TDualTest, CtrlShiftDownJumpsToTheImplementation)
{
    OpenBoth("procedure Foo;\r\nbegin\r\nprocedure TForm1.Foo;\r\n", "x\r\n");
    Key(*Dual->LeftEditor, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Dual->LeftEditor->SelPoint().Y, 2);
}

TEST_F(TDualTest, ClosingAsksWhenEitherTextWasChanged)
{
    OpenBoth("left\r\n", "right\r\n");
    // The move and the later resize give a distinctive geometry to compare.
    Dual->move(40, 30);
    Dual->RightEditor->SetSelText(QStringLiteral("x"));
    // The changed right text makes close ask; once declined, the form stays visible.
    Dual->close();
    EXPECT_EQ(Asked, QStringList(QString::fromUtf8("Mindestens eine Datei wurde geändert! Wirklich schließen?")));
    EXPECT_TRUE(Dual->isVisible());

    Answers = {QMessageBox::Yes};
    Dual->resize(700, 400);
    const QRect closedAt = Dual->geometry();
    // Answered with yes, the form closes, and a new TDualForm opens at the geometry it had.
    Dual->close();
    EXPECT_FALSE(Dual->isVisible());
    TDualForm next(Form->ViewHost());
    EXPECT_EQ(next.geometry(), closedAt) << "the next one opens where this one closed";
}

// The context menus stayed English in the German interface.
TEST_F(TDualTest, ContextMenusSpeakTheInterfaceLanguage)
{
    // The popup view shares some of these actions; inPopup marks the ones also looked up there by
    // object name.
    TPopupForm popup(Form->ViewHost(), Form.get());
    struct Item {
        const char *name;
        const char *german;
        const char *english;
        bool inPopup;
    } items[] = {
        {"Open1", "Öffnen...", "Open...", true},         {"Save2", "Speichern...", "Save...", false},
        {"Synch1", "Synchron", "Synch", false},          {"Readonly1", "Nur Lesen", "Read only", true},
        {"Markall2", "Alles markieren", "Mark all", false}, {"Find1", "Suchen...", "Find...", true},
        {"Save1", "Speichern...", "Save...", true},
    };
    const auto expectTexts = [&](const char *step, bool german) {
        for (const Item &item : items) {
            SCOPED_TRACE(testing::Message() << step << ": " << item.name);
            const QString expected = QString::fromUtf8(german ? item.german : item.english);
            const auto *dual = Dual->findChild<QAction *>(QLatin1String(item.name));
            ASSERT_NE(dual, nullptr);
            EXPECT_EQ(dual->text(), expected);
            if (item.inPopup) {
                const auto *own = popup.findChild<QAction *>(QLatin1String(item.name));
                ASSERT_NE(own, nullptr);
                EXPECT_EQ(own->text(), expected);
            }
        }
    };
    // Before any TLanguageManager is set, the texts are German.
    expectTexts("built in", true);
    {
        // The manager lives only in this block, so Context is set back to null before the block
        // ends and keeps no pointer to it. Switching to English and then to German must update
        // both menus.
        TLanguageManager languages;
        Context.SetLanguages(&languages);
        Form->FormManager->SetLanguage(laEnglish);
        expectTexts("English library", false);
        Form->FormManager->SetLanguage(laGerman);
        expectTexts("German library", true);
        Context.SetLanguages(nullptr);
    }
}

} // namespace
