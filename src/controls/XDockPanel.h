#pragma once
// TXDockPanel: a container docked at one edge of its parent (through the
// parent's align layout), with a grip strip and a small close button. A
// left press on the close button hides the panel; dragging the grip shows a
// moving outline, and the release docks the panel at an allowed edge whose
// 50-pixel band holds the mouse, or floats it in its TXDockForm at the
// outline. Dragging the floating window's caption back onto such a band
// docks it again. A TXDockSplitter assigned to the panel sits on its inner
// side while it is docked and showing, and resizes it.
//
// The controls given to the panel move with it between the panel and its
// floating window, in their order.

#include "XDockGrip.h"
#include "XDockSites.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QVBoxLayout;
class TXDockForm;
class TXDockOutline;
class TXDockSplitter;

enum TXDockStatus { dtDocking, dtFlying };
enum TXDockMode { dmNone, dmGrip };

class TXDockPanel : public QWidget {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QWidget *Sender)>;

    // Docked at the bottom (in the parent's align layout when it has one),
    // 185 x 41 pixels, in the button colour, caption "DockForm".
    explicit TXDockPanel(QWidget *parent = nullptr);
    ~TXDockPanel() override;

    // After DockShowing changed, with the panel as Sender.
    TNotifyEvent OnShow;
    TNotifyEvent OnClose;
    // With the floating window as Sender: after it was shown, and before
    // the controls return from it.
    TNotifyEvent OnDockFormShow;
    TNotifyEvent OnDockFormClose;

    // Appends CONTROL to the panel's controls (to the floating window while
    // the panel floats).
    void InsertControl(QWidget *Control);
    // The controls in their order, wherever they are.
    QList<QWidget *> Controls() const;

    // The floating window's caption.
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &Value);

    // doVert while docked left or right, else doHorz.
    TXDockOrientation Orientation() const { return FDockSite == dsLeft || FDockSite == dsRight ? doVert : doHorz; }
    // Aligns the panel at the edge and turns the grip strip to match.
    TXDockSite DockSite() const { return FDockSite; }
    void SetDockSite(TXDockSite Value);
    // The edges a drag may dock the panel to.
    TXDockSites DockSites() const { return FDockSites; }
    void SetDockSites(TXDockSites Value) { FDockSites = Value; }
    TXDockMode DockMode() const { return FDockMode; }
    void SetDockMode(TXDockMode Value) { FDockMode = Value; }
    bool DockFlat() const { return FDockFlat; }
    void SetDockFlat(bool Value);
    TXDockStyle DockStyle() const { return FDockStyle; }
    void SetDockStyle(TXDockStyle Value);
    bool DockCloseButton() const { return FDockCloseButton; }
    void SetDockCloseButton(bool Value);

    // Not owned; forgotten when it is destroyed.
    TXDockSplitter *DockSplitter() const;
    void SetDockSplitter(TXDockSplitter *Value);

    // dtFlying floats the panel at its own place on the screen, dtDocking
    // docks it back at its site.
    TXDockStatus DockStatus() const { return FDockStatus; }
    void SetDockStatus(TXDockStatus Value);
    // The panel's rectangle on the screen, or the floating window's while
    // the panel floats.
    QRect DockRect() const;
    void SetDockRect(const QRect &Value);
    // Whether the panel (docked) or its floating window (flying) shows.
    // Setting a different value shows or hides it, the splitter with a
    // docked panel, and fires OnShow or OnClose.
    bool DockShowing() const;
    void SetDockShowing(bool Value);
    // Created when the panel first floats; owned by the panel.
    TXDockForm *DockForm() const { return FDockForm; }

    // False where the window system neither places windows nor tells where
    // they are: the floating window is then moved by the window system, and
    // its close button docks the panel back rather than hiding it.
    bool GlobalPlacement() const { return FGlobalPlacement; }
    void SetGlobalPlacement(bool Value);

    // Where the grip strip lies at the panel's present size.
    TXDockGrip Grip() const;
    // The outline of a grip drag in progress (screen coordinates), else empty.
    QRect DragOutline() const;

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    QVBoxLayout *ControlsLayout() const;
    void FloatAt(const QRect &Rect);
    void DockBack();
    void PlaceSplitter();
    void SplitterSplit(int X, int Y);
    std::optional<TXDockSite> HitAt(QPoint Global) const;
    TXDockForm *EnsureDockForm();
    void DockFormMouseUp(QPoint From, QPoint To);
    void DockFormClose();

    QVBoxLayout *FClient;
    QString FCaption = QStringLiteral("DockForm");
    TXDockSite FDockSite = dsBottom;
    TXDockSites FDockSites{dsBottom};
    TXDockStatus FDockStatus = dtDocking;
    TXDockMode FDockMode = dmGrip;
    bool FDockFlat = false;
    TXDockStyle FDockStyle = dsDouble;
    bool FDockCloseButton = true;
    TXDockForm *FDockForm = nullptr;
    QPointer<TXDockSplitter> FDockSplitter;
    bool FGlobalPlacement;
    std::unique_ptr<TXDockOutline> FOutline;
    QPoint FPressPoint;
    QRect FPressRect;
};
