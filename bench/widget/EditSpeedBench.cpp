// Editing speed of the editor control on a 3-million-line, 100 MB Pascal
// file in an offscreen window of 1000x700: each operation at the top, the
// middle and the end of the file, timed from the command to the repainted
// view, and the Undo and Redo of each. Only the control's public commands
// and its keys are used.
#include "FormatEdit.h"

#include "EditSpeedFixture.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>

namespace {

TFormatEdit &Editor()
{
    // Never deleted: the application object goes first at exit.
    static TFormatEdit *edit = nullptr;
    if (!edit) {
        edit = new TFormatEdit;
        edit->SetFormatType(ftPas);
        edit->resize(1000, 700);
        edit->show();
        edit->Lines().LoadFromFile(EditSpeed::LargeFile());
        QApplication::processEvents();
    }
    return *edit;
}

void Press(int Key, const QString &Text = {})
{
    QKeyEvent event(QEvent::KeyPress, Key, Qt::NoModifier, Text);
    QApplication::sendEvent(&Editor(), &event);
}

void Prepare(EditSpeed::TOp Op, EditSpeed::TWhere Where)
{
    const TPoint at{4, EditSpeed::LineAt(Where, Editor().Lines().Count())};
    if (Op == EditSpeed::TOp::Delete100k) {
        Editor().SelectBlock(at, {0, at.Y + EditSpeed::DeletedLines});
        return;
    }
    if (Op == EditSpeed::TOp::Paste10 || Op == EditSpeed::TOp::Paste1000) {
        auto *mime = new QMimeData;
        mime->setText(EditSpeed::PastedLines(Op == EditSpeed::TOp::Paste10 ? 10 : 1000));
        QApplication::clipboard()->setMimeData(mime);
    }
    Editor().SelectBlock(at, at);
    Editor().SetSelPoint(at);
}

void Act(EditSpeed::TOp Op)
{
    switch (Op) {
    case EditSpeed::TOp::Type: Press(Qt::Key_X, QStringLiteral("x")); break;
    case EditSpeed::TOp::Enter: Press(Qt::Key_Return, QStringLiteral("\r")); break;
    case EditSpeed::TOp::Backspace: Press(Qt::Key_Backspace); break;
    case EditSpeed::TOp::Paste10:
    case EditSpeed::TOp::Paste1000: Editor().PasteFromClipBoard(); break;
    case EditSpeed::TOp::Delete100k: Editor().DeleteSelText(); break;
    }
}

EditSpeed::TEditorCalls Calls()
{
    return {Prepare, Act, [] { Editor().Undo(); }, [] { Editor().Redo(); }};
}

const bool registered = EditSpeed::RegisterCases("edit", Calls);

} // namespace
