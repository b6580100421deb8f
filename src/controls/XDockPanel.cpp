/*
 * Implements the docking panel: its grip strip, the grip drag that docks or floats it, and the
 * handoff of its controls between its own layout FClient and the floating TXDockForm's layout.
 * FDockStatus decides which layout holds the controls and which widget DockRect and DockShowing
 * look at; FloatAt and DockBack switch the status and move the controls. A grip drag lives from
 * press to release in FOutline, with an application override cursor that the release or the
 * destructor restores. The optional splitter shows only while the panel is docked and not hidden,
 * and PlaceSplitter is rerun after changes of site, size, visibility or status.
 */
#include "XDockPanel.h"

#include "AlignLayout.h"
#include "ControlUtils.h"
#include "XDockForm.h"
#include "XDockOutline.h"
#include "XDockSplitter.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Indexed by TXDockSite, whose order is left, top, right, bottom.
const TAlign SiteAligns[] = {alLeft, alTop, alRight, alBottom};

// The splitter lies on the panel's inner side, across the way it resizes.
struct TSplitterPlace {
    TOrientation Orientation;
    TAlign Align;
};
// Also indexed by site. A panel docked left gets a horizontal splitter aligned left as well, and
// PlaceSplitter puts it after the panel so it lies on the panel's inner side.
const TSplitterPlace SplitterPlaces[] = {
    {sbHorizontal, alLeft}, {sbVertical, alTop}, {sbHorizontal, alRight}, {sbVertical, alBottom}};

QList<QWidget *> LayoutWidgets(const QLayout &layout)
{
    QList<QWidget *> controls;
    for (int i = 0; i < layout.count(); ++i)
        controls << layout.itemAt(i)->widget();
    return controls;
}

// Moves the controls of FROM to TO in their order. A control that was not
// hidden on purpose shows again with its new container.
void MoveControls(QVBoxLayout *from, QVBoxLayout *to)
{
    // Taking the list first keeps the loop independent of removeWidget shrinking FROM.
    const QList<QWidget *> controls = LayoutWidgets(*from);
    for (QWidget *control : controls) {
        from->removeWidget(control);
        to->addWidget(control);
    }
}

} // namespace

TXDockPanel::TXDockPanel(QWidget *parent)
    : QWidget(parent), FClient(new QVBoxLayout(this)), FGlobalPlacement(CanPlaceWindows())
{
    FClient->setSpacing(0);
    // The default site is bottom, so the grip strip is vertical and this reserves its 12 columns
    // on the left.
    FClient->setContentsMargins(Grip().Strip);
    resize(185, 41);
    AlignInParent(this, alBottom);
}

TXDockPanel::~TXDockPanel()
{
    // A grip drag that is still running holds the override cursor pushed in mousePressEvent, which
    // would otherwise stay on the application.
    if (FOutline)
        QGuiApplication::restoreOverrideCursor();
    // The splitter may outlive the panel; clearing its callback stops it from calling
    // SplitterSplit on a destroyed panel.
    if (FDockSplitter)
        FDockSplitter->OnSplit = nullptr;
}

QVBoxLayout *TXDockPanel::ControlsLayout() const
{
    // While the panel floats, the controls live in the form's layout, so inserting and listing
    // follow them there.
    return FDockStatus == dtFlying ? FDockForm->ClientLayout() : FClient;
}

void TXDockPanel::InsertControl(QWidget *Control)
{
    ControlsLayout()->addWidget(Control);
}

QList<QWidget *> TXDockPanel::Controls() const
{
    return LayoutWidgets(*ControlsLayout());
}

void TXDockPanel::SetCaption(const QString &Value)
{
    if (Value == FCaption)
        return;
    // The caption is kept even before the form exists; EnsureDockForm copies it when it creates
    // the form.
    FCaption = Value;
    if (FDockForm)
        FDockForm->SetCaption(Value);
}

void TXDockPanel::SetDockSite(TXDockSite Value)
{
    if (Value == FDockSite)
        return;
    const TXDockOrientation before = Orientation();
    FDockSite = Value;
    AlignInParent(this, SiteAligns[Value]);
    // Margins change only when the strip turns. Moving from bottom to top keeps the left strip;
    // moving from bottom to left replaces it with a 12-pixel top margin.
    if (Orientation() != before) {
        FClient->setContentsMargins(Grip().Strip);
        update();
    }
    // This always runs, because the splitter's orientation and alignment follow the site even when
    // the strip keeps its orientation.
    PlaceSplitter();
}

void TXDockPanel::SetDockFlat(bool Value)
{
    if (Value != FDockFlat) {
        FDockFlat = Value;
        update();
    }
}

void TXDockPanel::SetDockStyle(TXDockStyle Value)
{
    if (Value != FDockStyle) {
        FDockStyle = Value;
        update();
    }
}

void TXDockPanel::SetDockCloseButton(bool Value)
{
    if (Value != FDockCloseButton) {
        FDockCloseButton = Value;
        update();
    }
}

TXDockSplitter *TXDockPanel::DockSplitter() const
{
    return FDockSplitter;
}

void TXDockPanel::SetDockSplitter(TXDockSplitter *Value)
{
    // The old splitter is left in place but no longer reports to this panel.
    if (FDockSplitter)
        FDockSplitter->OnSplit = nullptr;
    FDockSplitter = Value;
    if (!Value)
        return;
    Value->OnSplit = [this](TXDockSplitter *, int X, int Y) { SplitterSplit(X, Y); };
    PlaceSplitter();
}

void TXDockPanel::PlaceSplitter()
{
    if (!FDockSplitter)
        return;
    // The splitter is hidden while the panel floats or is hidden, so it never resizes a panel that
    // is not there.
    if (FDockStatus != dtDocking || isHidden()) {
        FDockSplitter->hide();
        return;
    }
    const TSplitterPlace &place = SplitterPlaces[FDockSite];
    if (FDockSplitter->Orientation() != place.Orientation)
        FDockSplitter->SetOrientation(place.Orientation);
    if (TAlignLayout *layout = ParentAlignLayout(this)) {
        layout->SetAlign(FDockSplitter, place.Align);
        layout->PlaceAfter(FDockSplitter, this);
    }
    FDockSplitter->show();
}

// X and Y are the bar's move in parent coordinates, and a move toward the panel's outer edge
// shrinks it. Example: docked at the bottom, dragging the splitter up 20 pixels gives Y = -20 and
// the height grows by 20; docked left, dragging right 30 pixels widens the panel by 30.
void TXDockPanel::SplitterSplit(int X, int Y)
{
    switch (FDockSite) {
    case dsTop: resize(width(), height() + Y); break;
    case dsBottom: resize(width(), height() - Y); break;
    case dsLeft: resize(width() + X, height()); break;
    case dsRight: resize(width() - X, height()); break;
    }
}

void TXDockPanel::SetDockStatus(TXDockStatus Value)
{
    if (Value == FDockStatus)
        return;
    // Floating starts at the panel's present screen rectangle.
    if (Value == dtFlying)
        FloatAt(DockRect());
    else
        DockBack();
}

QRect TXDockPanel::DockRect() const
{
    // The frame geometry includes the window system's frame.
    if (FDockStatus == dtFlying)
        return FDockForm->frameGeometry();
    return GlobalRect(*this);
}

void TXDockPanel::SetDockRect(const QRect &Value)
{
    if (FDockStatus == dtFlying) {
        FDockForm->setGeometry(Value);
        return;
    }
    const QWidget *parent = parentWidget();
    // The panel is placed in its parent's coordinates, so the screen point is converted first.
    setGeometry(parent ? QRect(parent->mapFromGlobal(Value.topLeft()), Value.size()) : Value);
}

bool TXDockPanel::DockShowing() const
{
    // This uses isHidden, not isVisible, so a docked panel that was never hidden counts as showing
    // even while its parent is not yet on screen.
    return FDockStatus == dtFlying ? FDockForm->isVisible() : !isHidden();
}

void TXDockPanel::SetDockShowing(bool Value)
{
    if (Value == DockShowing())
        return;
    if (FDockStatus == dtFlying) {
        FDockForm->setVisible(Value);
    } else {
        setVisible(Value);
        PlaceSplitter();
    }
    // The event fires only after a real change, and after the splitter has followed.
    const TNotifyEvent &event = Value ? OnShow : OnClose;
    if (event)
        event(this);
}

void TXDockPanel::SetGlobalPlacement(bool Value)
{
    FGlobalPlacement = Value;
    if (FDockForm)
        FDockForm->SetGlobalPlacement(Value);
}

TXDockGrip TXDockPanel::Grip() const
{
    // Computed from the current size on every call, so it follows resizes without being stored.
    return DockGrip(Orientation(), FDockStyle, FDockCloseButton, size());
}

QRect TXDockPanel::DragOutline() const
{
    return FOutline ? FOutline->Rect() : QRect();
}

// --- Floating and docking back ------------------------------------------------

TXDockForm *TXDockPanel::EnsureDockForm()
{
    if (FDockForm)
        return FDockForm;
    // The form is parented to the panel, which therefore owns it; it is created once and reused
    // for later floats.
    FDockForm = new TXDockForm(this);
    FDockForm->SetCaption(FCaption);
    FDockForm->SetGlobalPlacement(FGlobalPlacement);
    // While the caption is dragged, the cursor shows which edge a release at that point would dock
    // to.
    FDockForm->OnDockMouseMove = [this](TXDockForm *, QPoint pt) {
        QGuiApplication::changeOverrideCursor(DockCursor(HitAt(pt)));
    };
    FDockForm->OnDockMouseUp = [this](TXDockForm *, QPoint fpt, QPoint tpt) { DockFormMouseUp(fpt, tpt); };
    FDockForm->OnDockClose = [this](TXDockForm *) { DockFormClose(); };
    FDockForm->OnDockDblClick = [this](TXDockForm *) { SetDockStatus(dtDocking); };
    return FDockForm;
}

void TXDockPanel::FloatAt(const QRect &Rect)
{
    // Hiding the panel first makes PlaceSplitter hide the splitter.
    hide();
    PlaceSplitter();
    TXDockForm *form = EnsureDockForm();
    form->move(Rect.topLeft());
    form->SetClientSize(Rect.size());
    MoveControls(FClient, form->ClientLayout());
    // The status is set before the form shows, so OnDockFormShow sees the panel as flying and
    // InsertControl adds to the form.
    FDockStatus = dtFlying;
    form->show();
    if (OnDockFormShow)
        OnDockFormShow(form);
}

// Expects the form to exist; DockBack is reached only while the panel floats.
void TXDockPanel::DockBack()
{
    FDockForm->hide();
    if (OnDockFormClose)
        OnDockFormClose(FDockForm);
    // OnDockFormClose has already run, so it still saw the controls in the form.
    MoveControls(FDockForm->ClientLayout(), FClient);
    FDockStatus = dtDocking;
    // The panel is shown before PlaceSplitter, which shows the splitter only for a panel that is
    // not hidden.
    show();
    PlaceSplitter();
}

void TXDockPanel::DockFormMouseUp(QPoint From, QPoint To)
{
    // A click on the caption that did not move leaves the window as it is,
    // as a grip click does.
    if (From == To)
        return;
    if (const std::optional<TXDockSite> hit = HitAt(To)) {
        SetDockSite(*hit);
        DockBack();
    } else {
        // Away from any band, the window moves by the drag: a press at (100, 100) and a release at
        // (160, 90) shift it by (60, -10).
        FDockForm->move(FDockForm->pos() + (To - From));
    }
}

void TXDockPanel::DockFormClose()
{
    // With global placement the close button only hides the floating window; otherwise it docks
    // the panel back.
    if (FGlobalPlacement)
        SetDockShowing(false);
    else
        SetDockStatus(dtDocking);
}

// --- Grip drag ------------------------------------------------------------------

std::optional<TXDockSite> TXDockPanel::HitAt(QPoint Global) const
{
    const QWidget *parent = parentWidget();
    // A panel without a parent has no edges to dock to.
    if (!parent)
        return std::nullopt;
    // The parent's own rect is the client area, so the bands are measured from its inner edges.
    return DockHitTest(FDockSites, parent->rect(), parent->mapFromGlobal(Global));
}

void TXDockPanel::mousePressEvent(QMouseEvent *Event)
{
    // A second press during a drag is ignored, and the drag keeps its first press point.
    if (Event->button() != Qt::LeftButton || FOutline)
        return;
    const TXDockGrip grip = Grip();
    const QPoint pos = Event->position().toPoint();
    // The close button works in every dock mode, while a drag needs dmGrip and a press inside the
    // grip area.
    if (FDockCloseButton && grip.CloseButton.contains(pos)) {
        SetDockShowing(false);
        return;
    }
    if (FDockMode != dmGrip || !grip.Area.contains(pos))
        return;
    FPressPoint = Event->globalPosition().toPoint();
    FPressRect = DockRect();
    // The outline stays inside the top-level window unless programs may place windows.
    FOutline = std::make_unique<TXDockOutline>(window(), FGlobalPlacement);
    FOutline->Show(FPressRect);
    QGuiApplication::setOverrideCursor(DockCursor(std::nullopt));
}

void TXDockPanel::mouseMoveEvent(QMouseEvent *Event)
{
    if (!FOutline)
        return;
    const QPoint global = Event->globalPosition().toPoint();
    // The outline keeps the offset between the press point and the panel's corner. Pressed at (50,
    // 500) and now at (70, 450), it shows the press rectangle moved by (20, -50).
    FOutline->Show(FPressRect.translated(global - FPressPoint));
    QGuiApplication::changeOverrideCursor(DockCursor(HitAt(global)));
}

void TXDockPanel::mouseReleaseEvent(QMouseEvent *Event)
{
    if (!FOutline || Event->button() != Qt::LeftButton)
        return;
    const QPoint global = Event->globalPosition().toPoint();
    // Computed before the outline is dropped, from the same press data the moves used.
    const QRect outline = FPressRect.translated(global - FPressPoint);
    FOutline.reset();
    QGuiApplication::restoreOverrideCursor();
    // A click without movement neither redocks nor floats the panel.
    if (global == FPressPoint)
        return;
    // A drop on a band docks the panel at that edge, and the current edge leaves it unchanged;
    // anywhere else it floats at the outline's rectangle.
    if (const std::optional<TXDockSite> hit = HitAt(global))
        SetDockSite(*hit);
    else
        FloatAt(outline);
}

void TXDockPanel::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    // The splitter is realigned after every size change.
    PlaceSplitter();
}

void TXDockPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // PaintDockGrip expects the background to be filled already.
    painter.fillRect(rect(), palette().color(QPalette::Button));
    PaintDockGrip(painter, Grip(), FDockFlat, palette());
}
