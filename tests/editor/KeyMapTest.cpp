// The key map, one row per key and shift state: a small document, the caret
// and selection before, the text, caret and selection after, and the undo
// record the key wrote; Undo then brings the text back.
#include "InputFixture.h"

#include <QClipboard>
#include <QInputMethodEvent>

namespace {

// Short names for the modifier sets that the table rows and the later tests pass to Key.
constexpr auto None = Qt::NoModifier;
constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Shift = Qt::ShiftModifier;
const auto CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
const auto CtrlAlt = Qt::ControlModifier | Qt::AltModifier;
const auto AltShift = Qt::AltModifier | Qt::ShiftModifier;

// The undo record a row expects the key to push: each field is compared with the newest record's
// UndoFlag, UndoString, UndoPoint and UndoBlock. A Flag of 0 means the test checks only that the
// undo count did not grow.
struct TRecord {
    int Flag = 0; // 0: the key writes no record
    const char *String = "";
    TPoint Point;
    bool Block = false;
};

// One row of the key map. Caret is read only when SelFrom equals SelTo; with a selection the test
// calls Select and never reads Caret, though the rows still give it equal to SelTo.
struct TKeyCase {
    const char *Name;
    QStringList Before;
    TPoint Caret;
    TPoint SelFrom, SelTo; // equal: no selection
    int Key;
    Qt::KeyboardModifiers Mods;
    // The key event's text, converted with fromLatin1, so control characters such as Ctrl+A's
    // "\x01" reach the editor exactly as a keyboard would send them.
    const char *Text;
    QStringList After;
    TPoint CaretAfter;
    TPoint SelFromAfter, SelToAfter; // equal: no selection
    TRecord Record;
};

// Worked rows: "Backspace in virtual space" has "abc   " with the caret at column 8, past its six
// characters, and expects the trailing spaces gone, the caret at 3 and a record of "   " at (3,0).
// "Delete joins from virtual space" deletes at column 4 of "ab", padding it with two spaces to
// give "ab  cd". "Enter splits and indents" splits "    abcde" at 6, copies the four-space indent
// and records "\r\n    " at (6,0). The caret lands at (4,1).
const TKeyCase kKeyCases[] = {
    // Plain moves
    {"Left", {"abc"}, {2, 0}, {}, {}, Qt::Key_Left, None, "", {"abc"}, {1, 0}, {}, {}, {}},
    {"Right into virtual space", {"abc"}, {3, 0}, {}, {}, Qt::Key_Right, None, "", {"abc"}, {4, 0}, {}, {}, {}},
    {"Up", {"ab", "cd"}, {1, 1}, {}, {}, Qt::Key_Up, None, "", {"ab", "cd"}, {1, 0}, {}, {}, {}},
    {"Down on the last line", {"ab"}, {1, 0}, {}, {}, Qt::Key_Down, None, "", {"ab"}, {1, 0}, {}, {}, {}},
    {"Home", {"abc"}, {2, 0}, {}, {}, Qt::Key_Home, None, "", {"abc"}, {0, 0}, {}, {}, {}},
    {"End", {"abc"}, {0, 0}, {}, {}, Qt::Key_End, None, "", {"abc"}, {3, 0}, {}, {}, {}},
    {"Left drops a selection", {"abcd"}, {3, 0}, {1, 0}, {3, 0}, Qt::Key_Left, None, "", {"abcd"}, {2, 0}, {}, {}, {}},
    {"PageUp near the top does nothing", {"a", "b", "c"}, {0, 2}, {}, {}, Qt::Key_PageUp, None, "", {"a", "b", "c"},
     {0, 2}, {}, {}, {}},
    // Deleting
    {"Backspace", {"abc"}, {2, 0}, {}, {}, Qt::Key_Backspace, None, "", {"ac"}, {1, 0}, {}, {}, {2, "b", {1, 0}}},
    {"Backspace in the indentation", {"        x"}, {8, 0}, {}, {}, Qt::Key_Backspace, None, "", {"x"}, {0, 0}, {},
     {}, {2, "        ", {0, 0}}},
    {"Backspace in virtual space", {"abc   "}, {8, 0}, {}, {}, Qt::Key_Backspace, None, "", {"abc"}, {3, 0}, {}, {},
     {2, "   ", {3, 0}}},
    {"Backspace keeps a TAB a TAB", {"ab\t"}, {4, 0}, {}, {}, Qt::Key_Backspace, None, "", {"ab"}, {2, 0}, {}, {},
     {2, "\t", {2, 0}}},
    {"Backspace joins", {"ab", "cd"}, {0, 1}, {}, {}, Qt::Key_Backspace, None, "", {"abcd"}, {2, 0}, {}, {},
     {2, "\r\n", {2, 0}}},
    {"Backspace at the start", {"ab"}, {0, 0}, {}, {}, Qt::Key_Backspace, None, "", {"ab"}, {0, 0}, {}, {}, {}},
    {"Backspace deletes the selection", {"abcd"}, {3, 0}, {1, 0}, {3, 0}, Qt::Key_Backspace, None, "", {"ad"}, {1, 0},
     {}, {}, {2, "bc", {1, 0}}},
    {"Delete", {"abc"}, {1, 0}, {}, {}, Qt::Key_Delete, None, "", {"ac"}, {1, 0}, {}, {}, {2, "b", {1, 0}}},
    {"Delete joins", {"ab", "cd"}, {2, 0}, {}, {}, Qt::Key_Delete, None, "", {"abcd"}, {2, 0}, {}, {},
     {2, "\r\n", {2, 0}}},
    {"Delete joins from virtual space", {"ab", "cd"}, {4, 0}, {}, {}, Qt::Key_Delete, None, "", {"ab  cd"}, {4, 0},
     {}, {}, {2, "\r\n", {4, 0}}},
    {"Delete on the last line's end", {"ab"}, {2, 0}, {}, {}, Qt::Key_Delete, None, "", {"ab"}, {2, 0}, {}, {}, {}},
    {"Ctrl+Delete deletes the selection", {"abcd"}, {3, 0}, {1, 0}, {3, 0}, Qt::Key_Delete, Ctrl, "", {"ad"}, {1, 0},
     {}, {}, {2, "bc", {1, 0}}},
    // Enter
    {"Enter splits and indents", {"    abcde"}, {6, 0}, {}, {}, Qt::Key_Return, None, "", {"    ab", "    cde"},
     {4, 1}, {}, {}, {1, "\r\n    ", {6, 0}}},
    {"Enter at column 0", {"ab"}, {0, 0}, {}, {}, Qt::Key_Return, None, "", {"", "ab"}, {0, 1}, {}, {},
     {1, "\r\n", {0, 0}}},
    {"Enter in virtual space", {"ab"}, {5, 0}, {}, {}, Qt::Key_Enter, None, "", {"ab", ""}, {0, 1}, {}, {},
     {1, "\r\n", {2, 0}}},
    {"Enter replaces the selection", {"abcd"}, {3, 0}, {1, 0}, {3, 0}, Qt::Key_Return, None, "", {"a", "d"}, {0, 1},
     {}, {}, {1, "\r\n", {1, 0}}},
    // Typing
    {"Typing", {"ab"}, {1, 0}, {}, {}, Qt::Key_X, None, "x", {"axb"}, {2, 0}, {}, {}, {1, "x", {1, 0}}},
    {"TAB types three spaces", {"ab"}, {0, 0}, {}, {}, Qt::Key_Tab, None, "\t", {"   ab"}, {3, 0}, {}, {},
     {1, "   ", {0, 0}}},
    {"A space behind the text only moves", {"ab"}, {2, 0}, {}, {}, Qt::Key_Space, None, " ", {"ab"}, {3, 0}, {}, {},
     {}},
    {"Typing in virtual space pads", {"ab"}, {5, 0}, {}, {}, Qt::Key_X, None, "x", {"ab   x"}, {6, 0}, {}, {},
     {1, "x", {5, 0}}},
    {"Typing replaces the selection", {"abcd"}, {3, 0}, {1, 0}, {3, 0}, Qt::Key_X, None, "x", {"axd"}, {2, 0}, {}, {},
     {1, "x", {1, 0}}},
    {"Shift types the capital", {"ab"}, {0, 0}, {}, {}, Qt::Key_X, Shift, "X", {"Xab"}, {1, 0}, {}, {},
     {1, "X", {0, 0}}},
    {"AltGr types its character", {"ab"}, {0, 0}, {}, {}, Qt::Key_Q, CtrlAlt, "@", {"@ab"}, {1, 0}, {}, {},
     {1, "@", {0, 0}}},
    {"Ctrl+letter types nothing", {"ab"}, {0, 0}, {}, {}, Qt::Key_Q, Ctrl, "\x11", {"ab"}, {0, 0}, {}, {}, {}},
    {"Alt+letter types nothing", {"ab"}, {0, 0}, {}, {}, Qt::Key_Q, Qt::AltModifier, "q", {"ab"}, {0, 0}, {}, {}, {}},
    // Shift extends a stream selection
    {"Shift+Right", {"abc"}, {1, 0}, {}, {}, Qt::Key_Right, Shift, "", {"abc"}, {2, 0}, {1, 0}, {2, 0}, {}},
    {"Shift+End", {"abc"}, {1, 0}, {}, {}, Qt::Key_End, Shift, "", {"abc"}, {3, 0}, {1, 0}, {3, 0}, {}},
    {"Shift+Down from virtual space", {"abc", "de"}, {5, 0}, {}, {}, Qt::Key_Down, Shift, "", {"abc", "de"}, {5, 1},
     {3, 0}, {2, 1}, {}},
    {"Shift+Left drops a block", {"abc", "def"}, {2, 1}, {0, 0}, {2, 1}, Qt::Key_Left, Shift, "", {"abc", "def"},
     {1, 1}, {2, 1}, {1, 1}, {}},
    // Ctrl
    {"Ctrl+Left", {"ab cd"}, {5, 0}, {}, {}, Qt::Key_Left, Ctrl, "", {"ab cd"}, {3, 0}, {}, {}, {}},
    {"Ctrl+Left at column 0", {"ab", "cd"}, {0, 1}, {}, {}, Qt::Key_Left, Ctrl, "", {"ab", "cd"}, {2, 0}, {}, {}, {}},
    {"Ctrl+Right", {"a b"}, {2, 0}, {}, {}, Qt::Key_Right, Ctrl, "", {"a b"}, {3, 0}, {}, {}, {}},
    {"Ctrl+A", {"ab", "c"}, {0, 0}, {}, {}, Qt::Key_A, Ctrl, "\x01", {"ab", "c"}, {1, 1}, {0, 0}, {1, 1}, {}},
    {"Ctrl+X", {"abcd"}, {3, 0}, {1, 0}, {3, 0}, Qt::Key_X, Ctrl, "\x18", {"ad"}, {1, 0}, {}, {}, {2, "bc", {1, 0}}},
    {"Ctrl+PageUp", {"a", "b", "c"}, {0, 2}, {}, {}, Qt::Key_PageUp, Ctrl, "", {"a", "b", "c"}, {0, 0}, {}, {}, {}},
    {"Ctrl+Home", {"ab", "cd"}, {1, 1}, {}, {}, Qt::Key_Home, Ctrl, "", {"ab", "cd"}, {0, 0}, {}, {}, {}},
    {"Ctrl+End", {"ab", "cde"}, {0, 0}, {}, {}, Qt::Key_End, Ctrl, "", {"ab", "cde"}, {3, 1}, {}, {}, {}},
    {"Ctrl+End drops a selection", {"ab", "cde"}, {1, 0}, {0, 0}, {1, 0}, Qt::Key_End, Ctrl, "", {"ab", "cde"},
     {3, 1}, {}, {}, {}},
    {"Ctrl+Shift+Home", {"ab", "cd"}, {1, 1}, {}, {}, Qt::Key_Home, CtrlShift, "", {"ab", "cd"}, {0, 0}, {1, 1},
     {0, 0}, {}},
    {"Ctrl+Shift+End extends", {"ab", "cde"}, {1, 0}, {0, 0}, {1, 0}, Qt::Key_End, CtrlShift, "", {"ab", "cde"},
     {3, 1}, {0, 0}, {3, 1}, {}},
    // Alt+Shift extends a block selection, into virtual space too
    {"Alt+Shift+Right starts a block", {"ab", "cd"}, {1, 0}, {}, {}, Qt::Key_Right, AltShift, "", {"ab", "cd"},
     {2, 0}, {1, 0}, {2, 0}, {}},
    {"Alt+Shift+Down extends a block", {"abc", "d"}, {3, 0}, {1, 0}, {3, 0}, Qt::Key_Down, AltShift, "",
     {"abc", "d"}, {3, 1}, {1, 0}, {3, 1}, {}},
    // Ctrl+Shift+I and U on the selected lines
    {"Indent", {"ab", "cd"}, {1, 1}, {1, 0}, {1, 1}, Qt::Key_I, CtrlShift, "", {"  ab", "  cd"}, {3, 1}, {3, 0},
     {3, 1}, {9, "  ", {0, 1}, false}},
    {"Unindent", {"  ab", "  cd"}, {3, 1}, {3, 0}, {3, 1}, Qt::Key_U, CtrlShift, "", {"ab", "cd"}, {1, 1}, {1, 0},
     {1, 1}, {10, "  ", {0, 1}, false}},
    {"Unindent needs two spaces on every line", {"  ab", " cd"}, {3, 1}, {3, 0}, {3, 1}, Qt::Key_U, CtrlShift, "",
     {"  ab", " cd"}, {3, 1}, {3, 0}, {3, 1}, {}},
};

// Runs on InputTest's shown 640 by 480 editor, with no setup of its own.
class KeyMapTest : public InputTest {};

TEST_F(KeyMapTest, EveryKeyOfTheMap)
{
    // One editor serves every row; SetText resets the text each time, and the undo count is read
    // afresh, so records left by earlier rows do not affect the checks.
    for (const TKeyCase &c : kKeyCases) {
        SCOPED_TRACE(c.Name);
        edit.SetText(Doc(c.Before));
        const QString name = QString::fromLatin1(c.Name);
        // A row gets a block selection only if it is named "Shift+Left drops a block" or its name
        // starts with "Alt+", so renaming a row can change how it is set up.
        const bool block = name == QLatin1String("Shift+Left drops a block") || name.startsWith(QLatin1String("Alt+"));
        if (SamePoint(c.SelFrom, c.SelTo))
            edit.Place(c.Caret);
        else
            edit.Select(c.SelFrom, c.SelTo, block);
        // Taken after setup, so the Undo check below covers the caret and selection state too, not
        // just the text.
        const TSelection before = edit.Document().Sel();
        const int records = edit.UndoList().UndoCount();
        Key(c.Key, c.Mods, QString::fromLatin1(c.Text));
        EXPECT_EQ(LinesOf(edit), c.After);
        EXPECT_EQ(edit.SelPoint(), c.CaretAfter);
        const bool selected = !SamePoint(c.SelFromAfter, c.SelToAfter);
        // Both the expected and the actual selected state are checked before the bounds, so a
        // missing selection fails once here instead of again on From and To.
        EXPECT_EQ(edit.Selected(), selected);
        if (selected && edit.Selected()) {
            EXPECT_EQ(edit.From(), c.SelFromAfter);
            EXPECT_EQ(edit.To(), c.SelToAfter);
            // After the key only "Alt+" rows expect a block; "Shift+Left drops a block" starts as
            // a block and expects a stream selection.
            EXPECT_EQ(edit.SelBlock(), name.startsWith(QLatin1String("Alt+")));
        }
        if (c.Record.Flag == 0) {
            EXPECT_EQ(edit.UndoList().UndoCount(), records);
            continue;
        }
        // The newest record is the last one, at UndoCount() - 1.
        const TUndoObject *record = edit.UndoList().GetUndoItem(edit.UndoList().UndoCount() - 1);
        // An ASSERT here ends the whole test, skipping all remaining rows, not just this one.
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->UndoFlag(), c.Record.Flag);
        EXPECT_EQ(record->UndoString(), QString::fromLatin1(c.Record.String));
        EXPECT_EQ(record->UndoPoint(), c.Record.Point);
        EXPECT_EQ(record->UndoBlock(), c.Record.Block);
        // One Undo per key brings back the text, the caret and the selection.
        edit.Undo();
        // Compared through Doc, so the trailing "\r\n" is part of the match.
        EXPECT_EQ(edit.Text(), Doc(c.Before));
        EXPECT_EQ(edit.Document().Sel(), before);
    }
}

// The "x" is typed before read-only is set and is the only change. Backspace, Delete, Enter and
// the typed "y" must leave "abcx", while Ctrl+Z and Ctrl+Y still undo and redo it.
TEST_F(KeyMapTest, ReadOnlyRefusesEditingButUndoes)
{
    edit.SetText(Doc({"abc"}));
    edit.Place({3, 0});
    Type(QStringLiteral("x"));
    edit.SetReadOnly(true);
    for (int key : {int(Qt::Key_Backspace), int(Qt::Key_Delete), int(Qt::Key_Return)}) {
        // Each key starts at (1,0), where Backspace, Delete and Enter would each change the line
        // if they were allowed.
        edit.Place({1, 0});
        Key(key);
    }
    Type(QStringLiteral("y"));
    EXPECT_EQ(LinesOf(edit), QStringList{"abcx"});
    Key(Qt::Key_Z, Ctrl, QStringLiteral("\x1a"));
    EXPECT_EQ(LinesOf(edit), QStringList{"abc"});
    Key(Qt::Key_Y, Ctrl, QStringLiteral("\x19"));
    EXPECT_EQ(LinesOf(edit), QStringList{"abcx"});
}

TEST_F(KeyMapTest, TypingStopsAtTheLineLimit)
{
    // Two columns short of CharCount(). TAB types three spaces, one more than fits, yet the line
    // is expected to end at exactly CharCount().
    const QString full(edit.CharCount() - 2, u'a');
    edit.SetText(Doc({full}));
    edit.Place({int(full.size()), 0});
    Key(Qt::Key_Tab, None, QStringLiteral("\t"));
    EXPECT_EQ(edit.Lines().LineLength(0), edit.CharCount());
    Type(QStringLiteral("b"));
    EXPECT_EQ(edit.Lines().LineLength(0), edit.CharCount());
    // Typing into a full line must not use up an undo group, so the group counter is read before
    // and after.
    const int groups = edit.UndoList().NextGroup();
    Type(QStringLiteral("c"));
    EXPECT_EQ(edit.UndoList().NextGroup(), groups); // nothing typed, no group used up
}

// Ctrl+Shift+I and U once hid the caret when there was no stream selection to indent.
TEST_F(KeyMapTest, IndentKeysWithoutAStreamSelectionKeepTheCaret)
{
    // The caret checks need real focus; the test skips when the platform grants none.
    edit.activateWindow();
    edit.setFocus();
    QApplication::processEvents();
    if (!edit.hasFocus())
        GTEST_SKIP() << "the platform gave no focus";
    for (const bool block : {false, true}) {
        for (const int key : {int(Qt::Key_I), int(Qt::Key_U)}) {
            SCOPED_TRACE(testing::Message() << (block ? "block " : "none ") << key);
            edit.SetText(Doc({"  ab", "  cd"}));
            edit.Place({3, 1});
            // Left then Right bring the caret back to (3,1) through key handling, so the
            // visibility ASSERT starts from a caret the keys have moved.
            Key(Qt::Key_Left);
            Key(Qt::Key_Right);
            if (block)
                edit.Select({2, 0}, {3, 1}, true);
            ASSERT_TRUE(edit.CaretVisible());
            Key(key, CtrlShift);
            EXPECT_TRUE(edit.CaretVisible());
            // Neither indent key may change the text when there is no stream selection.
            EXPECT_EQ(LinesOf(edit), (QStringList{"  ab", "  cd"}));
        }
    }
}

TEST_F(KeyMapTest, PagesKeepTheCaretRow)
{
    // 200 lines, enough to page down from row 3 without reaching the end.
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines.append(QString::number(i));
    edit.SetText(Doc(lines));
    const int page = edit.ShowItems();
    edit.Place({0, 3});
    Key(Qt::Key_PageDown);
    EXPECT_EQ(edit.SelPoint().Y, 3 + page);
    EXPECT_EQ(edit.TopIndex(), page);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(edit.SelPoint().Y, 3);
    EXPECT_EQ(edit.TopIndex(), 0);
    // With Shift, PageDown from row 3 at top 0 is expected to stop at row page - 1 rather than 3 +
    // page; with a page of 20 that is row 19, not 23.
    Key(Qt::Key_PageDown, Shift);
    EXPECT_TRUE(edit.Selected());
    EXPECT_EQ(edit.SelPoint().Y, page - 1);
}

TEST_F(KeyMapTest, EnterAndJoinsCarryTheLineBits)
{
    edit.SetText(Doc({"a", "b", "c", "d"}));
    edit.SetMarks(2, 0, true);
    edit.Place({1, 1});
    Key(Qt::Key_Return);
    EXPECT_TRUE(edit.Marks(3, 0));
    EXPECT_FALSE(edit.Marks(2, 0));
    Key(Qt::Key_Backspace);
    EXPECT_TRUE(edit.Marks(2, 0));
    edit.Place({1, 1});
    Key(Qt::Key_Delete); // the joined line's word goes with it
    EXPECT_FALSE(edit.Marks(1, 0));
    EXPECT_FALSE(edit.Marks(2, 0));
    EXPECT_EQ(LinesOf(edit), (QStringList{"a", "bc", "d"}));
}

// Every key that changes the text, the caret or the selection is told once,
// with the lines it changed; a key that changes nothing is not told at all.
TEST_F(KeyMapTest, EachKeyIsToldOnceWithTheLinesItChanged)
{
    // Told is the expected number of OnChange calls for one key; First and Last are the range of
    // the last reported change.
    struct Case {
        const char *What;
        TPoint Caret;
        int Key;
        QString Text;
        int Told;
        int First, Last; // the changed lines; Last < First for none
    };
    const Case cases[] = {
        {"a typed character", {1, 1}, Qt::Key_X, "x", 1, 1, 1},
        {"Enter", {1, 1}, Qt::Key_Return, "", 1, 1, 2},
        // The line removed counts as a change of the line that moved up.
        {"Backspace joining", {0, 1}, Qt::Key_Backspace, "", 1, 0, 1},
        {"a caret move", {1, 1}, Qt::Key_Home, "", 1, 0, -1},
        {"Backspace at the start of the text", {0, 0}, Qt::Key_Backspace, "", 0, 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        edit.SetText(Doc({"ab", "cd", "ef"}));
        edit.SetSelPoint(c.Caret); // told before the count starts
        int told = 0;
        TEditChange change;
        // The callback captures the loop's locals by reference; clearing it right after the key
        // keeps it from outliving them when the next iteration calls SetText.
        edit.OnChange = [&](TFormatEdit *, const TEditChange &Change) {
            ++told;
            change = Change;
        };
        Key(c.Key, Qt::NoModifier, c.Text);
        edit.OnChange = nullptr;
        EXPECT_EQ(told, c.Told);
        // When Told is 0, the values compared are those of a default-constructed TEditChange.
        EXPECT_EQ(change.First, c.First);
        EXPECT_EQ(change.Last, c.Last);
    }
}

TEST_F(KeyMapTest, InputMethodTextIsTyped)
{
    edit.SetText(Doc({"ab"}));
    edit.Place({1, 0});
    // A committed input-method string is inserted like typed text: two characters at column 1
    // leave the caret at column 3.
    QInputMethodEvent event;
    event.setCommitString(QString::fromUtf8("\u00FC\u00DF"));
    QApplication::sendEvent(&edit, &event);
    EXPECT_EQ(LinesOf(edit), QStringList{QString::fromUtf8("a\u00FC\u00DFb")});
    EXPECT_EQ(edit.SelPoint(), (TPoint{3, 0}));
}

TEST_F(KeyMapTest, CommentBracketsUpdateTheLinesBelow)
{
    edit.SetFormatType(ftPas);
    edit.SetText(Doc({"a", "b", "c"}));
    const auto continued = [this](int line) { return GetBit(edit.LineBits().GetValue(line), LineBit::ContinuedBit); };
    edit.Place({0, 0});
    Type(QStringLiteral("{"));
    EXPECT_TRUE(continued(1));
    EXPECT_TRUE(continued(2));
    Key(Qt::Key_Backspace);
    EXPECT_FALSE(continued(1));
    EXPECT_FALSE(continued(2));
}

} // namespace

