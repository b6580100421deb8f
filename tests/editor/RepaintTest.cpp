// Painting after edits: rows that only moved, with their lines or with the
// view, are moved as pixels, and only the rows that changed or came into
// view are painted. What is on screen, scroll bars included, must equal a
// full repaint.
#include "InputFixture.h"

#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyleHints>

#include <set>

namespace {

enum class TAct { Type, Enter, Backspace, Delete, PasteFew, PastePage, Undo, Redo };

constexpr int KeepCaret = -1;
constexpr int LastRow = -2;

struct TStep {
    const char *Name;
    int Row; // of the view; KeepCaret, or LastRow for the last whole row
    int Column;
    TAct Act;
};

// One walk through the edits that move rows; each step starts where the
// one before it left the view.
const TStep Steps[] = {
    {"paste of lines before a marked line", 12, 0, TAct::PasteFew},
    {"Undo of that paste with the caret further down", 20, 0, TAct::Undo},
    {"Enter inside a line", 5, 3, TAct::Enter},
    {"Enter before a marked line", 7, 0, TAct::Enter},
    {"Backspace joining two lines", 6, 0, TAct::Backspace},
    {"Delete joining two lines", 8, 6, TAct::Delete},
    {"Undo of the join", KeepCaret, 0, TAct::Undo},
    {"Redo of the join", KeepCaret, 0, TAct::Redo},
    {"typing in a line", 3, 2, TAct::Type},
    {"Enter on the last row, the view follows", LastRow, 2, TAct::Enter},
    {"Undo of that Enter", KeepCaret, 0, TAct::Undo},
    {"Redo of that Enter with the caret at the top", 1, 4, TAct::Redo},
    {"Backspace on the first row, the view follows", 0, 0, TAct::Backspace},
    {"paste of three lines on the last row", LastRow, 1, TAct::PasteFew},
    {"Undo of the paste", KeepCaret, 0, TAct::Undo},
    {"Redo of the paste", KeepCaret, 0, TAct::Redo},
    {"paste of more than a page", 10, 0, TAct::PastePage},
    {"Undo of the long paste", KeepCaret, 0, TAct::Undo},
    {"Enter on the last line", KeepCaret, 0, TAct::Enter},
};

// A document shorter than the view: rows past its end get or lose a line.
const TStep ShortSteps[] = {
    {"Enter inside a line", 2, 3, TAct::Enter},
    {"Backspace joining two lines", 3, 0, TAct::Backspace},
    {"paste of lines", 1, 0, TAct::PasteFew},
    {"Undo of the paste", KeepCaret, 0, TAct::Undo},
    {"Redo of the paste", KeepCaret, 0, TAct::Redo},
    {"Delete joining two lines", 0, 6, TAct::Delete},
    {"Undo of the join", KeepCaret, 0, TAct::Undo},
};

QString PastedLines(int Count)
{
    QString text;
    for (int i = 0; i < Count; ++i)
        text += QStringLiteral("pasted %1\n").arg(i);
    return text;
}

// The rows of the view that the paint events of a widget reached.
class TPaintLog : public QObject {
public:
    TPaintLog(QWidget &Widget, int RowHeight)
        : FRowHeight(RowHeight)
    {
        Widget.installEventFilter(this);
    }
    std::set<int> Rows;
    int Events = 0;

protected:
    bool eventFilter(QObject *, QEvent *Event) override
    {
        if (Event->type() != QEvent::Paint)
            return false;
        ++Events;
        for (const QRect &rect : static_cast<QPaintEvent *>(Event)->region())
            for (int row = rect.top() / FRowHeight; row <= rect.bottom() / FRowHeight; ++row)
                Rows.insert(row);
        return false;
    }

private:
    int FRowHeight;
};

class RepaintTest : public InputTest {
protected:
    // A caret that never blinks is on every grab alike.
    RepaintTest()
        : FFlashTime(QGuiApplication::styleHints()->cursorFlashTime())
    {
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        edit.activateWindow();
        edit.setFocus();
        QApplication::processEvents();
    }
    ~RepaintTest() override { QGuiApplication::styleHints()->setCursorFlashTime(FFlashTime); }

    QImage Screen()
    {
        QApplication::processEvents();
        return edit.screen()->grabWindow(edit.winId()).toImage();
    }
    QImage FullRepaint()
    {
        edit.update();
        edit.viewport()->update();
        edit.verticalScrollBar()->update();
        edit.horizontalScrollBar()->update();
        return Screen();
    }
    // Keys as typed; the clipboard, Undo and Redo as a menu runs them,
    // which does not take the caret away first as a key does.
    void Act(TAct Act)
    {
        switch (Act) {
        case TAct::Type: Type(QStringLiteral("x")); break;
        case TAct::Enter: Key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); break;
        case TAct::Backspace: Key(Qt::Key_Backspace); break;
        case TAct::Delete: Key(Qt::Key_Delete); break;
        case TAct::PasteFew: PutPlainText(PastedLines(3)); edit.PasteFromClipBoard(); break;
        case TAct::PastePage: PutPlainText(PastedLines(40)); edit.PasteFromClipBoard(); break;
        case TAct::Undo: edit.Undo(); break;
        case TAct::Redo: edit.Redo(); break;
        }
    }
    // Wide lines differ along their length, so that a view scrolled
    // sideways shows other pixels than one that is not.
    void Load(int Count, bool Wide = false)
    {
        QStringList lines;
        for (int i = 0; i < Count; ++i)
            lines.append(QStringLiteral("line %1").arg(i) + (Wide ? QStringLiteral(" 0123456789abcdefghij").repeated(8) : QString()));
        edit.SetText(Doc(lines));
    }
    // Runs the steps, each compared with a full repaint; the caret's
    // columns are counted from the first column shown, so that placing it
    // keeps a view scrolled sideways where it is.
    template <size_t N>
    void Walk(const TStep (&Walk)[N], const std::string &Setting)
    {
        for (const TStep &step : Walk) {
            SCOPED_TRACE(step.Name + Setting);
            if (step.Row != KeepCaret) {
                const int row = step.Row == LastRow ? edit.ShowItems() - 1 : step.Row;
                edit.SetSelPoint({edit.LeftIndex() + step.Column, edit.TopIndex() + row});
            }
            Screen();
            Act(step.Act);
            const QImage shown = Screen();
            EXPECT_EQ(shown, FullRepaint());
        }
    }
    // The rows from pixel Top to Bottom - 1 of the view.
    std::set<int> RowsBetween(int Top, int Bottom) const
    {
        std::set<int> rows;
        for (int row = Top / edit.ItemHeight(); row <= (Bottom - 1) / edit.ItemHeight(); ++row)
            rows.insert(row);
        return rows;
    }

private:
    const int FFlashTime;
};

TEST_F(RepaintTest, MovedRowsMatchAFullRepaint)
{
    for (const bool numbers : {false, true}) {
        for (const int left : {0, 7}) {
            Load(100, left > 0);
            edit.SetShowLineNumbers(numbers);
            edit.SetMarks(7, 0, true);
            edit.SetMarks(12, 0, true);
            edit.horizontalScrollBar()->setValue(left);
            ASSERT_EQ(edit.LeftIndex(), left);
            ASSERT_TRUE(edit.hasFocus()); // the caret is drawn
            Walk(Steps, (numbers ? ", line numbers" : "") + std::string(left > 0 ? ", scrolled sideways" : ""));
        }
    }
}

TEST_F(RepaintTest, RowsPastTheEndMatchAFullRepaint)
{
    for (const bool numbers : {false, true}) {
        Load(6);
        edit.SetShowLineNumbers(numbers);
        edit.SetMarks(4, 0, true);
        ASSERT_GT(edit.ShowItems(), 12); // the end of the text is in view
        Walk(ShortSteps, numbers ? ", line numbers" : "");
    }
}

TEST_F(RepaintTest, EditsPaintOnlyTheRowsTheyChange)
{
    // Long enough that a line more or less never moves the thumb.
    Load(100000);
    edit.SetSelPoint({0, 500});
    ASSERT_TRUE(edit.hasFocus()); // the caret's repaints are counted too
    // The scroll area lays out its bars once more for the new range.
    Screen();
    const int top = edit.TopIndex();
    const int height = edit.viewport()->height();
    const struct {
        const char *Name;
        int Row; // of the caret, or KeepCaret
        int Column;
        TAct Act;
        std::set<int> Rows;
        int Uncovered; // rows of lines that come into view at the bottom
    } cases[] = {
        {"Enter", 10, 2, TAct::Enter, {10, 11}, 0},
        // A line removed leaves the line that moves into its place marked as
        // changed, since its line state may change; it is painted too.
        {"Backspace joining two lines", 11, 0, TAct::Backspace, {10, 11}, 1},
        {"Undo of the join", KeepCaret, 0, TAct::Undo, {10, 11}, 0},
        {"Redo of the join", KeepCaret, 0, TAct::Redo, {10}, 1},
        {"paste of three lines", 10, 0, TAct::PasteFew, {10, 11, 12, 13}, 0},
        {"Undo of the paste", KeepCaret, 0, TAct::Undo, {10}, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // The caret is placed as the user places it, so that its own
        // repaints fall on the rows the edit changes.
        if (c.Row != KeepCaret)
            edit.SetSelPoint({c.Column, top + c.Row});
        Screen();
        TPaintLog view(*edit.viewport(), edit.ItemHeight());
        TPaintLog bar(*edit.verticalScrollBar(), edit.ItemHeight());
        Act(c.Act);
        Screen();
        std::set<int> expected = c.Rows;
        if (c.Uncovered > 0)
            expected.merge(RowsBetween(height - c.Uncovered * edit.ItemHeight(), height));
        EXPECT_EQ(view.Rows, expected);
        EXPECT_EQ(bar.Events, 0);
        EXPECT_EQ(edit.TopIndex(), top);
    }
}

} // namespace
