/*
 * Turns mouse events into a state of 0, 1 or 2 and repaints on each change. A left press released
 * inside calls Click. Painting chooses the background from the state and Checked, then PaintFace
 * places the caption and the picture. The picture comes from the image list at ImageIndex, or else
 * from the action's icon. A linked action's changed signal copies its state in through
 * ActionChanged. Moves, resizes and Wrap ask a parent TFlatButtonPanel to realign.
 */
#include "FlatSpeedButton.h"

#include "FlatButtonPanel.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TFlatSpeedButton::TFlatSpeedButton(QWidget *parent) : QWidget(parent)
{
    resize(42, 36);
    // With mouse tracking on, move events arrive with no mouse button held, so the button can turn
    // hot.
    setMouseTracking(true);
}

// --- Properties ----------------------------------------------------------------------------

void TFlatSpeedButton::SetLayout(TButtonLayout Value)
{
    if (Value != FLayout) {
        FLayout = Value;
        update();
    }
}

void TFlatSpeedButton::SetShowCaption(bool Value)
{
    if (Value != FShowCaption) {
        FShowCaption = Value;
        update();
    }
}

void TFlatSpeedButton::SetCaption(const QString &Value)
{
    if (Value != FCaption) {
        FCaption = Value;
        update();
    }
}

void TFlatSpeedButton::SetWrap(bool Value)
{
    if (Value != FWrap) {
        FWrap = Value;
        // Wrap only affects the panel's rows, so the button itself needs no repaint.
        RealignPanel();
    }
}

void TFlatSpeedButton::SetImages(TImageList *Value)
{
    if (Value == FImages)
        return;
    if (FImages)
        disconnect(FImages, nullptr, this, nullptr);
    FImages = Value;
    if (Value) {
        // destroyed also repaints: the QPointer is then null and the action's icon, if any, is
        // used.
        connect(Value, &TImageList::Changed, this, qOverload<>(&QWidget::update));
        connect(Value, &QObject::destroyed, this, qOverload<>(&QWidget::update));
    }
    update();
}

void TFlatSpeedButton::SetDisabledImages(TImageList *Value)
{
    if (Value == FDisabledImages)
        return;
    if (FDisabledImages)
        disconnect(FDisabledImages, nullptr, this, nullptr);
    FDisabledImages = Value;
    if (Value) {
        connect(Value, &TImageList::Changed, this, qOverload<>(&QWidget::update));
        connect(Value, &QObject::destroyed, this, qOverload<>(&QWidget::update));
    }
    update();
}

void TFlatSpeedButton::SetImageIndex(int Value)
{
    if (Value != FImageIndex) {
        FImageIndex = Value;
        update();
    }
}

void TFlatSpeedButton::SetIconSize(QSize Value)
{
    if (Value != FIconSize) {
        FIconSize = Value;
        update();
    }
}

void TFlatSpeedButton::SetColor(const QColor &Value)
{
    if (Value != FColor) {
        FColor = Value;
        update();
    }
}

void TFlatSpeedButton::SetSelDown(const QColor &Value)
{
    if (Value != FSelDown) {
        FSelDown = Value;
        update();
    }
}

void TFlatSpeedButton::SetSelFrame(const QColor &Value)
{
    if (Value != FSelFrame) {
        FSelFrame = Value;
        update();
    }
}

void TFlatSpeedButton::SetSelBack(const QColor &Value)
{
    if (Value != FSelBack) {
        FSelBack = Value;
        update();
    }
}

// --- The action ----------------------------------------------------------------------------

void TFlatSpeedButton::SetAction(QAction *Value)
{
    if (Value == FAction)
        return;
    if (FAction)
        disconnect(FAction, nullptr, this, nullptr);
    FAction = Value;
    // A new link starts without a picture of its own; the action's number
    // then takes its place.
    FImageIndex = -1;
    FActionImageIndex = -1;
    if (Value) {
        connect(Value, &QAction::changed, this, &TFlatSpeedButton::ActionChanged);
        connect(Value, &QObject::destroyed, this, qOverload<>(&QWidget::update));
        // The action's state is copied at once, not only on its next change.
        ActionChanged();
    }
    update();
}

void TFlatSpeedButton::ActionChanged()
{
    setEnabled(FAction->isEnabled());
    // The button is shown or hidden only when it has a parent, since showing a parentless widget
    // would open it as a window.
    if (parentWidget())
        setVisible(FAction->isVisible());
    setToolTip(FAction->toolTip());
    // The action's text replaces any caption set through SetCaption, and does so again on every
    // change.
    FCaption = FAction->iconText();
    FChecked = FAction->isCheckable() && FAction->isChecked();
    const QVariant number = FAction->property("ImageIndex");
    if (number.isValid()) {
        int index = number.toInt();
        // With an image list, an out-of-range number becomes -1. Without a list, the number is
        // kept.
        if (FImages && (index < 0 || index >= FImages->Count()))
            index = -1;
        // A number the owner set on the button itself stays.
        if (FImageIndex == FActionImageIndex)
            FImageIndex = index;
        FActionImageIndex = index;
    }
    update();
}

void TFlatSpeedButton::Click()
{
    // OnClick replaces the action's trigger; the two never run together.
    if (OnClick)
        OnClick(this);
    else if (FAction)
        FAction->trigger();
}

// --- States --------------------------------------------------------------------------------

void TFlatSpeedButton::SetModus(int Value)
{
    if (Value != FModus) {
        FModus = Value;
        update();
    }
}

void TFlatSpeedButton::enterEvent(QEnterEvent *Event)
{
    // While a press is tracked, or while disabled, the button does not turn hot.
    if (!PressTracked() && isEnabled())
        SetModus(1);
    QWidget::enterEvent(Event);
}

void TFlatSpeedButton::leaveEvent(QEvent *Event)
{
    if (!PressTracked())
        SetModus(0);
    QWidget::leaveEvent(Event);
}

void TFlatSpeedButton::mousePressEvent(QMouseEvent *Event)
{
    // A press with any other button clears tracking, so its release never clicks.
    PressTracked() = Event->button() == Qt::LeftButton;
    if (PressTracked() && isEnabled())
        SetModus(2);
}

void TFlatSpeedButton::mouseMoveEvent(QMouseEvent *Event)
{
    if (!isEnabled())
        return;
    // Sliding off during a press shows the hot state, and a release outside then does not click.
    if (PressTracked())
        SetModus(rect().contains(Event->position().toPoint()) ? 2 : 1);
    else
        SetModus(1);
}

void TFlatSpeedButton::mouseReleaseEvent(QMouseEvent *Event)
{
    if (!isEnabled() || !PressTracked())
        return;
    const bool inside = rect().contains(Event->position().toPoint());
    // The state is reset before Click, so a handler sees the button at rest.
    SetModus(0);
    PressTracked() = false;
    if (inside)
        Click();
}

void TFlatSpeedButton::changeEvent(QEvent *Event)
{
    // Enabling or disabling drops the hot and pressed looks.
    if (Event->type() == QEvent::EnabledChange)
        SetModus(0);
    QWidget::changeEvent(Event);
}

void TFlatSpeedButton::moveEvent(QMoveEvent *Event)
{
    QWidget::moveEvent(Event);
    // Alignment changes geometry too, but those calls are blocked while the panel aligns.
    RealignPanel();
}

void TFlatSpeedButton::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    RealignPanel();
}

void TFlatSpeedButton::RealignPanel()
{
    if (auto *panel = qobject_cast<TFlatButtonPanel *>(parentWidget()))
        panel->RequestAlign();
}

// --- Painting ------------------------------------------------------------------------------

void TFlatSpeedButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // With no valid Color at rest, nothing is filled and the panel shows through.
    if (FModus == 2 || (FModus == 0 && FChecked))
        painter.fillRect(rect(), FSelDown);
    else if (FModus == 1)
        painter.fillRect(rect(), FSelBack);
    else if (FColor.isValid())
        painter.fillRect(rect(), FColor);
    PaintFace(painter, width(), FModus == 2 ? 1 : 0);
    // Checked buttons keep their frame at rest as well.
    if (FModus != 0 || FChecked)
        PaintFrame(painter, QRect(0, 0, width() - 1, height() - 1));
}

QSize TFlatSpeedButton::PictureSize() const
{
    // Once a list is set, the action's icon is never used. An index of -1 then gives size 0 and no
    // picture.
    if (FImages && FImageIndex != -1 && FImages->Count() > 0)
        return QSize(FImages->Width(), FImages->Height());
    if (!FImages && FAction && !FAction->icon().isNull())
        return FIconSize;
    return QSize(0, 0);
}

void TFlatSpeedButton::PaintFace(QPainter &Painter, int FaceWidth, int Offset)
{
    Painter.setFont(font());
    const QFontMetrics metrics(font());
    // Text size is measured even when no caption is shown.
    const bool withCaption = FShowCaption && !FCaption.isEmpty();
    const QSize textSize(metrics.horizontalAdvance(FCaption), metrics.height());
    const TFaceRects rects = FaceRects(FLayout, QRect(0, 0, FaceWidth, height()), PictureSize(), textSize, withCaption);
    if (withCaption) {
        Painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        Painter.drawText(rects.Text.translated(Offset, Offset), Qt::AlignCenter | Qt::TextSingleLine, FCaption);
    }
    // A null picture rect means nothing is drawn.
    if (!rects.Picture.isNull())
        PaintPicture(Painter, rects.Picture, Offset);
}

void TFlatSpeedButton::PaintPicture(QPainter &Painter, const QRect &Area, int Offset)
{
    const QSize size = PictureSize();
    // This centres the picture: an area 42 wide with a 24-pixel picture gives x = 9 + Offset.
    const int x = Area.left() + (Area.width() - size.width()) / 2 + Offset;
    const int y = Area.top() + (Area.height() - size.height()) / 2 + Offset;
    // Without a list, the picture size came from the action's icon, which is drawn in the Disabled
    // mode when the button is disabled.
    if (!FImages) {
        FAction->icon().paint(&Painter, QRect(QPoint(x, y), size), Qt::AlignCenter,
                              isEnabled() ? QIcon::Normal : QIcon::Disabled);
        return;
    }
    // Numbers out of range are clamped: index 7 in a list of 5 draws image 4, and other negatives
    // draw 0.
    const int number = std::clamp(FImageIndex, 0, FImages->Count() - 1);
    // The disabled list is used only when it has images, and the number is limited to its count.
    if (!isEnabled() && FDisabledImages && FDisabledImages->Count() > 0)
        FDisabledImages->Draw(Painter, x, y, std::min(number, FDisabledImages->Count() - 1), true);
    else
        FImages->Draw(Painter, x, y, number, isEnabled());
}

void TFlatSpeedButton::PaintFrame(QPainter &Painter, const QRect &Frame)
{
    Painter.setPen(FSelFrame);
    Painter.setBrush(Qt::NoBrush);
    // A 1-pixel pen covers width + 1 pixels, so callers pass width() - 1.
    Painter.drawRect(Frame);
}
