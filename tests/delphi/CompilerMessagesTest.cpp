/*
 * Tests how one line of compiler output becomes a message with kind, file, line, column and text,
 * across Free Pascal, Delphi command-line and colon forms, and how kinds are tallied into three
 * counts. It also tests how a path the compiler printed is mapped to a file on disk, the way the
 * project finds its units. ParseCompilerLine gives an empty optional for any line that is not a
 * message. TMessagePaths is built once from a project file and then asked for each path.
 */
#include "CompilerMessages.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "TestFiles.h"

namespace {

using K = TMessageKind;

// A line counts only when it has a file, a numeric position, a space and a known kind word, so a
// position with no file, the kind Information, a letter or a ten-digit number in the position, a
// missing space before the kind, an unknown bracketed kind and an empty line are all rejected.
TEST(ParseCompilerLine, ReadsEachFormAndNothingElse)
{
    // Rows for lines that are not messages set only the first two fields, and the rest keep their
    // defaults.
    struct Case {
        const char *line;
        bool message;
        K kind = K::Error;
        const char *file = "";
        int lineNo = 0;
        int column = 0;
        const char *text = "";
    };
    // Forms without a column report column 0; a trailing carriage return is dropped, "Fatal Error"
    // counts as Fatal, a message code such as E2003 stays at the start of the text, and "Copy (2)
    // of u.pas" shows that a parenthesis inside the file name stays part of the name.
    const Case cases[] = {
        // Free Pascal, each kind word.
        {"greet.pas(11,37) Error: Identifier not found \"xyz\"", true, K::Error, "greet.pas", 11, 37,
         "Identifier not found \"xyz\""},
        {"greet.pas(3,7) Fatal: Can't find unit Foo used by Greet", true, K::Fatal, "greet.pas", 3, 7,
         "Can't find unit Foo used by Greet"},
        {"Demo.dpr(9,3) Warning: Variable \"n\" does not seem to be initialized", true, K::Warning, "Demo.dpr", 9, 3,
         "Variable \"n\" does not seem to be initialized"},
        {"Demo.dpr(4,5) Note: Local variable \"i\" not used", true, K::Note, "Demo.dpr", 4, 5,
         "Local variable \"i\" not used"},
        {"greet.pas(2,10) Hint: Unit \"SysUtils\" not used in Greet\r", true, K::Hint, "greet.pas", 2, 10,
         "Unit \"SysUtils\" not used in Greet"},
        // Delphi's command-line compiler, both forms.
        {"Unit1.pas(42) Error: E2003 Undeclared identifier: 'Foo'", true, K::Error, "Unit1.pas", 42, 0,
         "E2003 Undeclared identifier: 'Foo'"},
        {"[dcc32 Error] Unit1.pas(42): E2003 Undeclared identifier: 'Foo'", true, K::Error, "Unit1.pas", 42, 0,
         "E2003 Undeclared identifier: 'Foo'"},
        {"[dcc64 Warning] Main.pas(7): W1036 Variable 'X' might not have been initialized", true, K::Warning,
         "Main.pas", 7, 0, "W1036 Variable 'X' might not have been initialized"},
        {"[dcc32 Hint] Main.pas(8): H2164 Variable 'Y' is declared but never used", true, K::Hint, "Main.pas", 8, 0,
         "H2164 Variable 'Y' is declared but never used"},
        {"[dcc32 Fatal Error] Project1.dpr(5): F1026 File not found: 'Gone.pas'", true, K::Fatal, "Project1.dpr", 5,
         0, "F1026 File not found: 'Gone.pas'"},
        // The colon form.
        {"src/greet.pas:11:37: error: identifier not found", true, K::Error, "src/greet.pas", 11, 37,
         "identifier not found"},
        {"main.c:3:1: warning: unused variable 'x'", true, K::Warning, "main.c", 3, 1, "unused variable 'x'"},
        {"main.c:9: fatal error: foo.h: No such file", true, K::Fatal, "main.c", 9, 0, "foo.h: No such file"},
        // Paths with spaces, Windows paths, relative paths.
        {"My Units/Greet Unit.pas(5,1) Error: x", true, K::Error, "My Units/Greet Unit.pas", 5, 1, "x"},
        {"C:\\Program Files\\Proj\\Greet.pas(5,2) Warning: y", true, K::Warning, "C:\\Program Files\\Proj\\Greet.pas",
         5, 2, "y"},
        {"[dcc32 Error] D:\\My Work\\Main Form.pas(12): E2029 ';' expected", true, K::Error,
         "D:\\My Work\\Main Form.pas", 12, 0, "E2029 ';' expected"},
        {"C:\\Src\\u.pas:4:2: error: z", true, K::Error, "C:\\Src\\u.pas", 4, 2, "z"},
        {"..\\Lib\\Tools.pas(1,1) Hint: h", true, K::Hint, "..\\Lib\\Tools.pas", 1, 1, "h"},
        {"Copy (2) of u.pas(6,3) Error: e", true, K::Error, "Copy (2) of u.pas", 6, 3, "e"},
        // Lines that are no messages.
        {"Free Pascal Compiler version 3.2.2+dfsg-20 [2023/01/04] for x86_64", false},
        {"Compiling ./Demo.dpr", false},
        {"Fatal: Compilation aborted", false},
        {"Error: /usr/bin/ppcx64 returned an error exitcode", false},
        {"Linking ./Demo", false},
        {"u.pas(11,37) Information: x", false},
        {"u.pas(a,37) Error: x", false},
        {"u.pas(11,37)Error: x", false},
        {"(11,37) Error: no file", false},
        {"u.pas:11:x: error: y", false},
        {"u.pas(1234567890,1) Error: too long a number", false},
        {"[dcc32 Chatter] u.pas(1): x", false},
        {"", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const auto message = ParseCompilerLine(S(c.line));
        // When the parse result does not match the row, the row stops before its fields are read.
        ASSERT_EQ(message.has_value(), c.message);
        if (!message)
            continue;
        EXPECT_EQ(message->Kind, c.kind);
        EXPECT_EQ(message->File, S(c.file));
        EXPECT_EQ(message->Line, c.lineNo);
        EXPECT_EQ(message->Column, c.column);
        EXPECT_EQ(message->Text, S(c.text));
    }
}

TEST(MessageCounts, FatalCountsAsErrorNoteAsHint)
{
    TMessageCounts counts;
    // Fatal and Error give 2 errors, the one Warning gives 1 warning, and Note with two Hints
    // gives 3 hints.
    for (K kind : {K::Fatal, K::Error, K::Warning, K::Note, K::Hint, K::Hint})
        counts.Add(kind);
    EXPECT_EQ(counts.Errors, 2);
    EXPECT_EQ(counts.Warnings, 1);
    EXPECT_EQ(counts.Hints, 3);
    // IsErrorOrWarning follows the same grouping: Fatal is counted, Note is not.
    EXPECT_TRUE(IsErrorOrWarning(K::Fatal));
    EXPECT_FALSE(IsErrorOrWarning(K::Note));
}

TEST(MessagePaths, FindsFilesAsTheProjectsUnitsAreFound)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    // The project lists Greet from a sibling folder with a space in its name; Main.pas and Sub
    // Dir/Tools.PAS sit in the project's own folder without being listed.
    WriteFile(root + S("/Proj/Demo.dpr"), "program Demo;\nuses Greet in '..\\Lib Dir\\Greet.pas';\nbegin end.\n");
    WriteFile(root + S("/Proj/Main.pas"));
    WriteFile(root + S("/Proj/Sub Dir/Tools.PAS"));
    WriteFile(root + S("/Lib Dir/Greet.pas"));
    TMessagePaths paths = TMessagePaths::ForProject(root + S("/Proj/Demo.dpr"));
    // Names and folders match whatever their case; a bare name missing from the project folder is
    // looked up among the project's units; a foreign drive or network path is matched by its file
    // name; an absolute local path in the wrong case comes back in the case on disk; a name found
    // nowhere, a bare drive and an empty string give an empty path.
    const struct {
        QString written;
        QString found;
    } cases[] = {
        {S("Main.pas"), root + S("/Proj/Main.pas")},
        {S("main.PAS"), root + S("/Proj/Main.pas")},
        {S("Sub Dir\\tools.pas"), root + S("/Proj/Sub Dir/Tools.PAS")},
        {S("./Sub Dir/Tools.PAS"), root + S("/Proj/Sub Dir/Tools.PAS")},
        {S("..\\lib dir\\greet.pas"), root + S("/Lib Dir/Greet.pas")},
        // Free Pascal names a unit from another folder by its name alone.
        {S("greet.pas"), root + S("/Lib Dir/Greet.pas")},
        {S("C:\\Work\\Proj\\MAIN.pas"), root + S("/Proj/Main.pas")},
        {S("D:\\Elsewhere\\Greet.pas"), root + S("/Lib Dir/Greet.pas")},
        {S("\\\\server\\share\\Main.pas"), root + S("/Proj/Main.pas")},
        {root + S("/Lib Dir/Greet.pas"), root + S("/Lib Dir/Greet.pas")},
        {root + S("/lib dir/GREET.pas"), root + S("/Lib Dir/Greet.pas")},
        // A file that is nowhere, and a drive path to one.
        {S("Gone.pas"), QString()},
        {S("C:\\Gone.pas"), QString()},
        {S("C:\\"), QString()},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(paths.Resolve(c.written), c.found) << c.written.toStdString();
}

} // namespace
