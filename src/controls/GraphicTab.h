#pragma once
// TGraphicTab: a strip of slanted, overlapping tabs with the active tab
// joined to its page, two scroll arrows and a close button at the right end.
// The strip owns only the captions and the active index; what a tab stands
// for, its measured width, its content, closing, reordering and dragging a
// tab out are left to the owner through the events below.

#include "TabLayout.h"
#include "TabShape.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class TGraphicTab : public QWidget {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TGraphicTab *Sender)>;
    using TChangingTabEvent = std::function<void(TGraphicTab *Sender, int NewIndex, bool &CanChange)>;
    using TMeasureTabEvent = std::function<void(TGraphicTab *Sender, int Index, int &TabWidth)>;
    using TDrawTabEvent = std::function<void(TGraphicTab *Sender, QPainter &Canvas, const QRect &Rect, int Index)>;
    using TMoveTabEvent = std::function<void(TGraphicTab *Sender, int FromIndex, int ToIndex)>;
    using TDragOutEvent = std::function<bool(TGraphicTab *Sender, int Index)>;
    using TTabHintEvent = std::function<QString(TGraphicTab *Sender, int Index)>;
    using TMouseEvent = std::function<void(TGraphicTab *Sender, Qt::MouseButton Button,
                                           Qt::KeyboardModifiers Shift, int X, int Y)>;

    // Accelerators ("&" letters of the captions, typed with Alt) activate
    // tabs only when the strip may take the focus; set the focus policy
    // before the captions, they are taken up whenever the captions change.
    explicit TGraphicTab(QWidget *parent = nullptr);

    // Asked before the active tab changes; CanChange starts true.
    TChangingTabEvent OnChangingTab;
    TNotifyEvent OnChangeTab;
    // The close button was pressed.
    TNotifyEvent OnCloseTab;
    // TabWidth holds the caption's text width and may be replaced.
    TMeasureTabEvent OnMeasureTab;
    // Draws a tab's content into its text rectangle instead of the caption.
    TDrawTabEvent OnDrawTab;
    // The active tab was dragged onto tab ToIndex; the captions have moved
    // already, the owner moves what belongs to them. OnChangeTab follows.
    TMoveTabEvent OnMoveTab;
    // A left press on tab Index was dragged out of the strip: the owner may
    // start an outside drag of what the tab stands for and returns whether
    // it did; otherwise the strip keeps tracking the press.
    TDragOutEvent OnDragOutTab;
    // The hint of tab Index; an empty text shows none.
    TTabHintEvent OnTabHint;
    // The ordinary mouse events, after the strip handled them. Presses on
    // the arrows and the close button never arrive here.
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseMove;
    TMouseEvent OnMouseUp;

    // The captions. Assigning keeps the active index when it still lies
    // within them, else 0 (-1 without captions); no change events fire.
    QStringList TabStrings() const { return FTabStrings; }
    void SetTabStrings(const QStringList &Value);
    int TabCount() const { return int(FTabStrings.size()); }
    QString TabCaption(int Index) const { return FTabStrings.value(Index); }
    // Edits of single captions: the active index is brought back within
    // them, the active tab scrolled into view; no change events fire.
    void AddTab(const QString &Caption);
    void DeleteTab(int Index);
    void SetTabCaption(int Index, const QString &Caption);

    int TabIndex() const { return FTabIndex; }
    // A valid, different index asks OnChangingTab, then activates and fires
    // OnChangeTab. It does not scroll the tab into view.
    void SetTabIndex(int Value);

    TGraphicTabPos TabPos() const { return FTabPos; }
    void SetTabPos(TGraphicTabPos Value);
    TGraphicTabStyle TabStyle() const { return FTabStyle; }
    void SetTabStyle(TGraphicTabStyle Value);
    bool TabClose() const { return FTabClose; }
    void SetTabClose(bool Value);
    QColor ActiveTabColor() const { return FActiveTabColor; }
    void SetActiveTabColor(const QColor &Value);
    QColor DeactiveTabColor() const { return FDeactiveTabColor; }
    void SetDeactiveTabColor(const QColor &Value);
    QColor PenTabColor() const { return FPenTabColor; }
    void SetPenTabColor(const QColor &Value);
    // The strip's own background behind and beside the tabs.
    QColor Color() const { return FColor; }
    void SetColor(const QColor &Value);

    int TabLeft() const { return FTabLeft; }
    int TabWidth(int Index) const;
    // The full rectangle of a visible tab; empty for a hidden one.
    QRect TabRect(int Index) const;
    int MouseToTab(const QPoint &Pt) const;
    int MaxLeftIndex() const;
    bool IsTabVisble(int AIndex) const;
    void MakeTabVisible(int AIndex);

    // The squares of the scroll arrows and the close button (empty when
    // the close button is hidden).
    QRect LeftArrowRect() const;
    QRect RightArrowRect() const;
    QRect CloseButtonRect() const;

    QSize sizeHint() const override { return QSize(120, 21); }

protected:
    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void leaveEvent(QEvent *Event) override;
    bool event(QEvent *Event) override;

private:
    enum class THotPart { None, LeftArrow, RightArrow, Close };

    TTabLayout Layout() const;
    int ButtonSpace() const;
    void CaptionsChanged();
    void ScrollCorrection();
    void SetTabLeft(int Value);
    THotPart PartAt(const QPoint &Pt) const;
    bool PressButton(THotPart Part);
    void SetHotPart(THotPart Part);
    void DragMove(const QPoint &Pt);
    void DropAt(const QPoint &Pt);
    void EndPress();
    void UpdateAccelerators();
    void ActivateAccelerator(int ShortcutId);
    void PaintButtons(QPainter &Painter);
    void PaintTab(QPainter &Painter, const QRect &Bounds, int Index, bool Active);
    void PaintCaption(QPainter &Painter, const QRect &Bounds, int Index);
    void PaintBaseline(QPainter &Painter, const QRect &Active);
    void PaintDropMark(QPainter &Painter);

    int FTabLeft = 0;
    int FTabOverlap = 6;
    int FTabIndex = -1;
    TGraphicTabPos FTabPos = tpTop;
    TGraphicTabStyle FTabStyle = tsLeft;
    bool FTabClose = true;
    QStringList FTabStrings;
    QColor FActiveTabColor;
    QColor FDeactiveTabColor;
    QColor FPenTabColor;
    QColor FColor;

    THotPart FHotPart = THotPart::None;
    bool FLeftPressed = false;
    bool FDragging = false;
    QPoint FDragStartPos;
    int FDragTabIndex = -1;
    int FDropTarget = -1;
    // The accelerator grabbed for each caption, -1 for none.
    QList<int> FShortcutIds;
};
