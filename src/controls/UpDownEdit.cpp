/*
 * Pairs a line edit with a TUpDown that holds the value. The text is cut to digits and signs by a
 * validator and by Paste. Every textChanged sets the arrows' position from DigitsValue, or from 0
 * when it gives nothing, and setting or stepping the value writes the clamped position back
 * through ResetText. FTextClamped is set from textEdited, which only user edits emit, and is
 * cleared by ResetText. The arrows sit in a right text margin reserved by the constructor and are
 * placed again on resize and style change.
 */
#include "UpDownEdit.h"

#include "TextUtils.h"
#include "UpDown.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace {

constexpr int UpDownWidth = 16;
// Space between the text and the arrows.
constexpr int UpDownGap = 2;

bool IsDigitOrSign(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') || c == QLatin1Char('-');
}

// Drops every character but digits and signs from whatever reaches the
// text: typed keys, drops, and a paste that bypasses Paste.
class TDigitsValidator : public QValidator {
public:
    using QValidator::QValidator;

    // Never rejects; instead it rewrites the input and moves the cursor back by the characters
    // dropped before it. For example, "1a2b" with the cursor at 3 becomes "12" with the cursor at
    // 2.
    State validate(QString &input, int &pos) const override
    {
        QString kept;
        int keptPos = 0;
        for (int i = 0; i < input.size(); ++i) {
            if (!IsDigitOrSign(input.at(i)))
                continue;
            kept.append(input.at(i));
            if (i < pos)
                ++keptPos;
        }
        input = kept;
        pos = keptPos;
        return Acceptable;
    }
};

// The paste entry of a line edit's standard context menu. Qt names it only
// from 6.5 on; before, its caption (translated as Qt translates it) tells.
QAction *PasteAction(const QMenu &menu)
{
    const QString caption = QLineEdit::tr("&Paste");
    for (QAction *action : menu.actions()) {
        // Using startsWith rather than equality lets a caption that carries text after the
        // translated words still match.
        if (action->objectName() == QLatin1String("edit-paste") || action->text().startsWith(caption))
            return action;
    }
    return nullptr;
}

} // namespace

TUpDownEdit::TUpDownEdit(QWidget *parent)
    : QLineEdit(parent), FUpDown(new TUpDown(this))
{
    // Parented to the field, which therefore deletes it.
    setValidator(new TDigitsValidator(this));
    // Keeps typed text out of the strip where PlaceUpDown puts the arrows.
    setTextMargins(0, 0, UpDownWidth + UpDownGap, 0);
    connect(this, &QLineEdit::textChanged, this, &TUpDownEdit::TextChange);
    connect(this, &QLineEdit::textEdited, this, &TUpDownEdit::TextEdited);
    connect(FUpDown, &TUpDown::Stepped, this, &TUpDownEdit::ResetText);
    connect(FUpDown, &TUpDown::Released, this, &TUpDownEdit::UpDownReleased);
    ResetText();
}

int TUpDownEdit::Min() const
{
    return FUpDown->Min();
}

void TUpDownEdit::SetMin(int value)
{
    FUpDown->SetMin(value);
    // Narrowing a limit may have clamped the position, so the text is rewritten to match.
    ResetText();
}

int TUpDownEdit::Max() const
{
    return FUpDown->Max();
}

void TUpDownEdit::SetMax(int value)
{
    FUpDown->SetMax(value);
    ResetText();
}

int TUpDownEdit::Value() const
{
    return FUpDown->Position();
}

void TUpDownEdit::SetValue(int value)
{
    FUpDown->SetPosition(value);
    ResetText();
}

int TUpDownEdit::Step() const
{
    return FUpDown->Increment();
}

void TUpDownEdit::SetStep(int value)
{
    // Leaves the text alone, since the step only affects later arrow and key steps.
    FUpDown->SetIncrement(value);
}

void TUpDownEdit::ResetText()
{
    FTextClamped = false;
    ShowValue();
}

void TUpDownEdit::ShowValue()
{
    const QString text = QString::number(Value());
    // Comparing first leaves an equal text, and the cursor in it, untouched.
    if (this->text() != text)
        setText(text);
}

void TUpDownEdit::TextChange(const QString &text)
{
    // Runs for program and user changes alike. The position clamps whatever is read, so typing 99
    // with Max 10 leaves the text 99 and the value 10.
    FUpDown->SetPosition(DigitsValue(text).value_or(0));
}

void TUpDownEdit::TextEdited(const QString &text)
{
    // Runs before textChanged has moved the position.
    const int32_t typed = DigitsValue(text).value_or(0);
    // Tests the unclamped number. With Min 0 and Max 10, typing 12 sets the flag, and deleting
    // back to 1 clears it.
    FTextClamped = typed < Min() || typed > Max();
}

void TUpDownEdit::StepBy(int count)
{
    // Blocks key steps while read-only; changeEvent disables the arrows themselves.
    if (isReadOnly())
        return;
    FUpDown->StepBy(count);
    ResetText();
}

void TUpDownEdit::UpDownReleased()
{
    ResetText();
    // After an arrow is let go, the focus moves into the field if it is shown, so the Up and Down
    // keys then act on it.
    if (isVisible())
        setFocus(Qt::MouseFocusReason);
}

void TUpDownEdit::Paste(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    QString text = QApplication::clipboard()->text(mode);
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    insert(KeepDigits(text));
}

void TUpDownEdit::keyPressEvent(QKeyEvent *event)
{
    // Paste shortcuts are taken before the line edit sees them, so the pasted text goes through
    // Paste's line-break removal.
    if (event->matches(QKeySequence::Paste)) {
        Paste();
    } else if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        StepBy(event->key() == Qt::Key_Up ? 1 : -1);
    } else {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Accepting stops the handled keys from reaching the parent.
    event->accept();
}

void TUpDownEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Shows the clamped value in place of what was typed. It calls ShowValue rather than
    // ResetText, so FTextClamped is kept.
    ShowValue();
}

void TUpDownEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the primary selection on X11.
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        Paste(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TUpDownEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    if (QAction *paste = PasteAction(*menu)) {
        // The menu's own paste connections are cut, so only Paste runs, with its filtering.
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this] { Paste(); });
    }
    // A new menu is built for each event and deletes itself once closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TUpDownEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    PlaceUpDown();
}

void TUpDownEdit::PlaceUpDown()
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect inner = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // The arrows fill the right UpDownWidth pixels of the style's content rect, at its full
    // height.
    FUpDown->setGeometry(inner.right() + 1 - UpDownWidth, inner.top(), UpDownWidth, inner.height());
}

void TUpDownEdit::changeEvent(QEvent *event)
{
    // Disabling the arrows here also makes TUpDown::changeEvent end any press still held.
    if (event->type() == QEvent::ReadOnlyChange)
        FUpDown->setEnabled(!isReadOnly());
    else if (event->type() == QEvent::StyleChange)
        PlaceUpDown();
    QLineEdit::changeEvent(event);
}
