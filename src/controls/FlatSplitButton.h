#pragma once
// TFlatSplitButton: the thin engraved separator between groups of tool bar
// buttons, a dark and a light line side by side in the middle.

#include <QColor>
#include <QWidget>

class TFlatSplitButton : public QWidget {
    Q_OBJECT
public:
    explicit TFlatSplitButton(QWidget *parent = nullptr);

    QColor DownColor() const { return FDownColor; }
    void SetDownColor(const QColor &Value);
    QColor UpColor() const { return FUpColor; }
    void SetUpColor(const QColor &Value);

    QSize sizeHint() const override { return QSize(5, 36); }

protected:
    void paintEvent(QPaintEvent *Event) override;
    void moveEvent(QMoveEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    void RealignPanel();

    QColor FDownColor{Qt::gray};
    QColor FUpColor{Qt::white};
};
