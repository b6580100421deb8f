// Thousands of random keys, typed characters, clicks and drags from fixed
// seeds on a small document: nothing may crash (the tests run under
// AddressSanitizer), and undoing everything must give the start text back.
#include "InputFixture.h"

#include <QClipboard>
#include <QMimeData>

#include <random>

namespace {

// Seven lines with Pascal-like text, an empty line and tabs, so that the random edits meet
// indents, comments and tab characters.
const QStringList kStart{"unit Monkey;", "", "  procedure Run(const A: string);", "    x := y + 1; { note }",
                         "end.", "\tTAB\t", "last line"};

class MonkeyTest : public InputTest {
protected:
    // y can be up to two lines past the last line and x up to column 40, so clicks and drags also
    // land below the text and in virtual space.
    TPoint RandomPoint()
    {
        const int y = Pick(0, edit.Lines().Count() + 1);
        return TPoint{Pick(0, 40), y};
    }
    // Both bounds are inclusive, since std::uniform_int_distribution draws from the closed range.
    int Pick(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(rng); }
    void RandomKey()
    {
        static const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
                                   Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Backspace,
                                   Qt::Key_Delete, Qt::Key_Return, Qt::Key_Tab, Qt::Key_A, Qt::Key_C,
                                   Qt::Key_V, Qt::Key_X, Qt::Key_I, Qt::Key_U};
        // NoModifier is listed twice, so plain keys come up in 2 of 5 draws.
        static const Qt::KeyboardModifiers mods[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                                     Qt::ControlModifier,
                                                     Qt::ControlModifier | Qt::ShiftModifier};
        const int key = keys[Pick(0, std::size(keys) - 1)];
        const Qt::KeyboardModifiers mod = mods[Pick(0, std::size(mods) - 1)];
        QString text;
        if (key == Qt::Key_Tab)
            text = QStringLiteral("\t");
        else if (key >= Qt::Key_A && key <= Qt::Key_Z && mod == Qt::NoModifier)
            text = QChar(u'a' + (key - Qt::Key_A));
        Key(key, mod, text);
    }
    void RandomAction()
    {
        static const QString typed = QStringLiteral(" a{}(*)';:=\u00E4");
        // Draws 0 to 2 press a key, 3 and 4 type one character, 5 clicks with the press and
        // release at different points, 6 drags with Alt one time in three, 7 drags with Ctrl half
        // the time, 8 double-clicks and 9 pastes.
        switch (Pick(0, 9)) {
        case 0: case 1: case 2: RandomKey(); break;
        case 3: case 4: Type(typed.mid(Pick(0, int(typed.size()) - 1), 1)); break;
        case 5: Mouse(QEvent::MouseButtonPress, Pixel(RandomPoint())); Mouse(QEvent::MouseButtonRelease, Pixel(RandomPoint())); break;
        case 6: Drag(RandomPoint(), RandomPoint(), Pick(0, 2) == 0 ? Qt::AltModifier : Qt::NoModifier); break;
        case 7: Drag(RandomPoint(), RandomPoint(), Pick(0, 1) ? Qt::ControlModifier : Qt::NoModifier); break;
        case 8: Mouse(QEvent::MouseButtonDblClick, Pixel(RandomPoint())); Mouse(QEvent::MouseButtonRelease, Pixel(RandomPoint())); break;
        default: {
            auto *mime = new QMimeData;
            // One of the two texts has a bare CR and a trailing CR LF, so the paste meets mixed
            // line ends.
            mime->setText(Pick(0, 1) ? QStringLiteral("p\nq") : QStringLiteral("r\rs\r\n"));
            QGuiApplication::clipboard()->setMimeData(mime);
            Key(Qt::Key_V, Qt::ControlModifier);
            break;
        }
        }
    }
    std::mt19937 rng;
};

TEST_F(MonkeyTest, RandomInputThenUndoEverything)
{
    edit.SetFormatType(ftPas);
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        rng.seed(seed);
        edit.SetText(Doc(kStart));
        // A limit this high keeps all 1500 actions of a seed in the undo list, so undoing them all
        // can reach kStart again.
        edit.SetMaxUndo(100000);
        for (int i = 0; i < 1500; ++i) {
            RandomAction();
            if (i % 50 == 0)
                QApplication::processEvents(); // paint what the actions left
        }
        EXPECT_NE(LinesOf(edit), kStart);
        // More than 300 undo steps show that the actions really edited the text rather than only
        // moving the caret.
        EXPECT_GT(edit.UndoList().UndoCount(), 300);
        ASSERT_GE(edit.Lines().Count(), 1);
        // The line bits must keep exactly one entry per line through every insert and delete.
        ASSERT_EQ(edit.LineBits().Count(), edit.Lines().Count());
        while (edit.CanUndo())
            edit.Undo();
        EXPECT_EQ(LinesOf(edit), kStart);
    }
}

} // namespace
