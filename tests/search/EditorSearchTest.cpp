// The editor search drivers on a real editor: find forward and backward,
// single replacements with their questions, and replace all, for plain
// texts and for regular expressions.
#include "EditorSearch.h"
#include "FormatEdit.h"
#include "SearchSettings.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

// Info and Ask both record their text in Shown. Ask answers from the front of Answers and returns
// Cancel once the queue is empty, so a case that queues too few answers stops there.
class EditorSearchTest : public ::testing::Test {
protected:
    EditorSearchTest()
    {
        Prompts.Info = [this](const QString &text) { Shown << text; };
        Prompts.Ask = [this](const QString &text) {
            Shown << text;
            if (Answers.empty())
                return QMessageBox::Cancel;
            const QMessageBox::StandardButton answer = Answers.front();
            Answers.pop_front();
            return answer;
        };
    }
    // TEXT with the selection [FROM, FROM + LENGTH) in text positions.
    void Set(const char *text, int from = 0, int length = 0)
    {
        Editor.SetText(QString::fromUtf8(text));
        Editor.SelectBlock(Editor.PosToPoint(from), Editor.PosToPoint(from + length));
        // With an empty selection, the caret is put at FROM explicitly as well.
        if (length == 0)
            Editor.SetSelPoint(Editor.PosToPoint(from));
    }
    // "start+length" of the selection.
    std::string Selection() const
    {
        // SelStart and SelLength, for example "8+5" for five characters from position 8.
        return std::to_string(Editor.SelStart()) + "+" + std::to_string(Editor.SelLength());
    }
    std::string Text() const
    {
        QString text = Editor.Text();
        // The editor's text ends its last line with CR LF too; dropping those two characters lets
        // cases compare the text as written.
        text.chop(2);
        return text.toStdString();
    }
    // After a replacement from TEXT and the selection BEFORE: it was one
    // undo step, whose Undo restores both exactly and whose Redo repeats it.
    void ExpectOneUndoStep(const char *text, const TSelection &before, const std::string &what)
    {
        const std::string after = Text();
        // When the text did not change, not even an empty undo step may be left behind.
        if (after == text) {
            EXPECT_FALSE(Editor.CanUndo()) << what;
            return;
        }
        // UndoList().NextGroup() must be 1 after the replacement. One Undo must bring back both
        // the text and the selection exactly and leave nothing more to undo; Redo must then give
        // the replaced text again.
        EXPECT_EQ(Editor.UndoList().NextGroup(), 1) << what;
        Editor.Undo();
        EXPECT_EQ(Text(), text) << what;
        EXPECT_EQ(Editor.Document().Sel(), before) << what;
        EXPECT_FALSE(Editor.CanUndo()) << what;
        Editor.Redo();
        EXPECT_EQ(Text(), after) << what;
    }

    // The editor under test; each Set replaces its whole text and selection.
    TFormatEdit Editor;
    TSearchPrompts Prompts;
    QStringList Shown;
    // Answers queued for Ask's questions, taken front first.
    std::deque<QMessageBox::StandardButton> Answers;
};

// Traces: from caret 2 in "begin x begin", the hit at 0 starts before the caret, so 8+5 is chosen.
// With 0+2 selected in "aaaa" the result is 1+2, so the search resumes one past the selection
// start. Backward from 7 in "ab ab ab", the hit at 6 would end at 8, past the caret, so 3+2 wins.
// A mask with neither direction bit searches backward.
TEST_F(EditorSearchTest, FindSelectsTheNextHit)
{
    struct TCase {
        const char *what;
        const char *text;
        int from, length;
        const char *find;
        int mask;
        const char *selection; // "" when "Suche beendet." is shown
    } const cases[] = {
        {"from the caret inside a word", "begin x begin", 2, 0, "begin", fmForward, "8+5"},
        {"at the caret", "begin", 0, 0, "begin", fmForward, "0+5"},
        {"a selected hit is stepped over in any case", "BEGIN begin", 0, 5, "begin", fmForward | fmMatchCase, "6+5"},
        {"overlapping hit after the selected one", "aaaa", 0, 2, "aa", fmForward, "1+2"},
        {"ASCII folding", "x FOO", 0, 0, "foo", fmForward, "2+3"},
        {"no umlaut folding", "\xc3\x84rger", 0, 0, "\xc3\xa4r", fmForward, ""},
        {"whole words", "Tags xTag Tag1", 0, 0, "Tag", fmForward | fmWholeWords, "10+3"},
        {"whole words with underscores", "Tags _Tag_", 0, 0, "Tag", fmForward | fmWholeWords, "6+3"},
        {"backward", "ab ab ab", 7, 0, "ab", fmBackward, "3+2"},
        {"neither direction bit searches backward", "ab ab ab", 7, 0, "ab", 0, "3+2"},
        {"backward skips a hit reaching past the start", "abab", 3, 0, "ab", fmBackward, "0+2"},
        {"backward from the start", "ab", 0, 0, "ab", fmBackward, ""},
        {"across lines", "a\r\nxy\r\nxy", 0, 0, "xy", fmForward, "3+2"},
        {"an empty text is never found", "abc", 0, 0, "", fmForward, ""},
        {"regex", "ab a1 a2", 0, 0, "a\\d", fmForward | fmRegex, "3+2"},
        {"regex: a selected hit is stepped over", "a1 a2", 0, 2, "a\\d", fmForward | fmRegex, "3+2"},
        {"regex: an empty hit", "ab\r\ncd", 0, 0, "$", fmForward | fmRegex, "2+0"},
        {"regex: an empty hit at the caret is stepped over", "ab\r\ncd", 2, 0, "$", fmForward | fmRegex, "6+0"},
        {"regex backward", "a1 a2 a3", 8, 0, "a\\d", fmRegex, "6+2"},
        {"regex backward skips a hit reaching past the caret", "a1 a2", 4, 0, "a\\d", fmBackward | fmRegex, "0+2"},
        {"regex backward over lines", "a1\r\nx", 5, 0, "\\d$", fmRegex, "1+1"},
        {"regex: whole words with case", "Tag tag1 TAG", 0, 0, "tag", fmForward | fmWholeWords | fmMatchCase | fmRegex,
         "4+3"},
        {"regex ignoring case", "x TAG", 0, 0, "t.g", fmForward | fmRegex, "2+3"},
        {"regex: a hit never spans lines", "a\r\nb", 0, 0, "a\\s*b", fmForward | fmRegex, ""},
    };
    // BEFORE is kept because a find with no hit must leave the selection as it was and show only
    // "Suche beendet."; a find with a hit must show nothing.
    for (const TCase &c : cases) {
        Set(c.text, c.from, c.length);
        const std::string before = Selection();
        Shown.clear();
        // Every find looks for the case's text with the case's mask, and the prompts record what
        // is shown.
        FindInEditor(Editor, QString::fromUtf8(c.find), c.mask, Prompts);
        if (*c.selection) {
            EXPECT_EQ(Selection(), c.selection) << c.what;
            EXPECT_TRUE(Shown.isEmpty()) << c.what;
        } else {
            EXPECT_EQ(Selection(), before) << c.what;
            EXPECT_EQ(Shown, QStringList(QStringLiteral("Suche beendet."))) << c.what;
        }
    }
}

// Each case replaces "a" with "b". Without fmFromCursor the search starts at the text start even
// with the caret at 4. From caret 1 forward, the a at 4 changes; backward from caret 6 in "a x a
// x", the a at 4 also changes. Selection 1+3 covers only the a at 2.
TEST_F(EditorSearchTest, ReplaceChangesOneHitInItsRange)
{
    struct TCase {
        const char *what;
        const char *text;
        int from, length;
        int mask;
        std::initializer_list<QMessageBox::StandardButton> answers;
        const char *result;
    } const cases[] = {
        {"from the text start", "a x a", 4, 0, fmForward, {}, "b x a"},
        {"from the cursor", "a x a", 1, 0, fmForward | fmFromCursor, {}, "a x b"},
        {"backward from the cursor", "a x a x", 6, 0, fmFromCursor, {}, "a x b x"},
        {"in the selection", "a a a", 1, 3, fmForward | fmSelection, {}, "a b a"},
        {"an empty selection changes nothing", "a a", 0, 0, fmForward | fmSelection, {}, "a a"},
        {"confirmed", "a", 0, 0, fmForward | fmConfirm, {QMessageBox::Yes}, "b"},
        {"No stops", "a a", 0, 0, fmForward | fmConfirm, {QMessageBox::No}, "a a"},
        {"Cancel stops", "a a", 0, 0, fmForward | fmConfirm, {QMessageBox::Cancel}, "a a"},
        {"regex from the cursor", "a x a", 1, 0, fmForward | fmFromCursor | fmRegex, {}, "a x b"},
        {"regex backward from the cursor", "a x a x", 6, 0, fmFromCursor | fmRegex, {}, "a x b x"},
        {"regex in the selection", "a a a", 1, 3, fmForward | fmSelection | fmRegex, {}, "a b a"},
        {"regex confirmed", "a", 0, 0, fmForward | fmConfirm | fmRegex, {QMessageBox::Yes}, "b"},
    };
    for (const TCase &c : cases) {
        Set(c.text, c.from, c.length);
        // Each case queues its own answers and starts with no recorded messages.
        Answers.assign(c.answers.begin(), c.answers.end());
        Shown.clear();
        const TSelection before = Editor.Document().Sel();
        ReplaceInEditor(Editor, QStringLiteral("a"), QStringLiteral("b"), c.mask, Prompts);
        EXPECT_EQ(Text(), c.result) << c.what;
        // Only the questions count, so a replacement, a No, a Cancel and an empty selection all
        // add no further message.
        EXPECT_EQ(Shown.size(), qsizetype(c.answers.size())) << c.what;
        ExpectOneUndoStep(c.text, before, c.what);
    }
    // The question names the search text.
    Set("a");
    Shown.clear();
    Answers = {QMessageBox::Yes};
    ReplaceInEditor(Editor, QStringLiteral("a"), QStringLiteral("b"), fmForward | fmConfirm, Prompts);
    EXPECT_EQ(Shown, QStringList(QStringLiteral("Diese Vorkommen von a ersetzen?")));
}

// Traces: in "aaa", a to aa gives three replacements, and the inserted a's are not searched again.
// In "aab", replacing ab with b backward turns the leading a and the new b into a fresh "ab", so
// it is replaced too (2 in all). Forward goes on after the inserted text and stops at 1.
TEST_F(EditorSearchTest, ReplaceAllCases)
{
    struct TCase {
        const char *what;
        const char *text;
        const char *find, *replace;
        int mask;
        std::initializer_list<QMessageBox::StandardButton> answers;
        const char *result;
        int count; // the replacements made, as the closing message tells
    } const cases[] = {
        {"a replacement holding the search text", "aaa", "a", "aa", fmForward, {}, "aaaaaa", 3},
        {"an empty replacement at the first position", "aXaXa", "a", "", fmForward, {}, "XX", 3},
        {"an empty replacement of the whole text", "aaaa", "a", "", fmForward, {}, "", 4},
        {"an empty replacement backward", "aXaXa", "a", "", 0, {}, "XX", 3},
        {"backward replaces what the replacement joins", "aab", "ab", "b", 0, {}, "b", 2},
        {"forward does not", "aab", "ab", "b", fmForward, {}, "ab", 1},
        {"across lines", "ab\r\nab", "b", "cc", fmForward, {}, "acc\r\nacc", 2},
        {"whole words", "Tag Tags Tag1", "Tag", "X", fmForward | fmWholeWords, {}, "X Tags X1", 2},
        {"whole words look at the replaced text", "-a-a", "-a", "1", fmForward | fmWholeWords, {}, "11", 2},
        {"No skips the hit", "a a a", "a", "b", fmForward | fmConfirm,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Yes}, "b a b", 2},
        {"Cancel stops at once", "a a a", "a", "b", fmForward | fmConfirm,
         {QMessageBox::Yes, QMessageBox::Cancel}, "b a a", 1},
        {"Cancel at the first question", "a a", "a", "b", fmForward | fmConfirm, {QMessageBox::Cancel}, "a a", 0},
        {"no hit", "a a", "c", "b", fmForward, {}, "a a", 0},
        {"within the selection only", "a a a a", "a", "bb", fmForward | fmSelection, {}, "a bb bb a", 2},
        {"from the cursor backward", "a a a a", "a", "b", fmFromCursor, {}, "b b a a", 2},
        {"breaks in the replacement", "a;b;c", ";", "\r\n", fmForward, {}, "a\r\nb\r\nc", 2},
        // The text the drivers see ends every line with CR LF, the last one too.
        {"joining lines", "a\r\nb\r\nc", "\r\n", "+", 0, {}, "a+b+c+", 3},
        {"Undo of a replace-all with questions", "a a a a", "a", "b", fmForward | fmConfirm,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Yes, QMessageBox::Yes}, "b a b b", 3},
        {"regex groups", "x=1; y=2", "(\\w)=(\\d)", "\\2=\\1", fmForward | fmRegex, {}, "1=x; 2=y", 2},
        {"regex: the whole hit and a break", "a;b", ";", "\\0\\n", fmForward | fmRegex, {}, "a;\r\nb", 1},
        {"regex: a tab", "a b", " ", "\\t", fmForward | fmRegex, {}, "a\tb", 1},
        {"regex: empty hits at every line start", "a\r\nb", "^", "// ", fmForward | fmRegex, {}, "// a\r\n// b", 2},
        {"regex backward gives the same text", "a1 a2", "a(\\d)", "b\\1", fmRegex, {}, "b1 b2", 2},
        {"regex within the selection only", "a1 a2 a3", "a(\\d)", "b\\1", fmForward | fmSelection | fmRegex, {},
         "a1 b2 a3", 1},
        {"regex: whole words", "Tag Tags Tag1", "T.g", "X", fmForward | fmWholeWords | fmRegex, {}, "X Tags X1", 2},
        {"regex: match case", "ab AB", "ab", "x", fmForward | fmMatchCase | fmRegex, {}, "x AB", 1},
        {"regex: No skips a hit", "a1 a2 a3", "a(\\d)", "<\\1>", fmForward | fmConfirm | fmRegex,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Yes}, "<1> a2 <3>", 2},
        {"regex: asked backward", "a1 a2 a3", "a(\\d)", "<\\1>", fmConfirm | fmRegex,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Yes}, "<1> a2 <3>", 2},
    };
    for (const TCase &c : cases) {
        // The caret goes to 3 for the from-cursor cases. With fmSelection, [2, 5) is selected,
        // which in "a a a a" holds the a's at 2 and 4 and in "a1 a2 a3" only a2.
        Set(c.text, 3);
        if (c.mask & fmSelection)
            Editor.SelectBlock(Editor.PosToPoint(2), Editor.PosToPoint(5));
        const TSelection before = Editor.Document().Sel();
        Answers.assign(c.answers.begin(), c.answers.end());
        Shown.clear();
        // Every case adds fmReplaceAll to its mask.
        ReplaceInEditor(Editor, QString::fromUtf8(c.find), QString::fromUtf8(c.replace), c.mask | fmReplaceAll,
                        Prompts);
        EXPECT_EQ(Text(), c.result) << c.what;
        // After the questions, exactly one closing message follows, giving the number of
        // replacements made.
        EXPECT_EQ(Shown.size(), qsizetype(c.answers.size()) + 1) << c.what;
        EXPECT_EQ(Shown.value(Shown.size() - 1), QStringLiteral("%1 Vorkommen ersetzt.").arg(c.count)) << c.what;
        ExpectOneUndoStep(c.text, before, c.what);
    }
}

// Each question comes after the replacements before it and with its hit selected. In "a a a" with
// a to bb, the second a sits at 3 and the third at 6. The last replacement stays selected as 6+2.
TEST_F(EditorSearchTest, EachQuestionSeesTheReplacementsBeforeIt)
{
    Set("a a a");
    QStringList seen;
    // This Ask records the text and selection it sees and answers Yes every time.
    Prompts.Ask = [&](const QString &) {
        seen << QString::fromStdString(Text() + " [" + Selection() + "]");
        return QMessageBox::Yes;
    };
    ReplaceInEditor(Editor, QStringLiteral("a"), QStringLiteral("bb"), fmForward | fmConfirm | fmReplaceAll, Prompts);
    EXPECT_EQ(seen, (QStringList{"a a a [0+1]", "bb a a [3+1]", "bb bb a [6+1]"}));
    EXPECT_EQ(Text(), "bb bb bb");
    EXPECT_EQ(Selection(), "6+2");
}

TEST_F(EditorSearchTest, ARejectedPatternIsShownAndNothingSearched)
{
    // RegexErrorMessage builds this text from the rejection that SearchPatternError returns for
    // "a(".
    const QString message = S("Der regul\xc3\xa4re Ausdruck ist ung\xc3\xbcltig: missing ): a( (Position 1).");
    ASSERT_TRUE(SearchPatternError(S("a("), fmRegex).has_value());
    EXPECT_EQ(RegexErrorMessage(*SearchPatternError(S("a("), fmRegex)), message);
    EXPECT_FALSE(SearchPatternError(S("a("), fmForward).has_value()) << "a plain text is never rejected";
    EXPECT_FALSE(SearchPatternError(S("a(b)"), fmRegex).has_value());
    // A rejected pattern is reported before any search. The find shows only the message and leaves
    // the caret at 1+0. The replace all shows only the message, with no count, and leaves no undo
    // step.
    Set("a( a(", 1);
    FindInEditor(Editor, S("a("), fmForward | fmRegex, Prompts);
    EXPECT_EQ(Shown, QStringList(message));
    EXPECT_EQ(Selection(), "1+0");
    Shown.clear();
    ReplaceInEditor(Editor, S("a("), S("x"), fmForward | fmRegex | fmReplaceAll, Prompts);
    EXPECT_EQ(Shown, QStringList(message));
    EXPECT_EQ(Text(), "a( a(");
    EXPECT_FALSE(Editor.CanUndo());
}

// An edit that would grow the text past its limit is refused: a replace
// all without questions changes nothing, one with questions stops there.
TEST_F(EditorSearchTest, TheTextLimitRefusesWhatWouldPassIt)
{
    // At limit 12 the replace all without questions is refused as a whole: the text, the caret at
    // 1+0 and the undo list stay as they were, and the count says 0.
    Set("a a a a", 1);
    Editor.Document().SetMaxTextLength(12);
    ReplaceInEditor(Editor, QStringLiteral("a"), QStringLiteral("bb"), fmForward | fmReplaceAll, Prompts);
    EXPECT_EQ(Text(), "a a a a");
    EXPECT_EQ(Selection(), "1+0");
    EXPECT_FALSE(Editor.CanUndo());
    EXPECT_EQ(Shown, QStringList(QStringLiteral("0 Vorkommen ersetzt."))) << "nothing was replaced";
    // With questions, the replacements made before the refused one stay (2 of them), and the
    // refused one ends the run.
    Editor.Document().SetMaxTextLength(20);
    Answers = {QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes};
    ReplaceInEditor(Editor, QStringLiteral("a"), QStringLiteral("bb"), fmForward | fmReplaceAll | fmConfirm, Prompts);
    EXPECT_EQ(Text(), "bb bb a a");
    EXPECT_EQ(Shown.size(), 5) << "no question after the refused replacement";
    EXPECT_EQ(Shown.last(), QStringLiteral("2 Vorkommen ersetzt."));
}

// A hit the search moves to is shown in the middle of the view when it lay
// outside it; a hit in view leaves the view where it is. Each step starts
// from the view the one before left.
TEST_F(EditorSearchTest, AHitOutsideTheViewShowsInItsMiddle)
{
    QString text;
    for (int i = 0; i < 200; ++i)
        text += i == 60 || i == 150 || i == 152 || i == 198 ? QStringLiteral("x needle\r\n") : QStringLiteral("x\r\n");
    // The editor is sized and shown before its count of visible rows is read.
    Editor.resize(300, 200);
    Editor.show();
    Set("");
    Editor.SetText(text);
    const int rows = Editor.ShowItems();
    // At least 6 rows keep middle + 2 inside the view; with 6 rows, middle is 2 and middle + 2 is
    // 4, on the view's last row 5.
    ASSERT_GE(rows, 6);
    const int middle = (rows - 1) / 2;
    const int lastTop = Editor.Lines().Count() - rows;
    const QString needle = QStringLiteral("needle");
    QList<int> askedRows;
    // Ask records the caret's row in the view and answers No, so the confirmed replace all changes
    // nothing.
    Prompts.Ask = [&](const QString &) {
        askedRows << Editor.SelPoint().Y - Editor.TopIndex();
        return QMessageBox::No;
    };
    struct TStep {
        const char *what;
        std::function<void()> act;
        int caretLine;
        int row; // of the caret in the view
    } const steps[] = {
        {"below the view", [&] { FindInEditor(Editor, needle, fmForward, Prompts); }, 60, middle},
        {"far below", [&] { FindInEditor(Editor, needle, fmForward, Prompts); }, 150, middle},
        {"in view stays", [&] { FindInEditor(Editor, needle, fmForward, Prompts); }, 152, middle + 2},
        {"in view backward", [&] { FindInEditor(Editor, needle, fmBackward, Prompts); }, 150, middle},
        {"above the view", [&] { FindInEditor(Editor, needle, fmBackward, Prompts); }, 60, middle},
        {"near the end, as far as the end allows",
         [&] {
             const TPoint p{0, 160};
             Editor.SelectBlock(p, p);
             Editor.SetSelPoint(p);
             FindInEditor(Editor, needle, fmForward, Prompts);
         },
         198, 198 - lastTop},
        {"a question shows each hit",
         [&] { ReplaceInEditor(Editor, needle, QStringLiteral("pin"), fmForward | fmConfirm | fmReplaceAll, Prompts); },
         198, 198 - lastTop},
        {"replace all backward shows its newest replacement, the first in the text",
         [&] { ReplaceInEditor(Editor, needle, QStringLiteral("pin"), fmReplaceAll, Prompts); }, 60, middle},
    };
    for (const TStep &step : steps) {
        step.act();
        EXPECT_EQ(Editor.SelPoint().Y, step.caretLine) << step.what;
        EXPECT_EQ(Editor.SelPoint().Y - Editor.TopIndex(), step.row) << step.what;
    }
    EXPECT_EQ(askedRows, (QList<int>{middle, middle, middle + 2, 198 - lastTop})) << "each hit shown for its question";
}

} // namespace
