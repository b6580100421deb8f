#pragma once
// TFlatSpeedButton: a flat picture button for the tool bar. It is flat until
// the mouse is over it (state 1: light background and a frame) and shows a
// darker background with the picture shifted by a pixel while pressed
// (state 2). It can carry a QAction: enabled state, picture, hint, caption,
// check mark and visibility follow the action, and a click triggers it.

#include "FlatButtonLayout.h"
#include "ImageList.h"

#include <QPointer>
#include <QWidget>

#include <functional>

#include <QAction>

class TFlatSpeedButton : public QWidget {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TFlatSpeedButton *Sender)>;

    explicit TFlatSpeedButton(QWidget *parent = nullptr);

    // Called by a click (a left press released over the button); without
    // it a click triggers the action.
    TNotifyEvent OnClick;

    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout Value);
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool Value);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &Value);
    // The panel starts a new row after this button.
    bool Wrap() const { return FWrap; }
    void SetWrap(bool Value);

    TImageList *Images() const { return FImages; }
    void SetImages(TImageList *Value);
    TImageList *DisabledImages() const { return FDisabledImages; }
    void SetDisabledImages(TImageList *Value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    // The size an action's own icon is drawn at when there is no image list.
    QSize IconSize() const { return FIconSize; }
    void SetIconSize(QSize Value);

    // The background in state 0; invalid (the default) lets the panel show.
    QColor Color() const { return FColor; }
    void SetColor(const QColor &Value);
    QColor SelDown() const { return FSelDown; }
    void SetSelDown(const QColor &Value);
    QColor SelFrame() const { return FSelFrame; }
    void SetSelFrame(const QColor &Value);
    QColor SelBack() const { return FSelBack; }
    void SetSelBack(const QColor &Value);

    // The action whose state the button shows. A picture number may come
    // with the action as its "ImageIndex" property.
    QAction *Action() const { return FAction; }
    void SetAction(QAction *Value);

    // 0 normal, 1 hot (mouse over), 2 pressed.
    int Modus() const { return FModus; }
    bool Checked() const { return FChecked; }

    QSize sizeHint() const override { return QSize(42, 36); }

protected:
    void paintEvent(QPaintEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    void moveEvent(QMoveEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

    // Whether a left press on this button is being tracked. While it is, the
    // mouse belongs to this button (Qt grabs it until the release), so no
    // other button turns hot meanwhile.
    bool &PressTracked() { return FPressTracked; }
    void SetModus(int Value);
    void Click();
    // Paints caption and picture inside (0, 0, FACEWIDTH, height) shifted
    // by OFFSET pixels, and a frame in SelFrame.
    void PaintFace(QPainter &Painter, int FaceWidth, int Offset);
    void PaintFrame(QPainter &Painter, const QRect &Frame);
    void RealignPanel();

private:
    void ActionChanged();
    QSize PictureSize() const;
    void PaintPicture(QPainter &Painter, const QRect &Area, int Offset);

    bool FPressTracked = false;
    TButtonLayout FLayout = blGlyphLeft;
    bool FShowCaption = false;
    QString FCaption;
    bool FWrap = false;
    QPointer<TImageList> FImages;
    QPointer<TImageList> FDisabledImages;
    int FImageIndex = -1;
    QSize FIconSize{24, 24};
    int FModus = 0;
    bool FChecked = false;
    QColor FColor;
    QColor FSelDown{0x9E, 0xB5, 0xE4};  // $E4B59E
    QColor FSelFrame{0x74, 0x95, 0xD8}; // $D89574
    QColor FSelBack{0xC6, 0xD3, 0xEF};  // $EFD3C6
    QPointer<QAction> FAction;
    int FActionImageIndex = -1;
};
