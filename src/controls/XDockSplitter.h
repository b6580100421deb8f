#pragma once
// TXDockSplitter: the 3-pixel bar beside a docked panel that resizes it. A
// left press starts tracking: a bar follows the mouse, kept Minimum pixels
// inside every edge of the parent, and the release reports how far it was
// dragged through OnSplit. The splitter moves nothing itself; its panel
// resizes and the parent's layout places both again.

#include <QWidget>

#include <functional>
#include <memory>

class QRubberBand;

enum TOrientation { sbHorizontal, sbVertical };

class TXDockSplitter : public QWidget {
    Q_OBJECT
public:
    // X and Y are the distance the bar was dragged; a vertical bar
    // (sbHorizontal) uses X, a horizontal one Y.
    using TSplitEvent = std::function<void(TXDockSplitter *Sender, int X, int Y)>;

    // Aligned left in its parent's align layout when the parent has one.
    explicit TXDockSplitter(QWidget *parent = nullptr);
    ~TXDockSplitter() override;

    TSplitEvent OnSplit;

    int Minimum() const { return FMinimum; }
    // A different value moves the splitter in from an edge it lies closer
    // to than the new minimum.
    void SetMinimum(int Value);
    // sbHorizontal: a vertical bar 3 pixels wide that splits sideways;
    // sbVertical: a horizontal bar 3 pixels high.
    TOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TOrientation Value);

    // Whether a drag is being tracked, and where its bar is (in the
    // parent's coordinates).
    bool Tracking() const { return FTracking; }
    QRect TrackBar() const;

    static constexpr int Thickness = 3;

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;

private:
    QPoint ParentPoint(const QPointF &Pos) const;
    void MoveBar(QPoint Point);

    int FMinimum = 30;
    TOrientation FOrientation = sbHorizontal;
    bool FTracking = false;
    QRect FLimits;
    QPoint FStart;
    QPoint FCurrent;
    std::unique_ptr<QRubberBand> FBar;
};
