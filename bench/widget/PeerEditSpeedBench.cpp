// The editing speed cases of EditSpeedBench on the peer editor component,
// with its Pascal lexer, in the same kind of window: the same file, keys,
// clipboard pastes, selection deletes, Undo and Redo, each timed to the
// repainted view.
#include "EditSpeedFixture.h"

#include <Qsci/qscilexerpascal.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>

#include <memory>

namespace {

QsciScintilla &Editor()
{
    // Never deleted: the application object goes first at exit.
    static QsciScintilla *edit = nullptr;
    if (!edit) {
        edit = new QsciScintilla;
        edit->setLexer(new QsciLexerPascal(edit));
        edit->setEolMode(QsciScintilla::EolWindows);
        edit->resize(1000, 700);
        edit->show();
        QFile file(EditSpeed::LargeFile());
        file.open(QIODevice::ReadOnly);
        edit->setText(QString::fromUtf8(file.readAll()));
        edit->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
        QApplication::processEvents();
    }
    return *edit;
}

void Press(int Key, const QString &Text = {})
{
    QKeyEvent event(QEvent::KeyPress, Key, Qt::NoModifier, Text);
    QApplication::sendEvent(&Editor(), &event);
}

int LineAt(EditSpeed::TWhere Where)
{
    return EditSpeed::LineAt(Where, Editor().lines());
}

void Prepare(EditSpeed::TOp Op, EditSpeed::TWhere Where)
{
    const int line = LineAt(Where);
    if (Op == EditSpeed::TOp::Delete100k) {
        Editor().setSelection(line, 4, line + EditSpeed::DeletedLines, 0);
        return;
    }
    if (Op == EditSpeed::TOp::Paste10 || Op == EditSpeed::TOp::Paste1000) {
        auto *mime = new QMimeData;
        QString text = EditSpeed::PastedLines(Op == EditSpeed::TOp::Paste10 ? 10 : 1000);
        mime->setText(text.replace(QLatin1String("\n"), QLatin1String("\r\n")));
        QApplication::clipboard()->setMimeData(mime);
    }
    Editor().setCursorPosition(line, 4);
}

void Act(EditSpeed::TOp Op)
{
    switch (Op) {
    case EditSpeed::TOp::Type: Press(Qt::Key_X, QStringLiteral("x")); break;
    case EditSpeed::TOp::Enter: Press(Qt::Key_Return, QStringLiteral("\r")); break;
    case EditSpeed::TOp::Backspace: Press(Qt::Key_Backspace); break;
    case EditSpeed::TOp::Paste10:
    case EditSpeed::TOp::Paste1000: Editor().paste(); break;
    case EditSpeed::TOp::Delete100k: Editor().removeSelectedText(); break;
    }
}

EditSpeed::TEditorCalls Calls()
{
    return {Prepare, Act, [] { Editor().undo(); }, [] { Editor().redo(); }};
}

const bool registered = EditSpeed::RegisterCases("peer", Calls);

} // namespace
