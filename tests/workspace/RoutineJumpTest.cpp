/*
 * Tests the caret jump between a routine's declaration and its implementation in a TFormatEdit.
 * GetRoutineNameOfLine splits a line into an upper-case keyword and name. JumpToRoutine searches
 * below or above the caret for a line whose name matches. RoutineJumpKeyDown maps key combinations
 * onto that search. The jump tests share one unit text, whose line numbers appear in trailing
 * comments.
 */
#include "FormatEdit.h"
#include "RoutineJump.h"

#include <gtest/gtest.h>

namespace {

// Local helper that turns UTF-8 source literals into a QString.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(GetRoutineName, KeywordAndNameOfALine)
{
    struct Case {
        const char *line;
        const char *keyword;
        const char *name;
    };
    // The name is upper-cased and runs up to and including the first '(', ':' or ';' after the
    // keyword. Without such a character the name is empty, and "FUNCTION" is left as the keyword
    // when no routine was found.
    const Case cases[] = {
        {"procedure Foo(A: Integer);", "PROCEDURE", "FOO("},
        {"  function Bar: Integer;", "FUNCTION", "BAR:"},
        {"procedure Foo;", "PROCEDURE", "FOO;"},
        {"\tprocedure TForm1.Button1Click(Sender: TObject);", "PROCEDURE", "TFORM1.BUTTON1CLICK("},
        {"class function Create: TFoo; static;", "FUNCTION", "CREATE:"},
        {"function Baz(X): Boolean", "FUNCTION", "BAZ("},
        // Found inside longer words, and tried before "function".
        {"MyProcedureList(X)", "PROCEDURE", "LIST("},
        {"function ProcedureCount: Integer;", "PROCEDURE", "COUNT:"},
        // A colon before the keyword gives no name and ends the search.
        {"Handler: procedure Foo;", "PROCEDURE", ""},
        // Only ASCII letters change case.
        {"procedure gr\xC3\xB6\xC3\x9F" "e;", "PROCEDURE", "GR\xC3\xB6\xC3\x9F" "E;"},
        {"procedure", "FUNCTION", ""},
        {"procedure Foo", "FUNCTION", ""},
        {"x := 1;", "FUNCTION", ""},
        {"", "FUNCTION", ""},
    };
    for (const Case &c : cases) {
        // Both outputs start stale to show that every call overwrites them.
        QString keyword = S("stale");
        QString name = S("stale");
        GetRoutineNameOfLine(S(c.line), keyword, name);
        EXPECT_EQ(keyword, S(c.keyword)) << c.line;
        EXPECT_EQ(name, S(c.name)) << c.line;
    }
}

// Each body takes one line so that declarations and implementations sit on known line numbers;
// TForm1 and TForm2 both declare Foo.
const char *const UnitText = "unit U;\n"                                          // 0
                             "interface\n"                                        // 1
                             "type\n"                                             // 2
                             "  TForm1 = class\n"                                 // 3
                             "    procedure Button1Click(Sender: TObject);\n"     // 4
                             "    procedure Foo;\n"                               // 5
                             "    function Bar: Integer;\n"                       // 6
                             "  end;\n"                                           // 7
                             "  TForm2 = class\n"                                 // 8
                             "    procedure Foo;\n"                               // 9
                             "  end;\n"                                           // 10
                             "implementation\n"                                   // 11
                             "procedure TForm1.Button1Click(Sender: TObject);\n"  // 12
                             "begin end;\n"                                       // 13
                             "procedure TForm1.Foo;\n"                            // 14
                             "begin end;\n"                                       // 15
                             "function TForm1.Bar: Integer;\n"                    // 16
                             "begin end;\n"                                       // 17
                             "procedure TForm2.Foo;\n"                            // 18
                             "begin end;\n"                                       // 19
                             "end.\n";                                            // 20

TEST(RoutineJump, BetweenDeclarationsAndImplementations)
{
    struct Case {
        int from;
        bool down;
        int selected; // -1: nothing happens
    };
    // Each case puts the caret on line from; selected is the line that must be selected
    // afterwards.
    const Case cases[] = {
        {4, true, 12},   {12, false, 4}, // the class prefix is dropped going up
        {5, true, 18},   {9, true, 18},  // two classes: the last implementation
        {18, false, 5},  {14, false, 5}, // going up: the first declaration
        {6, true, 16},   {16, false, 6},
        {12, true, -1},  {4, false, -1}, // nothing further in that direction
        {13, true, -1},  {20, false, -1}, // no routine on the caret line
    };
    for (const Case &c : cases) {
        TFormatEdit editor;
        editor.SetText(S(UnitText));
        editor.SetSelPoint(TPoint{2, c.from});
        EXPECT_EQ(JumpToRoutine(editor, c.down), c.selected >= 0) << c.from;
        if (c.selected < 0) {
            // Without a jump nothing is selected and the caret stays on its line.
            EXPECT_FALSE(editor.Selected()) << c.from;
            EXPECT_EQ(editor.SelPoint().Y, c.from);
            continue;
        }
        // A jump selects the whole target line, from column 0 to the line's length.
        ASSERT_TRUE(editor.Selected()) << c.from;
        EXPECT_EQ(editor.BlockStart().Y, c.selected) << c.from;
        EXPECT_EQ(editor.BlockStart().X, 0);
        EXPECT_EQ(editor.BlockEnd().Y, c.selected);
        EXPECT_EQ(editor.BlockEnd().X, editor.TextLine(c.selected).size());
    }
}

TEST(RoutineJump, TheNameMustFollowTheKeyword)
{
    TFormatEdit editor;
    editor.SetText(S("procedure Foo;\nFoo; procedure X;\nprocedure TForm1.Foo();\n"));
    editor.SetSelPoint(TPoint{0, 0});
    EXPECT_FALSE(JumpToRoutine(editor, true));
    EXPECT_FALSE(editor.Selected());
}

TEST(RoutineJump, OnlyCtrlShiftArrowsJump)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool handled;
        int line;
    };
    // Control and Shift must both be held and an extra Alt is allowed; only Up or Down jump.
    const Case cases[] = {
        {Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier, true, 12},
        {Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, true, 12},
        {Qt::Key_Down, Qt::ControlModifier, false, 4},
        {Qt::Key_Down, Qt::ShiftModifier, false, 4},
        {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, false, 4},
        {Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier, true, 4},
    };
    for (const Case &c : cases) {
        TFormatEdit editor;
        editor.SetText(S(UnitText));
        editor.SetSelPoint(TPoint{0, 4});
        EXPECT_EQ(RoutineJumpKeyDown(editor, c.key, c.modifiers), c.handled) << c.key;
        EXPECT_EQ(editor.SelPoint().Y, c.line) << c.key;
    }
}

} // namespace
