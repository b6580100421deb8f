// Encodings of pages: the code page for files without a mark that are not
// UTF-8, the status panel that names a page's encoding, the tab menu's lists
// to reopen a file in another encoding and to save it in another one, and a
// file invalid in its multi-byte code page, which opens read-only.
#include "PagesFixture.h"

#include "EditorStatus.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace {

// Reads the label found by its object name, StatusPanel5; the tests compare its text with encoding
// names such as "Windows-1251".
QString StatusEncoding(const TMainForm &form)
{
    return form.findChild<QLabel *>(QStringLiteral("StatusPanel5"))->text();
}

// The tab menu as it opens: its encoding lists rebuilt for the active page.
void ShowTabMenu(TMainForm &form)
{
    // Emitting aboutToShow directly runs what is connected to it, so the encoding lists are
    // rebuilt without a popup opening.
    emit form.TabMenu()->aboutToShow();
}

// Finds an entry by its exact text; when none matches, it records a non-fatal failure and returns
// nullptr, so the test goes on.
QAction *Entry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    ADD_FAILURE() << "no entry " << text.toStdString();
    return nullptr;
}

// Privet1251 is the line as stored in Windows-1251, with a CRLF end; Privet is what the editor
// must show when those bytes are read in that page.
const QByteArray Privet1251 = "x := '\xcf\xf0\xe8\xe2\xe5\xf2';\r\n";
const QString Privet = QString::fromUtf8("x := 'Привет';");

} // namespace

TEST_F(TPagesTest, EncodingOtherFilesReadInTheChosenCodePageAndTheStatusNamesIt)
{
    // One file per case: page is the code page set before opening, bytes the file's content, line
    // the expected first editor line and status the expected panel text.
    struct TCase {
        const char *name;
        TTextEncoding page;
        QByteArray bytes;
        QString line;
        QString status;
    } const cases[] = {
        {"default.pas", TTextEncoding::Windows1252, "caf\xe9\r\n", QString::fromUtf8("café"), "Windows-1252"},
        {"cyrillic.pas", TTextEncoding::Windows1251, Privet1251, Privet, "Windows-1251"},
        {"greek.pas", TTextEncoding::Windows1253, "\xe1\xe2\xe3\r\n", QString::fromUtf8("αβγ"), "Windows-1253"},
        {"japanese.pas", TTextEncoding::ShiftJis, "\x93\xfa\x96\x7b\r\n", QString::fromUtf8("日本"), "Shift_JIS (932)"},
        {"chinese.pas", TTextEncoding::Big5, "\xa4\xa4\xa4\xe5\r\n", QString::fromUtf8("中文"), "Big5 (950)"},
        {"utf8.pas", TTextEncoding::Windows1251, "\xd0\x9f\r\n", QString::fromUtf8("П"), "UTF-8"},
        {"marked.pas", TTextEncoding::Windows1251, "\xef\xbb\xbfx\r\n", "x", EncodingText(TTextEncoding::Utf8, true)},
    };
    // CodePage is set before each Open because it applies when the file is read; the last two
    // cases keep Windows-1251 and still get UTF-8, so valid UTF-8 bytes and a mark both take
    // precedence over the setting.
    for (const TCase &c : cases) {
        Form->Settings.CodePage = c.page;
        TEditFrame *frame = Open(c.name, c.bytes);
        ASSERT_NE(frame, nullptr) << c.name;
        EXPECT_EQ(frame->Editor->Lines().Strings(0), c.line) << c.name;
        EXPECT_EQ(StatusEncoding(*Form), c.status) << c.name;
        // None of these files holds a byte its page cannot read, so none opens read-only.
        EXPECT_FALSE(frame->Editor->ReadOnly()) << c.name;
    }
    // Files that read cleanly must raise neither an error nor an information message.
    EXPECT_TRUE(Errors.isEmpty() && Infos.isEmpty()) << Errors.join('\n').toStdString();
    // A marked UTF-8 page is named "UTF-8" plus a suffix, which keeps it apart from the plain
    // "UTF-8" of the unmarked case.
    EXPECT_TRUE(EncodingText(TTextEncoding::Utf8, true).startsWith("UTF-8 "));
}

TEST_F(TPagesTest, EncodingReopenAsAsksWhenThePageHasChanges)
{
    TEditFrame *frame = Open("a.pas", Privet1251);
    // The bytes are not valid UTF-8 and have no mark, so they are read in the fixture's default
    // code page, Windows-1252, not in the page they were written in.
    ASSERT_EQ(frame->Editor->Lines().Format().Encoding, TTextEncoding::Windows1252);
    ShowTabMenu(*Form);
    QAction *cyrillic = Entry(Form->ReopenEncodingMenu(), "Windows-1251");
    ASSERT_NE(cyrillic, nullptr);
    // The reopen list checks the entry of the page's current encoding.
    EXPECT_TRUE(Entry(Form->ReopenEncodingMenu(), "Windows-1252")->isChecked());
    cyrillic->trigger();
    EXPECT_TRUE(Asked.isEmpty()) << "an unchanged page is reopened without a question";
    EXPECT_EQ(frame->Editor->Lines().Strings(0), Privet);
    EXPECT_EQ(StatusEncoding(*Form), "Windows-1251");

    Type("y");
    ASSERT_TRUE(frame->HasChanged());
    // Answers queues the replies the fixture gives to questions; Asked collects the texts of the
    // questions.
    Answers = {QMessageBox::No};
    // With No, ReopenPageIn returns false, and the page keeps its typed text and its changed
    // state.
    EXPECT_FALSE(Form->ReopenPageIn(TTextEncoding::Windows1252));
    ASSERT_EQ(Asked.size(), 1);
    // The question must name both the file and the target encoding.
    EXPECT_TRUE(Asked[0].contains(frame->FileName) && Asked[0].contains("Windows-1252")) << Asked[0].toStdString();
    EXPECT_TRUE(frame->HasChanged()) << "No keeps the changes";
    EXPECT_TRUE(frame->Editor->Lines().Strings(0).startsWith("y"));

    Answers = {QMessageBox::Yes};
    // Yes drops the changes: the unchanged bytes are read again, now in Windows-1252, which gives
    // the Latin letters below.
    EXPECT_TRUE(Form->ReopenPageIn(TTextEncoding::Windows1252));
    EXPECT_FALSE(frame->HasChanged());
    EXPECT_EQ(frame->Editor->Lines().Strings(0), QString::fromUtf8("x := 'Ïðèâåò';"));
    EXPECT_EQ(Read(frame->FileName), Privet1251) << "reopening never writes";
}

TEST_F(TPagesTest, EncodingSaveInWritesTheChosenBytesOrNamesTheCharacterAndWritesNothing)
{
    // The bytes are valid UTF-8 without a mark, so the page opens as UTF-8.
    TEditFrame *frame = Open("a.pas", "x := '\xd0\x9f\xd1\x80\xd0\xb8';\r\n");
    ShowTabMenu(*Form);
    // Both lists hold the same 17 entries.
    EXPECT_EQ(Form->SaveEncodingMenu()->actions().size(), 17);
    EXPECT_EQ(Form->ReopenEncodingMenu()->actions().size(), 17);
    Entry(Form->SaveEncodingMenu(), "Windows-1251")->trigger();
    // Choosing an entry writes the file at once in that encoding.
    EXPECT_EQ(Read(frame->FileName), QByteArray("x := '\xcf\xf0\xe8';\r\n"));
    EXPECT_EQ(StatusEncoding(*Form), "Windows-1251");

    // The UTF-16LE case passes its length, 28, because it holds zero bytes: 2 for the mark plus 13
    // characters of 2 bytes each; without the length, QByteArray would stop at the first zero.
    struct TCase {
        TTextEncoding encoding;
        bool mark;
        QByteArray bytes;
    } const cases[] = {
        {TTextEncoding::Utf8, true, "\xef\xbb\xbfx := '\xd0\x9f\xd1\x80\xd0\xb8';\r\n"},
        {TTextEncoding::Utf16LE, true, QByteArray("\xff\xfex\0 \0:\0=\0 \0'\0\x1f\x04@\x04\x38\x04'\0;\0\r\0\n\0", 28)},
        {TTextEncoding::Utf8, false, "x := '\xd0\x9f\xd1\x80\xd0\xb8';\r\n"},
    };
    // Each save rewrites the whole file, clears the changed state and sets the panel to the new
    // encoding and mark.
    for (const TCase &c : cases) {
        EXPECT_TRUE(Form->SavePageIn(c.encoding, c.mark));
        EXPECT_EQ(Read(frame->FileName), c.bytes) << int(c.encoding) << c.mark;
        EXPECT_FALSE(frame->HasChanged());
        EXPECT_EQ(StatusEncoding(*Form), EncodingText(c.encoding, c.mark));
    }
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();

    // Windows-1252 has no Cyrillic: line 1, column 7 is named and the file stays.
    EXPECT_FALSE(Form->SavePageIn(TTextEncoding::Windows1252, false));
    // Exactly one error is raised, naming the line, the column and the character's code.
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains("1") && Errors[0].contains("7") && Errors[0].contains("041F"))
        << Errors[0].toStdString();
    // The file keeps the bytes of the last successful save, UTF-8 without a mark, and the page's
    // format is not switched.
    EXPECT_EQ(Read(frame->FileName), QByteArray("x := '\xd0\x9f\xd1\x80\xd0\xb8';\r\n"));
    EXPECT_EQ(frame->Editor->Lines().Format().Encoding, TTextEncoding::Utf8);
}

TEST_F(TPagesTest, EncodingAFileInvalidInItsMultiByteCodePageOpensReadOnly)
{
    // The page setting is Shift_JIS, and the second line holds a byte sequence that the test name
    // calls invalid in it.
    Form->Settings.CodePage = TTextEncoding::ShiftJis;
    const QByteArray bytes = "ok\r\nab\x82\r\n";
    TEditFrame *frame = Open("bad.pas", bytes);
    ASSERT_NE(frame, nullptr);
    // The invalid byte makes the page read-only and is explained in one information message.
    EXPECT_TRUE(frame->Editor->ReadOnly());
    ASSERT_EQ(Infos.size(), 1);
    // Six bytes (o, k, CR, LF, a, b) come before the unreadable one, so the message must name 6
    // along with the page.
    EXPECT_TRUE(Infos[0].contains(" 6") && Infos[0].contains("Shift_JIS")) << Infos[0].toStdString();

    // A save in the same page would change the bytes and is refused.
    frame->Editor->SetReadOnly(false);
    // Read-only was lifted by hand only so that typing can change the page.
    Type("x");
    // SavePage returns false and the file keeps its original bytes.
    EXPECT_FALSE(Form->SavePage(frame));
    EXPECT_EQ(Read(frame->FileName), bytes);

    // The page reopened in a page the bytes are valid in is exact again.
    Infos.clear();
    // The typed x left the page changed, so reopening asks first, and Yes lets it go on.
    Answers = {QMessageBox::Yes};
    EXPECT_TRUE(Form->ReopenPageIn(TTextEncoding::Windows1252));
    EXPECT_TRUE(Infos.isEmpty());
    // An InvalidByte of -1 means every byte was read.
    EXPECT_EQ(frame->Editor->Lines().InvalidByte(), -1);
}
