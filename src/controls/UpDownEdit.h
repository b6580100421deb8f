#pragma once
// TUpDownEdit: a one-line numeric field with a pair of arrow buttons inside
// its right edge. It takes digits and signs only and always reports a value
// within Min..Max: every change of the text is read as a number (its digits
// kept, an overlong one saturating) and clamped into the arrows' position.
// The text becomes that clamped value again when the value is set, an arrow
// or the Up and Down keys step it, and the field loses the focus; while the
// user types, it stays as typed.
//
// Slots connected to textChanged run after the position has followed the
// text, so they read the new Value.

#include <QClipboard>
#include <QLineEdit>

class TUpDown;

class TUpDownEdit : public QLineEdit {
    Q_OBJECT
public:
    // Minimum 0, maximum 10, value 0, text "0".
    explicit TUpDownEdit(QWidget *parent = nullptr);

    int Min() const;
    void SetMin(int value);
    int Max() const;
    void SetMax(int value);
    // Always within Min..Max.
    int Value() const;
    void SetValue(int value);
    int Step() const;
    void SetStep(int value);

    // The number the user last typed or pasted lay outside Min..Max and was
    // clamped. It stays set when leaving rewrites the text, and clears when
    // the value is set, stepped or typed again within the limits.
    bool TextClamped() const { return FTextClamped; }

    // The arrow pair at the right edge.
    TUpDown *UpDown() const { return FUpDown; }

    // Replaces the selection with the clipboard's text, its line breaks
    // dropped first and then reduced to its digits ("xyz" inserts "0").
    // Nothing happens while the field is read-only.
    void Paste(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void TextChange(const QString &text);
    void TextEdited(const QString &text);
    void StepBy(int count);
    void UpDownReleased();
    // The text := the value in decimal.
    void ShowValue();
    // The value came from the program or a step: shown, nothing typed pending.
    void ResetText();
    void PlaceUpDown();

    TUpDown *FUpDown;
    bool FTextClamped = false;
};
