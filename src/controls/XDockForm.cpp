/*
 * A frameless, always-on-top tool window that paints its own frame and caption and moves, resizes
 * and closes itself from mouse events. A press on the frame resizes, through the window system
 * when it accepts, otherwise by tracking moves against the geometry at the press. A press on the
 * caption closes, moves through the window system or, with FGlobalPlacement, drags a TXDockOutline
 * while OnDockMouseMove and OnDockMouseUp report the pointer. A set FOutline marks a drag and
 * pairs with an override cursor that release or destruction restores.
 */
#include "XDockForm.h"

#include "ControlPictures.h"
#include "XDockOutline.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QVBoxLayout>
#include <QWindow>
#include <qdrawutil.h>

#include <algorithm>

namespace {

Qt::CursorShape EdgeCursor(Qt::Edges edges)
{
    const bool left = edges & Qt::LeftEdge;
    const bool right = edges & Qt::RightEdge;
    const bool top = edges & Qt::TopEdge;
    const bool bottom = edges & Qt::BottomEdge;
    // Both diagonals are tested before single edges, so a corner gets a diagonal cursor.
    if ((left && top) || (right && bottom))
        return Qt::SizeFDiagCursor;
    if ((left && bottom) || (right && top))
        return Qt::SizeBDiagCursor;
    if (left || right)
        return Qt::SizeHorCursor;
    if (top || bottom)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

} // namespace

TXDockForm::TXDockForm(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      FClient(new QVBoxLayout(this))
{
    setWindowTitle(QStringLiteral("DockForm"));
    setMouseTracking(true);
    FClient->setSpacing(0);
    // The margins keep client widgets off the frame and below the caption strip that paintEvent
    // draws.
    FClient->setContentsMargins(FrameWidth, FrameWidth + CaptionHeight(), FrameWidth, FrameWidth);
    setMinimumSize(4 * CaptionHeight(), 2 * CaptionHeight() + 2 * FrameWidth);
    // Adds the frame on all sides and the caption on top, so the window becomes 352 + 2*FrameWidth
    // wide and 194 + 2*FrameWidth + CaptionHeight() high.
    SetClientSize(QSize(352, 194));
}

TXDockForm::~TXDockForm()
{
    // A drag still open at destruction restores the override cursor it set.
    if (FOutline)
        QGuiApplication::restoreOverrideCursor();
}

void TXDockForm::SetCaption(const QString &Value)
{
    setWindowTitle(Value);
    update();
}

int TXDockForm::CaptionHeight() const
{
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.titleBarFlags = Qt::Tool | Qt::WindowTitleHint;
    // Never less than the font height plus 4, so the caption text fits even where the style's
    // title-bar metric is small.
    return std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, this), fontMetrics().height() + 4);
}

QRect TXDockForm::CaptionRect() const
{
    return QRect(FrameWidth, FrameWidth, width() - 2 * FrameWidth, CaptionHeight());
}

QRect TXDockForm::CloseArea() const
{
    const QRect strip = CaptionRect();
    // A square as high as the caption, at its right end.
    return QRect(strip.right() + 1 - strip.height(), strip.top(), strip.height(), strip.height());
}

QSize TXDockForm::ClientSize() const
{
    return size() - QSize(2 * FrameWidth, 2 * FrameWidth + CaptionHeight());
}

void TXDockForm::SetClientSize(QSize Value)
{
    resize(Value + QSize(2 * FrameWidth, 2 * FrameWidth + CaptionHeight()));
}

QRect TXDockForm::DragOutline() const
{
    return FOutline ? FOutline->Rect() : QRect();
}

void TXDockForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    qDrawWinPanel(&painter, rect(), palette(), false);
    PaintCaption(painter);
}

void TXDockForm::PaintCaption(QPainter &Painter)
{
    const bool active = isActiveWindow();
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.rect = CaptionRect();
    option.text = windowTitle();
    option.icon = windowIcon();
    option.subControls = QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarSysMenu;
    option.titleBarFlags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    // The styles read the active look from the state flags, in both places.
    option.titleBarState = active ? int(QStyle::State_Active) : 0;
    option.state.setFlag(QStyle::State_Active, active);
    // The colour group is switched too, so palette-based drawing follows the active state.
    option.palette.setCurrentColorGroup(active ? QPalette::Active : QPalette::Inactive);
    style()->drawComplexControl(QStyle::CC_TitleBar, &option, &Painter, this);
    const QRect area = CloseArea();
    // The close glyph is inset 4 pixels on the left, 1 on the right and 2 at the top and bottom of
    // the close square.
    const QRect button(QPoint(area.left() + 4, area.top() + 2), QPoint(area.right() - 1, area.bottom() - 2));
    const QColor ink = active ? palette().color(QPalette::HighlightedText) : palette().color(QPalette::WindowText);
    DrawTabButton(Painter, button, TTabButton::Close, ink, false, QColor());
}

Qt::Edges TXDockForm::FrameEdges(QPoint Pos) const
{
    Qt::Edges edges;
    // Each flag is tested on its own, so a point within FrameWidth of two sides yields a corner.
    edges.setFlag(Qt::LeftEdge, Pos.x() < FrameWidth);
    edges.setFlag(Qt::RightEdge, Pos.x() >= width() - FrameWidth);
    edges.setFlag(Qt::TopEdge, Pos.y() < FrameWidth);
    edges.setFlag(Qt::BottomEdge, Pos.y() >= height() - FrameWidth);
    return edges;
}

void TXDockForm::StartResize(Qt::Edges Edges, QPoint Global)
{
    // When the window system takes the resize, FResizeEdges stays empty and move events do not
    // track it.
    if (windowHandle() && windowHandle()->startSystemResize(Edges))
        return;
    FResizeEdges = Edges;
    FPressPoint = Global;
    FPressGeometry = geometry();
}

void TXDockForm::TrackResize(QPoint Global)
{
    const QPoint d = Global - FPressPoint;
    const QSize least = minimumSize();
    QRect g = FPressGeometry;
    // Each side follows the pointer but stops where the window would fall below minimumSize. For
    // example, with minimum width 80, left 100 and right 299, the left edge cannot pass 220.
    if (FResizeEdges & Qt::LeftEdge)
        g.setLeft(std::min(g.left() + d.x(), g.right() + 1 - least.width()));
    if (FResizeEdges & Qt::RightEdge)
        g.setRight(std::max(g.right() + d.x(), g.left() - 1 + least.width()));
    if (FResizeEdges & Qt::TopEdge)
        g.setTop(std::min(g.top() + d.y(), g.bottom() + 1 - least.height()));
    if (FResizeEdges & Qt::BottomEdge)
        g.setBottom(std::max(g.bottom() + d.y(), g.top() - 1 + least.height()));
    setGeometry(g);
}

void TXDockForm::mousePressEvent(QMouseEvent *Event)
{
    const QPoint pos = Event->position().toPoint();
    const QPoint global = Event->globalPosition().toPoint();
    // Only the left button resizes; other buttons on the frame go on to the caption test, which
    // lies inside the frame and rejects them.
    if (const Qt::Edges edges = FrameEdges(pos); edges && Event->button() == Qt::LeftButton) {
        StartResize(edges, global);
        return;
    }
    // A press during an outline drag is ignored, so that the drag does not restart.
    if (!CaptionRect().contains(pos) || FOutline)
        return;
    // Any button on the close square closes.
    if (CloseArea().contains(pos)) {
        if (OnDockClose)
            OnDockClose(this);
        return;
    }
    // Without global placement the window system moves the window, and no outline, callback or
    // cursor change follows.
    if (!FGlobalPlacement) {
        if (Event->button() == Qt::LeftButton && windowHandle())
            windowHandle()->startSystemMove();
        return;
    }
    FPressPoint = global;
    // The geometry at the press is the base that every later move offsets, so the outline starts
    // over the window itself.
    FPressGeometry = frameGeometry();
    FOutline = std::make_unique<TXDockOutline>(this, true);
    FOutline->Show(FPressGeometry);
    // Holds the arrow cursor for the whole drag; release or the destructor restores it once.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
}

void TXDockForm::mouseMoveEvent(QMouseEvent *Event)
{
    const QPoint global = Event->globalPosition().toPoint();
    // A tracked resize comes first, then an outline drag; otherwise only the hover cursor follows
    // the frame edges.
    if (FResizeEdges) {
        TrackResize(global);
    } else if (FOutline) {
        FOutline->Show(FPressGeometry.translated(global - FPressPoint));
        if (OnDockMouseMove)
            OnDockMouseMove(this, global);
    } else {
        setCursor(EdgeCursor(FrameEdges(Event->position().toPoint())));
    }
}

void TXDockForm::mouseReleaseEvent(QMouseEvent *Event)
{
    // Ending a tracked resize reaches no callback.
    if (FResizeEdges) {
        FResizeEdges = {};
        return;
    }
    if (!FOutline)
        return;
    // The outline is dropped and the cursor restored before OnDockMouseUp gets both the press
    // point and the release point.
    FOutline.reset();
    QGuiApplication::restoreOverrideCursor();
    if (OnDockMouseUp)
        OnDockMouseUp(this, FPressPoint, Event->globalPosition().toPoint());
}

void TXDockForm::mouseDoubleClickEvent(QMouseEvent *Event)
{
    const QPoint pos = Event->position().toPoint();
    // A double click on the close square is ignored.
    if (CaptionRect().contains(pos) && !CloseArea().contains(pos) && OnDockDblClick)
        OnDockDblClick(this);
}

void TXDockForm::changeEvent(QEvent *Event)
{
    // Repaints so that the caption switches between its active and inactive looks.
    if (Event->type() == QEvent::ActivationChange)
        update();
    QWidget::changeEvent(Event);
}

void TXDockForm::closeEvent(QCloseEvent *Event)
{
    // Closing through the window system goes the way of the close button,
    // so that the panel knows.
    if (!OnDockClose)
        return;
    // With a handler set, the close is refused here and left to the handler; without one, the
    // close goes ahead.
    Event->ignore();
    OnDockClose(this);
}
