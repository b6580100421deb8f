#pragma once
// TFlatDropDown: a flat button with a drop-down arrow part, the right-most
// 16 pixels. A press on the main part clicks as a flat button does; a press
// on the arrow part opens DropDownPopup under the button and never clicks.

#include "FlatSpeedButton.h"

#include <QMenu>

class TFlatDropDown : public TFlatSpeedButton {
    Q_OBJECT
public:
    explicit TFlatDropDown(QWidget *parent = nullptr);

    QMenu *DropDownPopup() const { return FDropDownPopup; }
    void SetDropDownPopup(QMenu *Value);
    // 0 when the last press was on the main part, 1 on the arrow part.
    int DownModus() const { return FDownModus; }

    QRect MainPart() const;
    QRect ArrowPart() const;

    QSize sizeHint() const override { return QSize(58, 36); }

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;

private:
    void OpenPopup();
    void PopupClosed();

    QPointer<QMenu> FDropDownPopup;
    int FDownModus = 0;
};
