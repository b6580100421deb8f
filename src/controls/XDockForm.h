#pragma once
// TXDockForm: the floating window of a docking panel, a frameless tool
// window that stays on top. It draws its own caption strip (the platform's
// caption look, with a flat close button at its right end) and a thin
// sizing frame; the panel's controls sit below the strip.
//
// A press on the close button reports OnDockClose. A press elsewhere on the
// strip starts a drag: an outline follows the mouse, every move is reported
// through OnDockMouseMove and the release through OnDockMouseUp with the
// press point and the release point; the panel decides whether that docks it
// or moves the window. Where the window system places windows itself, the
// drag is handed to it instead and only a double-click on the strip
// (OnDockDblClick) or the close button brings the panel back.

#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>

class QVBoxLayout;
class TXDockOutline;

class TXDockForm : public QWidget {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TXDockForm *Sender)>;
    using TXDockMouseMoveEvent = std::function<void(TXDockForm *Sender, QPoint pt)>;
    using TXDockMouseUpEvent = std::function<void(TXDockForm *Sender, QPoint fpt, QPoint tpt)>;

    explicit TXDockForm(QWidget *parent = nullptr);
    ~TXDockForm() override;

    TXDockMouseMoveEvent OnDockMouseMove;
    TXDockMouseUpEvent OnDockMouseUp;
    TNotifyEvent OnDockClose;
    TNotifyEvent OnDockDblClick;

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &Value);

    // Height of the caption strip: the style's height of a tool window's
    // title bar.
    int CaptionHeight() const;
    // The strip and its close area (the right square of the strip), in the
    // window's coordinates.
    QRect CaptionRect() const;
    QRect CloseArea() const;

    // The room for the panel's controls: below the strip, inside the frame.
    QVBoxLayout *ClientLayout() const { return FClient; }
    QSize ClientSize() const;
    void SetClientSize(QSize Value);

    // False where the window system places windows itself (see above).
    bool GlobalPlacement() const { return FGlobalPlacement; }
    void SetGlobalPlacement(bool Value) { FGlobalPlacement = Value; }

    // The outline of a caption drag in progress (screen coordinates), else
    // empty.
    QRect DragOutline() const;

    static constexpr int FrameWidth = 3;

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;

private:
    Qt::Edges FrameEdges(QPoint Pos) const;
    void StartResize(Qt::Edges Edges, QPoint Global);
    void TrackResize(QPoint Global);
    void PaintCaption(QPainter &Painter);

    QVBoxLayout *FClient;
    bool FGlobalPlacement = true;
    std::unique_ptr<TXDockOutline> FOutline;
    QPoint FPressPoint;
    QRect FPressGeometry;
    Qt::Edges FResizeEdges;
};
