/*
 * Splits the button into a main part and a 16-pixel arrow part at the right, and records in
 * FDownModus which part a left press hit. A press on the main part clicks on release as the base
 * button does. A press on the arrow opens the popup below the button and keeps it pressed until
 * the menu hides. Painting reuses the base PaintFace and PaintFrame over the narrower face.
 */
#include "FlatDropDown.h"

#include "ControlPictures.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int ArrowWidth = 16;

} // namespace

TFlatDropDown::TFlatDropDown(QWidget *parent) : TFlatSpeedButton(parent)
{
    resize(58, 36);
}

void TFlatDropDown::SetDropDownPopup(QMenu *Value)
{
    if (Value == FDropDownPopup)
        return;
    if (FDropDownPopup)
        disconnect(FDropDownPopup, nullptr, this, nullptr);
    FDropDownPopup = Value;
    // The menu is held by a QPointer, which is nulled on destroy; the repaint then drops the
    // open-menu behaviour's state.
    if (Value)
        connect(Value, &QObject::destroyed, this, qOverload<>(&QWidget::update));
    update();
}

QRect TFlatDropDown::MainPart() const
{
    return QRect(0, 0, width() - ArrowWidth, height());
}

QRect TFlatDropDown::ArrowPart() const
{
    return QRect(width() - ArrowWidth, 0, ArrowWidth, height());
}

void TFlatDropDown::mousePressEvent(QMouseEvent *Event)
{
    PressTracked() = Event->button() == Qt::LeftButton;
    if (!PressTracked() || !isEnabled())
        return;
    // Example: for width 58, presses at x 42 and beyond hit the arrow.
    FDownModus = Event->position().x() >= width() - ArrowWidth ? 1 : 0;
    SetModus(2);
    // This repaints even when only FDownModus changed and Modus was already 2.
    update();
    if (FDownModus == 1 && FDropDownPopup)
        OpenPopup();
}

void TFlatDropDown::OpenPopup()
{
    // The single-shot connection is removed after it fires once, so each opening adds one. popup
    // returns at once.
    connect(FDropDownPopup, &QMenu::aboutToHide, this, &TFlatDropDown::PopupClosed, Qt::SingleShotConnection);
    FDropDownPopup->popup(mapToGlobal(QPoint(0, height())));
}

void TFlatDropDown::PopupClosed()
{
    // The menu takes the mouse, so this button never sees the release. This ends the press
    // instead.
    SetModus(0);
    PressTracked() = false;
}

void TFlatDropDown::mouseMoveEvent(QMouseEvent *Event)
{
    if (!isEnabled())
        return;
    if (!PressTracked()) {
        SetModus(1);
        return;
    }
    const QRect pressed = FDownModus == 1 ? ArrowPart() : MainPart();
    SetModus(pressed.contains(Event->position().toPoint()) ? 2 : 1);
}

void TFlatDropDown::mouseReleaseEvent(QMouseEvent *Event)
{
    if (!isEnabled() || !PressTracked())
        return;
    // It clicks only when the press and the release were both on the main part.
    const bool clicks = FDownModus == 0 && MainPart().contains(Event->position().toPoint());
    SetModus(0);
    PressTracked() = false;
    if (clicks)
        Click();
}

void TFlatDropDown::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Only a main-part press shows the dark background and the shifted face. An arrow press shows
    // the hot background.
    const bool mainPressed = Modus() == 2 && FDownModus == 0;
    if (mainPressed || (Modus() == 0 && Checked()))
        painter.fillRect(rect(), SelDown());
    else if (Modus() != 0)
        painter.fillRect(rect(), SelBack());
    else if (Color().isValid())
        painter.fillRect(rect(), Color());
    PaintFace(painter, width() - ArrowWidth, mainPressed ? 1 : 0);
    const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    DrawDropArrow(painter, QPoint(width() - ArrowWidth / 2, height() / 2), ink);
    if (Modus() != 0) {
        // drawRect covers width + 1 pixels. For width 58 the main frame spans x 0–41 and the arrow
        // frame x 42–57.
        PaintFrame(painter, QRect(0, 0, width() - 17, height() - 1));
        PaintFrame(painter, QRect(width() - ArrowWidth, 0, ArrowWidth - 1, height() - 1));
    }
}
