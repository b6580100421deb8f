// The editing speed cases of EditSpeedBench on the peer editor component in
// the same kind of window: the same file, keys, clipboard pastes, selection
// deletes, Undo and Redo, each timed to the repainted view. The peer runs
// with its Pascal lexer (peer) and without one (peer-plain), which tells
// the lexer's share.
#include "EditSpeedFixture.h"
#include "PeerEditor.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>

namespace {

QsciScintilla &Editor(bool Lexer)
{
    // Never deleted: the application object goes first at exit.
    static QsciScintilla *withLexer = nullptr;
    static QsciScintilla *plain = nullptr;
    QsciScintilla *&edit = Lexer ? withLexer : plain;
    if (!edit)
        edit = PeerEditor::Load(EditSpeed::LargeFile(), Lexer);
    return *edit;
}

void Press(QsciScintilla &Edit, int Key, const QString &Text = {})
{
    QKeyEvent event(QEvent::KeyPress, Key, Qt::NoModifier, Text);
    QApplication::sendEvent(&Edit, &event);
}

void Prepare(QsciScintilla &Edit, EditSpeed::TOp Op, EditSpeed::TWhere Where)
{
    const int line = EditSpeed::LineAt(Where, Edit.lines());
    if (Op == EditSpeed::TOp::Delete100k) {
        Edit.setSelection(line, 4, line + EditSpeed::DeletedLines, 0);
        return;
    }
    if (Op == EditSpeed::TOp::Paste10 || Op == EditSpeed::TOp::Paste1000) {
        auto *mime = new QMimeData;
        QString text = EditSpeed::PastedLines(Op == EditSpeed::TOp::Paste10 ? 10 : 1000);
        mime->setText(text.replace(QLatin1String("\n"), QLatin1String("\r\n")));
        QApplication::clipboard()->setMimeData(mime);
    }
    Edit.setCursorPosition(line, 4);
}

void Act(QsciScintilla &Edit, EditSpeed::TOp Op)
{
    switch (Op) {
    case EditSpeed::TOp::Type: Press(Edit, Qt::Key_X, QStringLiteral("x")); break;
    case EditSpeed::TOp::Enter: Press(Edit, Qt::Key_Return, QStringLiteral("\r")); break;
    case EditSpeed::TOp::Backspace: Press(Edit, Qt::Key_Backspace); break;
    case EditSpeed::TOp::Paste10:
    case EditSpeed::TOp::Paste1000: Edit.paste(); break;
    case EditSpeed::TOp::Delete100k: Edit.removeSelectedText(); break;
    }
}

template <bool Lexer>
EditSpeed::TEditorCalls Calls()
{
    return {[](EditSpeed::TOp Op, EditSpeed::TWhere Where) { Prepare(Editor(Lexer), Op, Where); },
            [](EditSpeed::TOp Op) { Act(Editor(Lexer), Op); }, [] { Editor(Lexer).undo(); },
            [] { Editor(Lexer).redo(); }};
}

const bool registered = EditSpeed::RegisterCases("peer", Calls<true>);
const bool registeredPlain = EditSpeed::RegisterCases("peer-plain", Calls<false>);

} // namespace
