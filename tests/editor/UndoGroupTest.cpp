// One user action, one undo step: each action of the table is one group,
// one Undo brings back the text and the selection exactly, and one Redo
// repeats the action. Typed characters in a row join one group until a
// pause, a caret move or another key.
#include "BlockClipboard.h"
#include "EditorSearch.h"
#include "InputFixture.h"
#include "SearchSettings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <functional>

namespace {

// Puts TEXT on the system clipboard, with BLOCK marking it through BlockClipboard as a column
// block or a plain stream. QClipboard takes ownership of the mime object, so it is not deleted
// here.
void SetClipboard(const QString &Text, bool Block)
{
    auto *mime = new QMimeData;
    mime->setText(Text);
    BlockClipboard::SetClipboardBlock(*mime, Block, Text);
    QGuiApplication::clipboard()->setMimeData(mime);
}

// Makes the fixture's input helpers and editor public, so the action table's lambdas can reach
// them through a fixture reference.
class UndoGroupTest : public InputTest {
public:
    void Paste(const QString &Text, bool Block)
    {
        SetClipboard(Text, Block);
        Key(Qt::Key_V, Qt::ControlModifier);
    }
    void TypeText(const QString &Text) { Type(Text); }
    void Press(int K, Qt::KeyboardModifiers Mods = Qt::NoModifier) { Key(K, Mods); }
    TInputEdit &Edit() { return edit; }
    // "Ersetzen" with MASK, every question answered with Yes.
    void Replace(const QString &Find, const QString &By, int32_t Mask)
    {
        // The first handler ignores its message and the second answers every confirmation with
        // Yes, so the fmConfirm rows must replace the same matches as the rows without it.
        const TSearchPrompts prompts{[](const QString &) {}, [](const QString &) { return QMessageBox::Yes; }};
        ReplaceInEditor(edit, Find, By, Mask, prompts);
    }

protected:
    void SetUp() override
    {
        // The document reads its time from FNow, so tests make or avoid typing pauses by advancing
        // FNow instead of waiting.
        edit.Document().SetClock([this] { return FNow; });
    }
    qint64 FNow = 0;
};

// One table row: lines before, a selection from From to To as {column, line} points, whether it is
// a block, the action, and the lines expected after it.
struct TActionCase {
    const char *Name;
    QStringList Before;
    TPoint From, To;
    bool Block;
    std::function<void(UndoGroupTest &)> Act;
    QStringList After;
};

TEST_F(UndoGroupTest, EveryActionOfTheTableIsOneStep)
{
    // Worked rows: {1,0} to {2,1} covers "bcd\r\nef", so pasting "X\r\nY" leaves "aX" and "Ygh". A
    // block paste over the stream "bc" puts 1, 2 and 3 in column 1 of three lines, padding the new
    // third line with one space. Typing over a block at columns 4 to 6 pads "ab" with two spaces
    // and leaves "cd" untouched. The indent rows add or remove two spaces on every line from 0 to
    // 4.
    const TActionCase cases[] = {
        {"paste over a stream selection", {"abcd", "efgh"}, {1, 0}, {2, 1}, false,
         [](UndoGroupTest &t) { t.Paste("X\r\nY", false); }, {"aX", "Ygh"}},
        {"paste over a block selection", {"abcd", "efgh"}, {1, 0}, {3, 1}, true,
         [](UndoGroupTest &t) { t.Paste("XY", false); }, {"aXYd", "eh"}},
        {"block paste over a stream selection", {"abcd", "efgh"}, {1, 0}, {3, 0}, false,
         [](UndoGroupTest &t) { t.Paste("1\r\n2\r\n3\r\n", true); }, {"a1d", "e2fgh", " 3"}},
        {"block paste over a block selection", {"abcd", "efgh"}, {1, 0}, {3, 1}, true,
         [](UndoGroupTest &t) { t.Paste("12\r\n34\r\n", true); }, {"a12d", "e34h"}},
        {"typing over a stream selection", {"abcd", "efgh"}, {2, 0}, {1, 1}, false,
         [](UndoGroupTest &t) { t.TypeText("x"); }, {"abxfgh"}},
        {"typing over a block inside the lines", {"abcd", "efgh"}, {1, 0}, {3, 1}, true,
         [](UndoGroupTest &t) { t.TypeText("x"); }, {"axd", "eh"}},
        {"typing over a block past the line ends", {"ab", "cd"}, {4, 0}, {6, 1}, true,
         [](UndoGroupTest &t) { t.TypeText("x"); }, {"ab  x", "cd"}},
        {"Delete of a stream selection", {"abcd", "efgh"}, {3, 0}, {1, 1}, false,
         [](UndoGroupTest &t) { t.Press(Qt::Key_Delete); }, {"abcfgh"}},
        {"Backspace of a block selection", {"abcd  ", "efgh"}, {1, 0}, {2, 1}, true,
         [](UndoGroupTest &t) { t.Press(Qt::Key_Backspace); }, {"acd", "egh"}},
        {"a drag move", {"one two", "three"}, {0, 0}, {4, 0}, false,
         [](UndoGroupTest &t) { t.Edit().MoveSelText({2, 1}); }, {"two", "thone ree"}},
        {"Replace from the caret", {"one two one"}, {4, 0}, {4, 0}, false,
         [](UndoGroupTest &t) { t.Replace("one", "1", fmForward | fmFromCursor); }, {"one two 1"}},
        {"Replace with a question", {"one two one"}, {4, 0}, {4, 0}, false,
         [](UndoGroupTest &t) { t.Replace("one", "1", fmForward | fmFromCursor | fmConfirm); }, {"one two 1"}},
        {"Replace all", {"one two", "one"}, {1, 0}, {2, 1}, false,
         [](UndoGroupTest &t) { t.Replace("one", "1", fmForward | fmReplaceAll); }, {"1 two", "1"}},
        {"Replace all with questions", {"one two", "one"}, {1, 0}, {2, 1}, false,
         [](UndoGroupTest &t) { t.Replace("one", "1", fmForward | fmReplaceAll | fmConfirm); }, {"1 two", "1"}},
        {"indent over blank and whitespace-only lines", {"ab", "", "   ", "\t", "cd  "}, {1, 0}, {2, 4}, false,
         [](UndoGroupTest &t) { t.Press(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier); },
         {"  ab", "  ", "     ", "  \t", "  cd  "}},
        {"unindent over whitespace-only lines", {"  ab", "  ", "     ", "  cd  "}, {1, 0}, {2, 3}, false,
         [](UndoGroupTest &t) { t.Press(Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier); },
         {"ab", "", "   ", "cd  "}},
        {"Replace all backward into new lines", {"a;b;c"}, {2, 0}, {0, 0}, false,
         [](UndoGroupTest &t) { t.Replace(";", "\r\n", fmReplaceAll); }, {"a", "b", "c"}},
    };
    // For each row, the action must leave exactly one undo group. One Ctrl+Z must restore both
    // text and selection and leave nothing to undo. One Ctrl+Y must rebuild the same text with no
    // selection.
    for (const TActionCase &c : cases) {
        SCOPED_TRACE(c.Name);
        edit.SetText(Doc(c.Before));
        edit.Select(c.From, c.To, c.Block);
        // The selection is captured after Select, so undo is compared with what the editor holds
        // rather than with the row's raw points.
        const TSelection before = edit.Document().Sel();
        c.Act(*this);
        ASSERT_EQ(LinesOf(edit), c.After);
        const QString after = edit.Text();
        EXPECT_EQ(edit.UndoList().NextGroup(), 1);
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(LinesOf(edit), c.Before);
        EXPECT_EQ(edit.Document().Sel(), before);
        EXPECT_FALSE(edit.CanUndo());
        Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(edit.Text(), after);
        EXPECT_FALSE(edit.Selected());
    }
}

// A redone indent once trimmed blank lines the indent itself had indented,
// so the text differed from the one the history named as the same state.
TEST_F(UndoGroupTest, TheHistoryStateFollowsTheTextThroughIndentUndoAndRedo)
{
    edit.SetText(Doc({"ab", "", "  ", "cd"}));
    const QString original = edit.Text();
    const quint64 originalState = edit.UndoList().StateId();
    // {0,0} to {1,3} covers all four lines, including the empty and the blank one. The two rounds
    // check that repeated undo and redo return both the same text and the same StateId.
    edit.Select({0, 0}, {1, 3});
    Key(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    const QString indented = edit.Text();
    const quint64 indentedState = edit.UndoList().StateId();
    ASSERT_NE(indented, original);
    for (int round = 0; round < 2; ++round) {
        edit.Undo();
        EXPECT_EQ(edit.Text(), original);
        EXPECT_EQ(edit.UndoList().StateId(), originalState);
        edit.Redo();
        EXPECT_EQ(edit.Text(), indented);
        EXPECT_EQ(edit.UndoList().StateId(), indentedState);
    }
}

TEST_F(UndoGroupTest, CtrlShiftZRedoesLikeCtrlY)
{
    const std::pair<int, Qt::KeyboardModifiers> redoKeys[] = {{Qt::Key_Y, Qt::ControlModifier},
                                                              {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}};
    for (const auto &[redoKey, mods] : redoKeys) {
        edit.SetText(Doc({""}));
        edit.Place({0, 0});
        Type("ab");
        Key(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(LinesOf(edit), QStringList{""});
        Key(redoKey, mods);
        EXPECT_EQ(LinesOf(edit), QStringList{"ab"});
        // Redo puts the caret back after the typed text, at column 2.
        EXPECT_EQ(edit.SelPoint(), (TPoint{2, 0}));
    }
}

TEST_F(UndoGroupTest, TypedRunsJoinUntilAPauseACaretMoveOrAnotherKey)
{
    edit.SetText(Doc({""}));
    Type("ab");
    Key(Qt::Key_Shift, Qt::ShiftModifier); // a modifier is no other key
    Key(Qt::Key_C, Qt::ShiftModifier, "c");
    FNow += 1000; // a pause of a second still joins
    Type("d");
    // "e" comes 1001 ms after "d", one millisecond longer than the pause above that still joined,
    // so "e" starts its own group.
    FNow += 1001;
    Type("e");
    // Left then Right returns the caret to the same place, yet the move alone ends the run, so "f"
    // is separate.
    Key(Qt::Key_Left);
    Key(Qt::Key_Right);
    Type("f");
    Key(Qt::Key_Return);
    Type("g");
    // Undone from last to first: "g", the Return, "f", "e", then "abcd" as one step.
    const QStringList steps[] = {{"abcdef", ""}, {"abcdef"}, {"abcde"}, {"abcd"}, {""}};
    for (const QStringList &text : steps) {
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(LinesOf(edit), text);
    }
    EXPECT_FALSE(edit.CanUndo());
    EXPECT_EQ(edit.SelPoint(), (TPoint{0, 0}));
}

TEST_F(UndoGroupTest, TheHistoryLimitCountsRunsNotKeystrokes)
{
    edit.SetText(Doc({""}));
    for (int run = 0; run < 120; ++run) {
        // Each "ab " comes 5000 ms after the previous run, well past the joining pause, so every
        // run starts a new step; 120 runs give more steps than the history keeps.
        FNow += 5000;
        Type("ab ");
    }
    int undos = 0;
    while (edit.CanUndo()) {
        Key(Qt::Key_Z, Qt::ControlModifier);
        ++undos;
    }
    // Only 99 steps can be undone, and the line keeps 62 characters (21 * 3 - 1) of the 360 typed.
    EXPECT_EQ(undos, 99);
    EXPECT_EQ(edit.TextLine(0).size(), 21 * 3 - 1);
}

TEST_F(UndoGroupTest, CommandsOnTheDocumentGroupAndShowInTheView)
{
    edit.SetText(Doc({"a-b-c", "d-e"}));
    {
        // TUndoGroup is scoped: the three ReplaceText calls made while it lives form one group,
        // closed when the block ends and before the checks below.
        const TUndoGroup group(edit.Document());
        // Each call replaces one "-" with "+"; points are {column, line}, so {1,1} to {2,1} is the
        // "-" of "d-e".
        edit.Document().ReplaceText({1, 0}, {2, 0}, "+");
        edit.Document().ReplaceText({3, 0}, {4, 0}, "+");
        edit.Document().ReplaceText({1, 1}, {2, 1}, "+");
    }
    EXPECT_EQ(LinesOf(edit), (QStringList{"a+b+c", "d+e"}));
    EXPECT_EQ(edit.UndoList().NextGroup(), 1);
    edit.Undo();
    EXPECT_EQ(LinesOf(edit), (QStringList{"a-b-c", "d-e"}));
}

} // namespace
