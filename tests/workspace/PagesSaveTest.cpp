// Pages of the main window: the save point across undo and redo, save as
// with the typed name and the preset filter, saving characters the file's
// encoding cannot hold, the recent files, captions of new pages and
// reordered tabs.
#include "PagesFixture.h"

#include "EditorFile.h"
#include "FormBuilder.h"
#include "GraphicTab.h"

#include <QFileInfo>
#include <QStackedWidget>

namespace {

// The text of status panel 1 while a page differs from its saved state. The panel is empty
// otherwise.
const QString Changed = QStringLiteral("Geändert");

// Undoes through the main window's command until nothing is left (bounded).
void UndoAll(TMainForm &form)
{
    // Undoing goes through the window's command rather than the editor, so the changed state and
    // the status panel follow each step.
    for (int i = 0; i < 100 && form.CurrentFrame->Editor->CanUndo(); ++i)
        form.UndoActionExecute();
}

} // namespace

// Undoing the typed "1" returns to the opened text, so the page counts as unchanged. After redo
// and save, the save point moves to "1abc". Undoing to the start of the history then marks the
// page changed again, and redoing reaches the saved text.
TEST_F(TPagesTest, SavePointFollowsUndoAndRedo)
{
    TEditFrame *frame = Open("a.pas", "abc\r\n");
    Type("1");
    UndoAll(*Form);
    EXPECT_FALSE(frame->HasChanged());
    EXPECT_EQ(Form->StatusText(1), QString());

    Form->RedoActionExecute();
    EXPECT_TRUE(frame->HasChanged());
    Form->SaveActionExecute();
    ASSERT_EQ(Read(Path("a.pas")), "1abc\r\n");

    // Nothing left to undo, yet the text differs from the saved one.
    UndoAll(*Form);
    EXPECT_EQ(frame->Editor->TextLine(0), "abc");
    EXPECT_TRUE(frame->HasChanged());
    EXPECT_EQ(Form->StatusText(1), Changed);

    Form->RedoActionExecute();
    EXPECT_EQ(frame->Editor->TextLine(0), "1abc");
    EXPECT_FALSE(frame->HasChanged());
    EXPECT_EQ(Form->StatusText(1), QString());
}

// With an undo limit of 2, six separate keystrokes leave only "5" and "6" undoable, so undo stops
// at "1234abc". The saved "abc" can't be reached any more, so the page must stay changed.
TEST_F(TPagesTest, ASavePointTrimmedFromTheHistoryKeepsThePageChanged)
{
    TEditFrame *frame = Open("a.pas", "abc\r\n");
    frame->Editor->SetMaxUndo(2);
    // Keys two seconds apart: each is an undo step of its own.
    frame->Editor->Document().SetClock([now = qint64(0)]() mutable { return now += 2000; });
    for (char c : {'1', '2', '3', '4', '5', '6'})
        Key(QLatin1Char(c));
    ASSERT_EQ(frame->Editor->TextLine(0), "123456abc");
    UndoAll(*Form);
    EXPECT_EQ(frame->Editor->TextLine(0), "1234abc");
    EXPECT_TRUE(frame->HasChanged());
    EXPECT_EQ(Form->StatusText(1), Changed);

    // Cancel in the close question keeps the page and leaves the file untouched.
    Answers = {QMessageBox::Cancel};
    Form->ClosePageActionExecute();
    EXPECT_EQ(Asked.size(), 1);
    EXPECT_EQ(Form->PageCount(), 1);
    EXPECT_EQ(Read(Path("a.pas")), "abc\r\n");
}

// The bare name "b" under the Pascal filter (index 1) would write b.pas, which already exists. The
// overwrite question must name b.pas, and No leaves both the old file and the unsaved page as they
// were.
TEST_F(TPagesTest, SaveAsOntoAnExistingFileMadeByTheAddedExtensionAsksFirst)
{
    Write("b.pas", "old\r\n");
    NewKind = 0;
    Form->NewActionExecute();
    Type("unit b;");
    SaveAsAnswer = {Path("b"), 1}; // a bare name takes the Pascal filter's ".pas"

    Answers = {QMessageBox::No};
    Form->SaveAsActionExecute();
    // The new page has no file yet, so the dialog starts from an empty path with filter 1.
    EXPECT_EQ(SaveAsAsked, QStringList{"|1"});
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_TRUE(Asked[0].contains(Path("b.pas"))) << Asked[0].toStdString();
    EXPECT_EQ(Read(Path("b.pas")), "old\r\n");
    EXPECT_FALSE(QFileInfo::exists(Path("b")));
    EXPECT_EQ(Form->CurrentFrame->FileName, QString());
    EXPECT_TRUE(Form->CurrentFrame->HasChanged());

    // Yes overwrites b.pas, and the page takes its name, tab caption and first place in the recent
    // files.
    Answers = {QMessageBox::Yes};
    Form->SaveAsActionExecute();
    EXPECT_TRUE(Read(Path("b.pas")).startsWith("unit b;"));
    EXPECT_EQ(Form->CurrentFrame->FileName, Path("b.pas"));
    EXPECT_EQ(Form->Tabs->TabCaption(0), "b.pas");
    EXPECT_EQ(Form->Settings.RecentFiles, QStringList{Path("b.pas")});
    EXPECT_FALSE(Form->CurrentFrame->HasChanged());
}

// The dialog opens on the page's own path with the filter of its kind, such as 6 for w.htm. A
// typed extension is kept even under another filter, so copy.html chosen with filter 1 becomes a
// web page. A name without an extension gets the filter's extension, so w2 under filter 6 becomes
// w2.html, while README under filter 11 stays README.
TEST_F(TPagesTest, SaveAsKeepsATypedNameAndPresetsThePageKind)
{
    struct Case {
        const char *page;   // the file the page shows
        int preset;         // the filter the dialog opens with
        const char *typed;
        int chosen;
        const char *saved;
        TFormatType type;
    } cases[] = {
        {"a.pas", 1, "copy.html", 1, "copy.html", ftWeb},
        {"p.html", 6, "page2.html", 6, "page2.html", ftWeb},
        {"t.txt", 10, "notes.inc", 10, "notes.inc", ftPas},
        {"u.pas", 1, "README", 11, "README", ftTxt},
        {"w.htm", 6, "w2", 6, "w2.html", ftWeb},
        {"f.dfm", 4, "f2", 4, "f2.dfm", ftPas},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        Open(c.page, "x\r\n");
        SaveAsAsked.clear();
        SaveAsAnswer = {Path(c.typed), c.chosen};
        Form->SaveAsActionExecute();
        EXPECT_EQ(SaveAsAsked, QStringList{QStringLiteral("%1|%2").arg(Path(c.page)).arg(c.preset)});
        EXPECT_EQ(Read(Path(c.saved)), "x\r\n");
        EXPECT_EQ(Form->CurrentFrame->FileName, Path(c.saved));
        EXPECT_EQ(Form->CurrentFrame->Editor->FormatType(), c.type);
        EXPECT_EQ(Form->Tabs->TabCaption(Form->PageIndexOfFrame(Form->CurrentFrame)), c.saved);
    }
    // Each target is a new file, so nothing asks about overwriting.
    EXPECT_TRUE(Asked.isEmpty());
}

// Makefile matches no kind, so its dialog presets 11. Cancelling keeps 11. Choosing filter 7 for
// it makes the next page of no known kind, README, open on 7, while k.pas still opens on its own
// 1.
TEST_F(TPagesTest, TheLastChosenFilterPresetsPagesOfNoKnownKindInThisWindowOnly)
{
    Open("Makefile", "all:\r\n");
    // SaveAsOk false makes the hook report a cancelled dialog, so nothing is saved.
    SaveAsOk = false;
    Form->SaveAsActionExecute();
    SaveAsAnswer = {Path("m2"), 7};
    SaveAsOk = true;
    Form->SaveAsActionExecute(); // chosen: the CSS filter
    EXPECT_EQ(Read(Path("m2.css")), "all:\r\n");
    Open("README", "read\r\n");
    SaveAsOk = false;
    Form->SaveAsActionExecute();
    Open("k.pas");
    Form->SaveAsActionExecute(); // a known kind presets its own filter
    EXPECT_EQ(SaveAsAsked, QStringList({Path("Makefile") + "|11", Path("Makefile") + "|11", Path("README") + "|7",
                                        Path("k.pas") + "|1"}));

    // Another window starts with "all files" again.
    TMainForm other(Context);
    QStringList asked;
    other.Dialogs.SaveAs = [&asked](const QString &start, int filter, TSaveAsAnswer &) {
        asked << QStringLiteral("%1|%2").arg(start).arg(filter);
        return false;
    };
    other.OpenFileByName(Path("README"));
    other.SaveAsActionExecute();
    // A second window still presets 11 for the same README, so the remembered filter belongs to
    // the window that chose it.
    EXPECT_EQ(asked, QStringList{Path("README") + "|11"});
    Form->CurrentFrame = Form->Frame(Form->PageCount() - 1);
}

// After a Save As to another kind, every line has the state a fresh open gives it.
TEST_F(TPagesTest, SaveAsToAnotherKindRecomputesEveryLineState)
{
    const QByteArray text = "x := 1;\r\n{ open\r\nstill comment\r\n}\r\n(* a\r\nb *)\r\n'quote\r\ny\r\n";
    TEditFrame *frame = Open("c.txt", text);
    SaveAsAnswer = {Path("c.pas"), 10};
    Form->SaveAsActionExecute();
    ASSERT_EQ(frame->Editor->FormatType(), ftPas);

    // A page read straight from disk as c.pas gives the reference line states.
    TFormatEdit fresh;
    QString error;
    ASSERT_TRUE(ReadEditorFile(fresh, Path("c.pas"), error)) << error.toStdString();
    ASSERT_EQ(fresh.Lines().Count(), frame->Editor->Lines().Count());
    for (int i = 0; i < fresh.Lines().Count(); ++i)
        EXPECT_EQ(frame->Editor->LineBits().GetValue(i), fresh.LineBits().GetValue(i)) << "line " << i;
}

TEST_F(TPagesTest, ACharacterOutsideTheFileEncodingAsksForUtf8)
{
    const QByteArray latin("caf\xE9;\r\n"); // not UTF-8: read as Windows-1252
    TEditFrame *frame = Open("w.pas", latin);
    // U+4E2D has no Windows-1252 byte, so saving must ask whether to switch to UTF-8.
    Type(QString(QChar(0x4E2D)));

    // No writes nothing, shows no error and leaves the page changed.
    Answers = {QMessageBox::No};
    Form->SaveActionExecute();
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_TRUE(Asked[0].contains("UTF-8")) << Asked[0].toStdString();
    EXPECT_TRUE(Errors.isEmpty());
    EXPECT_EQ(Read(Path("w.pas")), latin);
    EXPECT_TRUE(frame->HasChanged());
    EXPECT_EQ(Form->StatusText(1), Changed);

    // The same refusal inside the close question keeps the page open.
    Answers = {QMessageBox::Yes, QMessageBox::No};
    Form->ClosePageActionExecute();
    // Two more questions are asked, the close question and then the UTF-8 question, which makes 3
    // in total. No to the second keeps the page.
    EXPECT_EQ(Asked.size(), 3);
    EXPECT_EQ(Form->PageCount(), 1);
    EXPECT_EQ(Read(Path("w.pas")), latin);

    Answers = {QMessageBox::Yes};
    Form->SaveActionExecute();
    QByteArray saved = Read(Path("w.pas"));
    // The file is accepted with or without a UTF-8 byte order mark.
    if (saved.startsWith("\xEF\xBB\xBF"))
        saved.remove(0, 3);
    EXPECT_EQ(saved, QStringLiteral("\u4E2Dcaf\u00E9;\r\n").toUtf8());
    EXPECT_FALSE(frame->HasChanged());
}

// A lone surrogate fits no encoding: one question, then the page is saved
// with U+FFFD in its place and a message that says so, however the file
// was encoded.
TEST_F(TPagesTest, ALoneSurrogateIsReplacedAfterOneQuestion)
{
    // 0xD800 is a high surrogate with no low one after it.
    const QString surrogate(QChar(0xD800));
    struct Case {
        const char *name;
        QByteArray bytes;
        QString typed;
        QString saved; // after the BOM, if any
    } cases[] = {
        {"u8.pas", "abc\r\n", surrogate, QStringLiteral("\uFFFDabc\r\n")},
        {"cp.pas", "caf\xE9;\r\n", QString(QChar(0x4E2D)) + surrogate, QStringLiteral("\u4E2D\uFFFDcaf\u00E9;\r\n")},
        {"two.pas", "a\r\nb\r\n", surrogate + surrogate, QStringLiteral("\uFFFD\uFFFDa\r\nb\r\n")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TEditFrame *frame = Open(c.name, c.bytes);
        Type(c.typed);
        Asked.clear();
        Infos.clear();

        Answers = {QMessageBox::No};
        Form->SaveActionExecute();
        EXPECT_EQ(Asked.size(), 1);
        EXPECT_EQ(Read(Path(c.name)), c.bytes);
        EXPECT_TRUE(frame->HasChanged());

        // Asked reaches 2 only if this second save asks just once, since the first save asked the
        // other question. Each surrogate becomes one U+FFFD, so two give two, and an Info message
        // reports the replacement.
        Answers = {QMessageBox::Yes, QMessageBox::Yes};
        Form->SaveActionExecute();
        ASSERT_EQ(Asked.size(), 2) << Asked.join('\n').toStdString();
        QByteArray saved = Read(Path(c.name));
        if (saved.startsWith("\xEF\xBB\xBF"))
            saved.remove(0, 3);
        EXPECT_EQ(saved, c.saved.toUtf8());
        // The editor's first line is replaced too and matches the saved bytes up to the first
        // CRLF.
        EXPECT_EQ(frame->Editor->TextLine(0), c.saved.section("\r\n", 0, 0)) << "the page shows what was saved";
        ASSERT_EQ(Infos.size(), 1);
        EXPECT_TRUE(Infos[0].contains("U+FFFD")) << Infos[0].toStdString();
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
        EXPECT_FALSE(frame->HasChanged());
    }
}

// An untouched binary form shows as text; writing it back unasked would
// change the file's kind although the user changed nothing.
TEST_F(TPagesTest, SaveAllLeavesAnUntouchedBinaryFormAsItIs)
{
    // Builds a minimal binary form resource: one TForm1 object named Form1 whose Left property is
    // the 16-bit value 10.
    FormBuilder stream;
    stream.Signature().Object("TForm1", "Form1").Prop("Left").Int16(10).End().End();
    const QByteArray form = FormBuilder::Resource(stream.Data());
    TEditFrame *page = Open("f.dfm", form);
    ASSERT_EQ(Form->PageIndexOfFile(Path("f.dfm")), 0);
    // The page shows the binary form as text, which is what saving back would write unless the
    // page is left alone.
    EXPECT_EQ(page->Editor->TextLine(0), "object Form1: TForm1");
    Open("t.pas");
    Type("x");

    // Save All writes the typed t.pas and leaves f.dfm byte for byte as it was.
    Form->SaveAllActionExecute();
    EXPECT_EQ(Read(Path("t.pas")), "xunit A;\r\n");
    EXPECT_EQ(Read(Path("f.dfm")), form);
}

// Eleven files are opened in turn, and the list keeps ten, so f0 drops out.
TEST_F(TPagesTest, RecentListKeepsTenInFirstOpenedOrder)
{
    QStringList paths;
    for (int i = 0; i <= 10; ++i)
        paths << Write(QStringLiteral("f%1.pas").arg(i), "unit F;\r\n");
    for (const QString &path : paths)
        Form->OpenFileByName(path);
    const QStringList newest = paths.mid(1);
    EXPECT_EQ(Form->Settings.RecentFiles, newest);

    // Reading a listed file again keeps its place.
    Form->ActivatePage(Form->PageIndexOfFile(paths[5]));
    Form->ClosePageActionExecute();
    Form->OpenFileByName(paths[5]);
    EXPECT_EQ(Form->Settings.RecentFiles, newest);
    // The whole path upper-cased still matches f7's entry, so the list doesn't change.
    Form->AddRecentFile(paths[7].toUpper());
    EXPECT_EQ(Form->Settings.RecentFiles, newest);

    // The oldest goes when an unlisted one comes back.
    Form->ActivatePage(0);
    Form->ClosePageActionExecute();
    Form->OpenFileByName(paths[0]);
    // f1, the oldest, is dropped and f0 is appended at the end.
    EXPECT_EQ(Form->Settings.RecentFiles, paths.mid(2) + QStringList{paths[0]});
}

// Twelve stored entries exceed the ten kept. Adding one drops only the first, so the list stays at
// 12 with the new path last.
TEST_F(TPagesTest, ALongerStoredRecentListShrinksByOneEntryPerCall)
{
    for (int i = 0; i < 12; ++i)
        Form->Settings.RecentFiles << QStringLiteral("/old/%1.pas").arg(i);
    Form->AddRecentFile("/new.pas");
    EXPECT_EQ(Form->Settings.RecentFiles.size(), 12);
    EXPECT_EQ(Form->Settings.RecentFiles.first(), "/old/1.pas");
    EXPECT_EQ(Form->Settings.RecentFiles.last(), "/new.pas");
}

// Each extension counts on its own, so the first text page is Unbenannt1.txt next to
// Unbenannt2.pas.
TEST_F(TPagesTest, NewPagesTakeTheFirstFreeCaption)
{
    NewKind = 0;
    Form->NewActionExecute();
    Form->NewActionExecute();
    NewKind = 3;
    Form->NewActionExecute();
    EXPECT_EQ(Form->Tabs->TabStrings(), QStringList({"Unbenannt1.pas", "Unbenannt2.pas", "Unbenannt1.txt"}));
    EXPECT_EQ(Form->CurrentFrame->Editor->FormatType(), ftTxt);

    Form->ActivatePage(0);
    Form->ClosePageActionExecute();
    // After Unbenannt1.pas is closed, this page takes 3. The next two Pascal pages therefore get 1
    // and 4.
    Open("unbenannt3.pas"); // taken whatever its case
    NewKind = 0;
    Form->NewActionExecute();
    Form->NewActionExecute();
    // NewKind -1 means the choice was cancelled, so no page is added and the count stays 5.
    NewKind = -1;
    Form->NewActionExecute();
    EXPECT_EQ(Form->Tabs->TabStrings(),
              QStringList({"Unbenannt2.pas", "Unbenannt1.txt", "unbenannt3.pas", "Unbenannt1.pas", "Unbenannt4.pas"}));
    EXPECT_EQ(Form->PageCount(), 5);
    EXPECT_TRUE(Asked.isEmpty());
}

TEST_F(TPagesTest, PagesFollowTheirDraggedTabs)
{
    for (const char *name : {"one.pas", "two.pas", "three.pas"})
        Open(name);
    // The window is shown and its events processed, so the tabs have on-screen rectangles to aim
    // the mouse at.
    Form->resize(1000, 700);
    Form->show();
    QApplication::processEvents();
    TGraphicTab *strip = Form->Tabs;

    const auto drag = [strip](int from, int to) {
        const QPoint start = strip->TabRect(from).center();
        const QPoint end = strip->TabRect(to).center();
        // The sequence is a press, a 12 pixel move to start the drag, a move onto the target tab
        // and a release. Moves name no triggering button but hold the left one.
        for (const auto &[type, at] : {std::pair{QEvent::MouseButtonPress, start},
                                       {QEvent::MouseMove, start + QPoint(12, 0)},
                                       {QEvent::MouseMove, end},
                                       {QEvent::MouseButtonRelease, end}}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, QPointF(at), strip->mapToGlobal(QPointF(at)),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(strip, &event);
        }
    };
    struct Move {
        int From, To;
        QStringList Order;
    } moves[] = {
        {0, 2, {"two.pas", "three.pas", "one.pas"}},
        {2, 1, {"two.pas", "one.pas", "three.pas"}},
        {1, 0, {"one.pas", "two.pas", "three.pas"}},
    };
    // For example, dragging tab 0 onto tab 2 turns one, two, three into two, three, one. The moved
    // page stays current, and status panel 3 shows its path.
    for (const Move &m : moves) {
        SCOPED_TRACE(m.Order.join(' ').toStdString());
        Form->ActivatePage(m.From);
        drag(m.From, m.To);
        EXPECT_EQ(strip->TabStrings(), m.Order);
        EXPECT_EQ(Captions(), m.Order);
        EXPECT_EQ(strip->TabIndex(), m.To);
        EXPECT_EQ(Form->CurrentFrame, Form->Frame(m.To));
        EXPECT_EQ(Form->PageStack->currentWidget(), Form->CurrentFrame);
        EXPECT_EQ(Form->StatusText(3), Path(m.Order[m.To]));
    }
}
