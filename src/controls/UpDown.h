#pragma once
// TUpDown: a pair of arrow buttons, one above the other, that holds a
// position within Min..Max. A press on the upper arrow raises the position
// by Increment, on the lower one lowers it; held down, the arrow repeats
// after a short delay. The position never leaves Min..Max: setting it, or
// narrowing the limits, clamps it.

#include <QTimer>
#include <QWidget>

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget *parent = nullptr);

    int Min() const { return FMin; }
    void SetMin(int Value);
    int Max() const { return FMax; }
    void SetMax(int Value);
    int Position() const { return FPosition; }
    void SetPosition(int Value);
    int Increment() const { return FIncrement; }
    void SetIncrement(int Value) { FIncrement = Value; }

    // Moves the position by COUNT increments within the limits, without
    // overflow however large the increment.
    void StepBy(int Count);

    // The arrow held down: 1 the upper, -1 the lower, 0 none.
    int Pressed() const { return FPressed; }

    QSize sizeHint() const override { return QSize(16, 22); }

signals:
    // The position moved under an arrow (each repeat included).
    void Stepped();
    // The held arrow was let go.
    void Released();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // VALUE within Min..Max. Limits the wrong way round give Min.
    int Clamp(qint64 Value) const;
    // The arrow under POINT: 1 the upper half, -1 the lower.
    int ArrowAt(const QPoint &point) const;
    void Repeat();
    void EndPress();
    void PaintArrow(QPainter &painter, const QRect &half, int direction) const;

    int FMin = 0;
    int FMax = 10;
    int FPosition = 0;
    int FIncrement = 1;
    int FPressed = 0;
    QTimer FRepeat;
};
