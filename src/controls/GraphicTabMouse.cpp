// The mouse of TGraphicTab: scroll arrows, the close button, activation on a
// press, reordering by dragging the active tab, the start of a drag out of
// the strip, per-tab hints and caption accelerators.
#include "GraphicTab.h"

#include <QHelpEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QToolTip>

namespace {

// Distance the mouse travels before a press becomes a reordering drag.
constexpr int DragThreshold = 10;

} // namespace

// Checks the two arrows before the close button; the close square counts only while FTabClose is
// set, so a hidden close button is never hot. Tabs and empty strip give None.
TGraphicTab::THotPart TGraphicTab::PartAt(const QPoint &Pt) const
{
    if (LeftArrowRect().contains(Pt))
        return THotPart::LeftArrow;
    if (RightArrowRect().contains(Pt))
        return THotPart::RightArrow;
    if (FTabClose && CloseButtonRect().contains(Pt))
        return THotPart::Close;
    return THotPart::None;
}

// Scrolls one tab per press, stopping at 0 on the left and at MaxLeftIndex on the right. Any
// button part returns true even when nothing scrolled, so the press is used up and never activates
// a tab or reaches OnMouseDown.
bool TGraphicTab::PressButton(THotPart Part)
{
    switch (Part) {
    case THotPart::LeftArrow:
        if (FTabLeft > 0)
            SetTabLeft(FTabLeft - 1);
        return true;
    case THotPart::RightArrow:
        if (FTabLeft < MaxLeftIndex())
            SetTabLeft(FTabLeft + 1);
        return true;
    case THotPart::Close:
        if (OnCloseTab)
            OnCloseTab(this);
        return true;
    case THotPart::None:
        break;
    }
    return false;
}

// Repaints only when the hot part changes, so moves within one part cost no paint.
void TGraphicTab::SetHotPart(THotPart Part)
{
    if (Part != FHotPart) {
        FHotPart = Part;
        update();
    }
}

// Buttons come first. A press on a tab then asks to activate it; OnChangingTab may refuse.
// EndPress drops any state left from an earlier press before a left press records its start point
// and the tab under it, even a refused one. Off the tabs that tab is -1, so DragMove ignores the
// press.
void TGraphicTab::mousePressEvent(QMouseEvent *Event)
{
    const QPoint pt = Event->position().toPoint();
    if (PressButton(PartAt(pt)))
        return;
    const int tab = MouseToTab(pt);
    if (tab >= 0)
        SetTabIndex(tab);
    EndPress();
    if (Event->button() == Qt::LeftButton) {
        FLeftPressed = true;
        FDragStartPos = pt;
        FDragTabIndex = tab;
    }
    if (OnMouseDown)
        OnMouseDown(this, Event->button(), Event->modifiers(), pt.x(), pt.y());
}

// While a left press is tracked the hot part is left as it was; OnMouseMove always reports
// Qt::NoButton.
void TGraphicTab::mouseMoveEvent(QMouseEvent *Event)
{
    const QPoint pt = Event->position().toPoint();
    if (FLeftPressed)
        DragMove(pt);
    else
        SetHotPart(PartAt(pt));
    if (OnMouseMove)
        OnMouseMove(this, Qt::NoButton, Event->modifiers(), pt.x(), pt.y());
}

// Only a press that passed the drag threshold can drop; a plain click moves nothing. EndPress runs
// for every button.
void TGraphicTab::mouseReleaseEvent(QMouseEvent *Event)
{
    const QPoint pt = Event->position().toPoint();
    if (Event->button() == Qt::LeftButton && FDragging)
        DropAt(pt);
    EndPress();
    if (OnMouseUp)
        OnMouseUp(this, Event->button(), Event->modifiers(), pt.x(), pt.y());
}

void TGraphicTab::leaveEvent(QEvent *Event)
{
    SetHotPart(THotPart::None);
    QWidget::leaveEvent(Event);
}

// With no tab under the press there is nothing to drag.
void TGraphicTab::DragMove(const QPoint &Pt)
{
    if (FDragTabIndex < 0)
        return;
    // Leaving the strip ends the press before OnDragOutTab runs. When it returns false the press
    // is restored but FDragging stays cleared, so the threshold is measured again from the
    // unchanged FDragStartPos, and every further move outside asks OnDragOutTab again.
    if (!rect().contains(Pt) && OnDragOutTab) {
        const int index = FDragTabIndex;
        EndPress();
        if (OnDragOutTab(this, index))
            return;
        // Nothing left the strip: the press goes on as before.
        FLeftPressed = true;
        FDragTabIndex = index;
    }
    // The threshold is a Manhattan distance: moving 4 right and 5 down (9) is still a press, 6 and
    // 5 (11) starts the drag.
    if (!FDragging && (Pt - FDragStartPos).manhattanLength() < DragThreshold)
        return;
    FDragging = true;
    setCursor(Qt::DragMoveCursor);
    // The drop target is -1 over no tab; the drop mark repaints only when it changes.
    const int target = MouseToTab(Pt);
    if (target != FDropTarget) {
        FDropTarget = target;
        update();
    }
}

void TGraphicTab::DropAt(const QPoint &Pt)
{
    const int target = MouseToTab(Pt);
    // Only the active tab travels: a press that OnChangingTab refused to
    // activate must not carry another page along.
    if (target < 0 || target == FTabIndex || FDragTabIndex != FTabIndex)
        return;
    // QList::move shifts the captions between: A B C D with tab 0 dropped on 2 becomes B C A D,
    // active index 2. OnChangingTab is not asked; OnMoveTab comes before OnChangeTab.
    const int from = FTabIndex;
    FTabStrings.move(from, target);
    FTabIndex = target;
    CaptionsChanged();
    if (OnMoveTab)
        OnMoveTab(this, from, target);
    if (OnChangeTab)
        OnChangeTab(this);
}

// The cursor is reset only when a drag set it, and the strip repaints only when a drop mark was
// shown. FDragStartPos is kept.
void TGraphicTab::EndPress()
{
    if (FDragging)
        unsetCursor();
    FLeftPressed = false;
    FDragging = false;
    FDragTabIndex = -1;
    if (FDropTarget >= 0) {
        FDropTarget = -1;
        update();
    }
}

// --- Hints and accelerators ----------------------------------------------------------------

bool TGraphicTab::event(QEvent *Event)
{
    // The tip is bound to TabRect of the tab under the pointer, so Qt hides it once the pointer
    // leaves that tab. The event is consumed either way, so the widget's own tooltip never shows.
    if (Event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(Event);
        const int tab = MouseToTab(help->pos());
        const QString hint = tab >= 0 && OnTabHint ? OnTabHint(this, tab) : QString();
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, this, TabRect(tab));
        return true;
    }
    if (Event->type() == QEvent::Shortcut) {
        ActivateAccelerator(static_cast<QShortcutEvent *>(Event)->shortcutId());
        return true;
    }
    return QWidget::event(Event);
}

// All earlier grabs are released first. FShortcutIds then runs parallel to FTabStrings, -1 where a
// caption has no "&" letter. Without focus the list stays empty, so no shortcut can arrive.
void TGraphicTab::UpdateAccelerators()
{
    for (int id : std::as_const(FShortcutIds))
        if (id >= 0)
            releaseShortcut(id);
    FShortcutIds.clear();
    if (focusPolicy() == Qt::NoFocus)
        return;
    for (const QString &caption : std::as_const(FTabStrings)) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        FShortcutIds.append(key.isEmpty() ? -1 : grabShortcut(key, Qt::WindowShortcut));
    }
}

// The position of the id is the caption index; SetTabIndex still lets OnChangingTab refuse, and
// the tab is not scrolled into view.
void TGraphicTab::ActivateAccelerator(int ShortcutId)
{
    const int index = FShortcutIds.indexOf(ShortcutId);
    if (index >= 0)
        SetTabIndex(index);
}
