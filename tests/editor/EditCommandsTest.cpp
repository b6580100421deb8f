// The commands that change part of the text, and the clipboard.
#include "BlockClipboard.h"
#include "InputFixture.h"

#include <QClipboard>
#include <QMimeData>

namespace {

// Adds UndoAll to the shared input fixture, so a test can unwind every record it made and then
// compare against the lines it started with.
class EditCommandsTest : public InputTest {
protected:
    void UndoAll()
    {
        // The loop ends only when CanUndo turns false, so it consumes every step left on the undo
        // list.
        while (edit.CanUndo())
            edit.Undo();
    }
};

// Replacing columns 1 to 3 of "abcd" with "XYZ" gives "aXYZd". The new text stays selected and the
// caret ends at 1 + 3 = 4. One Undo brings back both "abcd" and the old "bc" selection, and
// CanUndo is then false, so the delete and the insert form a single step.
TEST_F(EditCommandsTest, SelTextReplacesInOneUndoStepAndStaysSelected)
{
    edit.SetText(Doc({"abcd"}));
    edit.Select({1, 0}, {3, 0});
    edit.SetSelText(QStringLiteral("XYZ"));
    EXPECT_EQ(LinesOf(edit), QStringList{"aXYZd"});
    EXPECT_TRUE(edit.Selected());
    EXPECT_EQ(edit.SelText(), QStringLiteral("XYZ"));
    EXPECT_EQ(edit.SelPoint(), (TPoint{4, 0}));
    edit.Undo();
    EXPECT_EQ(LinesOf(edit), QStringList{"abcd"});
    EXPECT_EQ(edit.SelText(), QStringLiteral("bc"));
    EXPECT_FALSE(edit.CanUndo());
}

// With read-only set, the expected "abcXd" shows that "X" lands at column 3, the end of the
// selection, while "bc" is left in place.
TEST_F(EditCommandsTest, ReadOnlySelTextKeepsTheSelectedText)
{
    edit.SetText(Doc({"abcd"}));
    edit.SetReadOnly(true);
    edit.Select({1, 0}, {3, 0});
    edit.SetSelText(QStringLiteral("X"));
    EXPECT_EQ(LinesOf(edit), QStringList{"abcXd"});
}

// Four break styles are tried: LF, CR, CRLF, and LF mixed with CRLF. Each must give the same three
// lines. The caret lands at {5,2}, after the five letters of "three" and before "]".
TEST_F(EditCommandsTest, EveryLineBreakStyleIsPastedAsCrLf)
{
    const QString styles[] = {QStringLiteral("one\ntwo\nthree"), QStringLiteral("one\rtwo\rthree"),
                              QStringLiteral("one\r\ntwo\r\nthree"), QStringLiteral("one\ntwo\r\nthree")};
    for (const QString &pasted : styles) {
        // Hex makes the CR and LF bytes visible in a failure message.
        SCOPED_TRACE(pasted.toUtf8().toHex().constData());
        edit.SetText(Doc({"[]", "end"}));
        edit.Place({1, 0});
        PutPlainText(pasted);
        edit.PasteFromClipBoard();
        EXPECT_EQ(LinesOf(edit), (QStringList{"[one", "two", "three]", "end"}));
        EXPECT_EQ(edit.SelPoint(), (TPoint{5, 2}));
        EXPECT_FALSE(edit.Selected());
        // Undo and Redo each take the whole multi-line paste as one step.
        edit.Undo();
        EXPECT_EQ(LinesOf(edit), (QStringList{"[]", "end"}));
        edit.Redo();
        EXPECT_EQ(LinesOf(edit), (QStringList{"[one", "two", "three]", "end"}));

        // SelText and InsertText take the same care.
        edit.SetText(Doc({"[]"}));
        edit.Place({1, 0});
        edit.SetSelText(pasted);
        // SetSelText leaves its text selected, with every break already turned into CRLF.
        EXPECT_EQ(edit.SelText(), QStringLiteral("one\r\ntwo\r\nthree"));
        EXPECT_EQ(edit.SelPoint(), (TPoint{5, 2}));
        // The two Undo calls remove the InsertText record and then the SetSelText record, which
        // gets back to the single "[]" line.
        edit.InsertText(pasted, 0);
        edit.Undo();
        edit.Undo();
        EXPECT_EQ(LinesOf(edit), QStringList{"[]"});
    }
}

// A block of columns 1 to 3 on rows 0 and 1 goes to the clipboard as the plain rows "bc\nfg\n"
// plus a record in the block format. Pasting at {0,2} puts each row at column 0 of successive
// lines. The caret ends after the last row at {2,3}, and one Undo removes all rows.
TEST_F(EditCommandsTest, BlockCopyAndPasteThroughTheClipboard)
{
    edit.SetText(Doc({"abcd", "efgh", "ijkl", "mnop"}));
    edit.Select({1, 0}, {3, 1}, true);
    edit.CopyToClipBoard();
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->text(), QStringLiteral("bc\nfg\n"));
    EXPECT_TRUE(mime->hasFormat(BlockClipboard::MimeType()));

    edit.Place({0, 2});
    edit.PasteFromClipBoard();
    EXPECT_EQ(LinesOf(edit), (QStringList{"abcd", "efgh", "bcijkl", "fgmnop"}));
    EXPECT_EQ(edit.SelPoint(), (TPoint{2, 3}));
    edit.Undo();
    EXPECT_EQ(LinesOf(edit), (QStringList{"abcd", "efgh", "ijkl", "mnop"}));

    // Another program's newer text is pasted as a stream.
    PutPlainText(QStringLiteral("xy\nz"));
    edit.Place({0, 2});
    edit.PasteFromClipBoard();
    EXPECT_EQ(LinesOf(edit), (QStringList{"abcd", "efgh", "xy", "zijkl", "mnop"}));
}

// The block rows are "ab" and "de". Pasted at {1,1}, "ab" goes into "def" at column 1, giving
// "dabef". The second row needs a line below the last one, so a new line is added, padded with one
// blank up to column 1.
TEST_F(EditCommandsTest, BlockPasteBelowTheLastLineKeepsEveryRow)
{
    edit.SetText(Doc({"abc", "def"}));
    edit.Select({0, 0}, {2, 1}, true);
    edit.CopyToClipBoard();
    edit.Place({1, 1});
    edit.PasteFromClipBoard();
    EXPECT_EQ(LinesOf(edit), (QStringList{"abc", "dabef", " de"}));
    edit.Undo();
    EXPECT_EQ(LinesOf(edit), (QStringList{"abc", "def"}));
}

// Cutting columns 1 to 3 turns "ab    " into "a   ", which is shown as "a". "cdef  " becomes "cf",
// and "  " becomes "". The trailing blanks disappear, yet the two Undo calls (for the paste and
// the cut) must restore every blank of the original lines.
TEST_F(EditCommandsTest, BlockEditsUndoTrailingBlanksToo)
{
    const QStringList before{"ab    ", "cdef  ", "  "};
    edit.SetText(Doc(before));
    edit.Select({1, 0}, {3, 2}, true);
    edit.CutToClipBoard();
    EXPECT_EQ(LinesOf(edit), (QStringList{"a", "cf", ""}));
    edit.Place({5, 0});
    edit.PasteFromClipBoard();
    edit.Undo();
    edit.Undo();
    EXPECT_EQ(LinesOf(edit), before);
}

// The block record here is cut short, so the paste falls back to the plain text "a\nb\n". That
// text splits "xy" at column 1 into "xa", "b", "y".
TEST_F(EditCommandsTest, ForeignOrBrokenRecordsPasteAsStream)
{
    // QClipboard::setMimeData takes ownership of this object.
    auto *mime = new QMimeData;
    mime->setText(QStringLiteral("a\nb\n"));
    mime->setData(BlockClipboard::MimeType(), QByteArray("\x01\x61\x00", 3)); // cut short
    QGuiApplication::clipboard()->setMimeData(mime);
    edit.SetText(Doc({"xy", "zw"}));
    edit.Place({1, 0});
    edit.PasteFromClipBoard();
    EXPECT_EQ(LinesOf(edit), (QStringList{"xa", "b", "y", "zw"}));
}

// Positions count characters through the whole text, with each CRLF counted as two. "abc" is 0 to
// 2, its CR is 3 and its LF is 4, so 7 is the 'f' of "def". InsertText leaves the caret at {1,0},
// while the undo record points after the insert at {2,1}.
TEST_F(EditCommandsTest, InsertAndDeleteAtTextPositions)
{
    edit.SetText(Doc({"abc", "def", "ghi"}));
    edit.Place({1, 0});
    edit.InsertText(QStringLiteral("XY"), 7); // in "def" before 'f'
    EXPECT_EQ(LinesOf(edit), (QStringList{"abc", "deXYf", "ghi"}));
    EXPECT_EQ(edit.SelPoint(), (TPoint{1, 0}));
    EXPECT_EQ(edit.UndoList().GetUndoItem(0)->UndoPoint(), (TPoint{2, 1}));
    edit.InsertText(QStringLiteral("!"), 1000); // beyond the text: the end of the last line
    EXPECT_EQ(edit.TextLine(2), QStringLiteral("ghi!"));
    edit.InsertText(QStringLiteral("?"), 4); // between CR and LF: before the CR
    EXPECT_EQ(edit.TextLine(0), QStringLiteral("abc?"));
    edit.DeleteText(4, 1); // the CR alone takes its LF along
    EXPECT_EQ(LinesOf(edit), (QStringList{"abc?deXYf", "ghi!"}));
    // "abc?deXYf" takes 0 to 8 and its break takes 9 and 10, so 13 is the 'i' of "ghi!".
    // Everything from there to the end goes, except the final break.
    edit.DeleteText(13, 100); // up to the end, the last break stays
    EXPECT_EQ(LinesOf(edit), (QStringList{"abc?deXYf", "gh"}));
    UndoAll();
    EXPECT_EQ(LinesOf(edit), (QStringList{"abc", "def", "ghi"}));
}

TEST_F(EditCommandsTest, LineCommands)
{
    edit.SetText(Doc({"ab", "cd"}));
    // Column 4 lies past the end of "ab", so two blanks fill the gap before "X", and each gets its
    // own undo record.
    edit.InsertLineText(QStringLiteral("X"), 4, 0);
    EXPECT_EQ(edit.TextLine(0), QStringLiteral("ab  X"));
    EXPECT_EQ(edit.UndoList().UndoCount(), 2); // the gap and the text
    // Deleting from column 1 of "cd" with a count past the end stops at the end of the line,
    // leaving "c".
    edit.DeleteLineText(1, 1, 5);
    EXPECT_EQ(edit.TextLine(1), QStringLiteral("c"));
    edit.SetTextLine(1, QStringLiteral("new"));
    EXPECT_EQ(edit.TextLine(1), QStringLiteral("new"));
    // Out of range, empty, non-positive and line-breaking arguments do nothing.
    const int records = edit.UndoList().UndoCount();
    edit.InsertLineText(QStringLiteral("X"), 0, 5);
    edit.InsertLineText(QString(), 0, 0);
    edit.InsertLineText(QStringLiteral("a\nb"), 0, 0);
    edit.DeleteLineText(0, 0, 0);
    edit.DeleteLineText(9, 0, 2);
    edit.SetTextLine(-1, QStringLiteral("x"));
    edit.SetTextLine(1, QStringLiteral("new"));
    edit.SetTextLine(1, QStringLiteral("a\r\nb"));
    EXPECT_EQ(edit.UndoList().UndoCount(), records);
    // Unwinding every record must restore the two starting lines, so each change above was
    // recorded.
    UndoAll();
    EXPECT_EQ(LinesOf(edit), (QStringList{"ab", "cd"}));
}

TEST_F(EditCommandsTest, DragCopyAndMove)
{
    edit.SetText(Doc({"one two", "three"}));
    edit.Select({0, 0}, {3, 0});
    // The selection covers columns 0 to 3, so column 1 is inside it.
    edit.CopySelText({1, 0}); // inside the selection: nothing
    EXPECT_EQ(edit.TextLine(0), QStringLiteral("one two"));
    // Copying to the end of "three" appends "one", and the caret ends after the copy at 5 + 3 = 8.
    edit.CopySelText({5, 1});
    EXPECT_EQ(LinesOf(edit), (QStringList{"one two", "threeone"}));
    EXPECT_EQ(edit.SelPoint(), (TPoint{8, 1}));

    edit.SetText(Doc({"one two", "three"}));
    edit.Select({0, 0}, {4, 0});
    const int groups = edit.UndoList().NextGroup();
    // The target {7,0} refers to the text before the move. Once the four characters of "one " are
    // taken out, it becomes column 3. That gives "two" followed by "one ", with the moved text
    // selected and the caret at its start, column 3.
    edit.MoveSelText({7, 0}); // after the selection: where the mouse pointed
    EXPECT_EQ(LinesOf(edit), (QStringList{"twoone ", "three"}));
    EXPECT_EQ(edit.SelPoint(), (TPoint{3, 0}));
    EXPECT_EQ(edit.SelText(), QStringLiteral("one "));
    EXPECT_EQ(edit.UndoList().NextGroup(), groups + 1); // one group
    edit.Undo();
    EXPECT_EQ(LinesOf(edit), (QStringList{"one two", "three"}));

    edit.Select({0, 0}, {3, 0});
    // Column 8 is three past the end of "three", so three blanks are inserted before "one".
    edit.MoveSelText({8, 1}); // into virtual space: the gap is filled
    EXPECT_EQ(LinesOf(edit), (QStringList{" two", "three   one"}));
    edit.Undo();
    EXPECT_EQ(LinesOf(edit), (QStringList{"one two", "three"}));
    edit.SetReadOnly(true);
    edit.Select({0, 0}, {3, 0});
    // In read-only mode the move leaves both lines unchanged.
    edit.MoveSelText({2, 1});
    EXPECT_EQ(edit.TextLine(1), QStringLiteral("three"));
}

TEST_F(EditCommandsTest, LineStatesFollowEveryCommand)
{
    edit.SetFormatType(ftPas);
    edit.SetText(Doc({"a", "b", "c", "d"}));
    const auto continued = [this](int line) { return GetBit(edit.LineBits().GetValue(line), LineBit::ContinuedBit); };
    edit.InsertText(QStringLiteral("{"), 0);
    EXPECT_TRUE(continued(1));
    EXPECT_TRUE(continued(3));
    edit.DeleteText(0, 1);
    EXPECT_FALSE(continued(3));
    edit.SetTextLine(1, QStringLiteral("{"));
    EXPECT_TRUE(continued(2));
    edit.InsertLineText(QStringLiteral("}"), 0, 2);
    EXPECT_TRUE(continued(2));
    EXPECT_FALSE(continued(3));
    edit.Place({0, 0});
    edit.SetSelText(QStringLiteral("(*\n"));
    EXPECT_TRUE(continued(1));
    EXPECT_TRUE(continued(4));
}

} // namespace

