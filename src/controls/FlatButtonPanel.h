#pragma once
// TFlatButtonPanel: the tool bar's panel. It lines up its flat buttons,
// drop-downs and separators in rows of ButtonHeight (when ButtonAlign is
// set), grows or shrinks to hold exactly those rows, and draws a grip at the
// left of each row and a line between rows.

#include <QColor>
#include <QWidget>

class TFlatButtonPanel : public QWidget {
    Q_OBJECT
public:
    explicit TFlatButtonPanel(QWidget *parent = nullptr);

    QColor Color() const { return FColor; }
    void SetColor(const QColor &Value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    bool Frame() const { return FFrame; }
    void SetFrame(bool Value);
    int ButtonHeight() const { return FButtonHeight; }
    void SetButtonHeight(int Value);
    bool ButtonAlign() const { return FButtonAlign; }
    void SetButtonAlign(bool Value);
    QColor FrameLight() const { return FFrameLight; }
    void SetFrameLight(const QColor &Value);
    QColor FrameShadow() const { return FFrameShadow; }
    void SetFrameShadow(const QColor &Value);
    bool ShowGrip() const { return FShowGrip; }
    void SetShowGrip(bool Value);

    // Aligns when ButtonAlign is set and no alignment is running; the
    // buttons call it when they move, resize or change Wrap.
    void RequestAlign();
    void AlignButtons();

    QSize sizeHint() const override { return QSize(105, 105); }

protected:
    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    bool event(QEvent *Event) override;

private:
    QList<QWidget *> AlignedChildren() const;
    void PaintGrip(QPainter &Painter, const QRect &Grip) const;

    QColor FColor;
    bool FFlat = true;
    bool FFrame = false;
    int FButtonHeight = 36;
    bool FButtonAlign = false;
    QColor FFrameLight;
    QColor FFrameShadow;
    bool FShowGrip = true;
    bool FCanAlign = true;
};
