// "Gehe zu Zeile": Ctrl+G or the Edit menu asks for a line number and puts
// the caret at the start of that line, in the middle of the view when the
// line lay outside it.
#include "JxGotoLine.h"
#include "PagesFixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTest>

#include <deque>

namespace {

// Fixture that replaces the line-number prompt with a scripted one, so Ctrl+G runs without showing
// a modal dialog.
class GotoLineTest : public TPagesTest {
protected:
    void SetUp() override
    {
        TPagesTest::SetUp();
        // Each prompt is recorded in Offered as "current of count" and answered with the next
        // queued value. An empty queue answers 0, which the cases below treat as Cancel.
        Form->Dialogs.AskLineNumber = [this](int current, int count) {
            Offered << QStringLiteral("%1 of %2").arg(current).arg(count);
            const int answer = LineAnswers.empty() ? 0 : LineAnswers.front();
            if (!LineAnswers.empty())
                LineAnswers.pop_front();
            return answer;
        };
    }
    // Answers for the coming prompts, taken from the front.
    std::deque<int> LineAnswers;
    QStringList Offered;
};

TEST_F(GotoLineTest, CtrlGPutsTheCaretOnTheLineInTheMiddleOfTheView)
{
    QByteArray text;
    for (int i = 0; i < 300; ++i)
        text += "    line " + QByteArray::number(i + 1) + "\r\n";
    Open(QStringLiteral("long.pas"), text);
    TFormatEdit *memo = Form->CurrentFrame->Editor;
    Form->show();
    QApplication::setActiveWindow(Form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    memo->setFocus();
    // The view row a centred caret should land on; for example, 21 visible rows give (21 - 1) / 2
    // = 10.
    const int middle = (memo->ShowItems() - 1) / 2;
    // The centring checks need a view of more than four rows to tell a centred caret from one left
    // in place.
    ASSERT_GT(memo->ShowItems(), 4);

    struct TCase {
        const char *what;
        int answer;
        int caretLine;  // from 0
        bool centred;   // else the view stays where it was
    } const cases[] = {
        {"below the view", 250, 249, true},
        {"in view", 253, 252, false},
        {"Cancel leaves the caret", 0, 252, false},
        {"above the view", 40, 39, true},
        {"the first line", 1, 0, true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.what);
        // A selection of columns 2 to 6 on the caret's line is made before each jump, so the test
        // can see that a successful jump drops it.
        memo->SelectBlock({2, memo->SelPoint().Y}, {6, memo->SelPoint().Y});
        const int top = memo->TopIndex();
        LineAnswers = {c.answer};
        QTest::keyClick(memo, Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(memo->SelPoint().Y, c.caretLine);
        if (c.answer > 0) {
            EXPECT_EQ(memo->SelPoint().X, 0);
            EXPECT_FALSE(memo->Selected());
        }
        if (c.centred)
            EXPECT_EQ(memo->SelPoint().Y - memo->TopIndex(), std::min(middle, c.caretLine));
        else
            EXPECT_EQ(memo->TopIndex(), top);
    }
    // The first prompt came while the caret was still on the first line, so it offers 1 together
    // with the page's line count.
    EXPECT_EQ(Offered.first(), QStringLiteral("1 of %1").arg(memo->Lines().Count())) << "offered at the caret's line";
    EXPECT_TRUE(memo->hasFocus());
}

TEST_F(GotoLineTest, TheEditMenuOffersItOnlyWithAPage)
{
    QAction *command = Form->Action(QStringLiteral("GotoLineAction1"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), QStringLiteral("Gehe zu Zeile…"));
    EXPECT_EQ(command->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    auto *edit = Form->menuBar()->findChild<QMenu *>(QStringLiteral("Edit1"));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->actions().contains(command));
    // With no page open the command stays disabled. UpdateActions must run again after Open for
    // the state to change.
    Form->UpdateActions();
    EXPECT_FALSE(command->isEnabled());
    Open(QStringLiteral("a.pas"));
    Form->UpdateActions();
    EXPECT_TRUE(command->isEnabled());
}

TEST(GotoLineForm, OffersTheLinesOfThePage)
{
    TFormContext context;
    // The arguments are the offered line and the page's line count, here 5 of 10.
    TGotoLineForm form(5, 10, context);
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Zeilennummer (1 bis 10):"));
    EXPECT_EQ(form.LineEdit1->minimum(), 1);
    EXPECT_EQ(form.LineEdit1->maximum(), 10);
    EXPECT_EQ(form.LineNumber(), 5);
    form.show();
    QTest::keyClicks(form.LineEdit1, QStringLiteral("7"));
    EXPECT_EQ(form.LineNumber(), 7) << "typing replaces the offered number";
    // Typing "0" after "7" would give 70, past the maximum of 10, so the spin box refuses the key
    // and keeps 7.
    QTest::keyClicks(form.LineEdit1, QStringLiteral("0"));
    EXPECT_EQ(form.LineNumber(), 7) << "a number past the last line cannot be typed";

    // A line count of 0 still gives a range of 1 to 1.
    TGotoLineForm empty(1, 0, context);
    EXPECT_EQ(empty.LineEdit1->maximum(), 1) << "an empty page still has its first line";
}

} // namespace
