// TGraphicTab: captions, active index, scrolling and painting. The mouse,
// dragging, hints and accelerators are in GraphicTabMouse.cpp.
#include "GraphicTab.h"

#include "ControlPictures.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace {

// The arrow and close buttons are squares of this size at the right end.
constexpr int ButtonSize = 16;

} // namespace

TGraphicTab::TGraphicTab(QWidget *parent)
    : QWidget(parent),
      FActiveTabColor(palette().color(QPalette::Button)),
      FDeactiveTabColor(palette().color(QPalette::Base)),
      FPenTabColor(palette().color(QPalette::Dark)),
      FColor(palette().color(QPalette::Window))
{
    resize(120, 21);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Captions are usually file names, where "&" is an ordinary character:
    // accelerators only work once the owner lets the strip take the focus.
    setFocusPolicy(Qt::NoFocus);
}

// --- Captions and the active index ---------------------------------------------------------

void TGraphicTab::SetTabStrings(const QStringList &Value)
{
    FTabStrings = Value;
    // When replacing the list, the index is kept if still valid, or else becomes 0, or -1 for no
    // tabs. No OnChangeTab is called.
    if (FTabIndex < 0 || FTabIndex >= TabCount())
        FTabIndex = TabCount() > 0 ? 0 : -1;
    ScrollCorrection();
    UpdateAccelerators();
}

void TGraphicTab::AddTab(const QString &Caption)
{
    FTabStrings.append(Caption);
    CaptionsChanged();
}

void TGraphicTab::DeleteTab(int Index)
{
    if (Index < 0 || Index >= TabCount())
        return;
    FTabStrings.removeAt(Index);
    CaptionsChanged();
}

void TGraphicTab::SetTabCaption(int Index, const QString &Caption)
{
    if (Index < 0 || Index >= TabCount() || FTabStrings[Index] == Caption)
        return;
    FTabStrings[Index] = Caption;
    CaptionsChanged();
}

void TGraphicTab::CaptionsChanged()
{
    // The index is clamped, so deleting the active last tab moves it to the new last: 5 tabs with
    // index 4, delete 4, index becomes 3. OnChangeTab is not called here.
    if (TabCount() == 0)
        FTabIndex = -1;
    else
        FTabIndex = std::clamp(FTabIndex, 0, TabCount() - 1);
    ScrollCorrection();
    UpdateAccelerators();
}

void TGraphicTab::SetTabIndex(int Value)
{
    // OnChangingTab can veto through canChange, and OnChangeTab runs only after a change. The new
    // tab is not scrolled into view here.
    if (Value == FTabIndex || Value < 0 || Value >= TabCount())
        return;
    bool canChange = true;
    if (OnChangingTab)
        OnChangingTab(this, Value, canChange);
    if (!canChange)
        return;
    FTabIndex = Value;
    update();
    if (OnChangeTab)
        OnChangeTab(this);
}

// --- Appearance ----------------------------------------------------------------------------

void TGraphicTab::SetTabPos(TGraphicTabPos Value)
{
    if (Value != FTabPos) {
        FTabPos = Value;
        update();
    }
}

void TGraphicTab::SetTabStyle(TGraphicTabStyle Value)
{
    if (Value != FTabStyle) {
        FTabStyle = Value;
        update();
    }
}

void TGraphicTab::SetTabClose(bool Value)
{
    if (Value != FTabClose) {
        FTabClose = Value;
        // The close button changes ButtonSpace and so the room for tabs.
        ScrollCorrection();
    }
}

void TGraphicTab::SetActiveTabColor(const QColor &Value)
{
    if (Value != FActiveTabColor) {
        FActiveTabColor = Value;
        update();
    }
}

void TGraphicTab::SetDeactiveTabColor(const QColor &Value)
{
    if (Value != FDeactiveTabColor) {
        FDeactiveTabColor = Value;
        update();
    }
}

void TGraphicTab::SetPenTabColor(const QColor &Value)
{
    if (Value != FPenTabColor) {
        FPenTabColor = Value;
        update();
    }
}

void TGraphicTab::SetColor(const QColor &Value)
{
    if (Value != FColor) {
        FColor = Value;
        update();
    }
}

// --- Geometry and scrolling ----------------------------------------------------------------

int TGraphicTab::ButtonSpace() const
{
    // Gives 32 pixels for the two arrows, or 48 with the close button.
    return ButtonSize * (FTabClose ? 3 : 2);
}

int TGraphicTab::TabWidth(int Index) const
{
    int textWidth = fontMetrics().horizontalAdvance(FTabStrings.value(Index));
    if (OnMeasureTab)
        OnMeasureTab(const_cast<TGraphicTab *>(this), Index, textWidth);
    // Example: height 21 and text 50 give 83. OnMeasureTab may change the text width first.
    return height() + textWidth + 12;
}

TTabLayout TGraphicTab::Layout() const
{
    // The layout is rebuilt on every call from the current captions, font and width, which leave
    // out the button area.
    return TTabLayout(TabCount(), [this](int Index) { return TabWidth(Index); }, FTabOverlap, width() - ButtonSpace());
}

QRect TGraphicTab::TabRect(int Index) const
{
    if (!IsTabVisble(Index))
        return QRect();
    const TTabLayout layout = Layout();
    return QRect(layout.TabX(FTabLeft, Index), 0, layout.Width(Index), height());
}

int TGraphicTab::MouseToTab(const QPoint &Pt) const
{
    // Points over the buttons or outside the widget hit no tab.
    if (!rect().contains(Pt) || Pt.x() >= width() - ButtonSpace())
        return -1;
    return Layout().TabAt(FTabLeft, Pt.x());
}

int TGraphicTab::MaxLeftIndex() const
{
    return Layout().MaxLeftIndex();
}

bool TGraphicTab::IsTabVisble(int AIndex) const
{
    return AIndex >= FTabLeft && AIndex <= Layout().LastVisible(FTabLeft);
}

void TGraphicTab::MakeTabVisible(int AIndex)
{
    if (AIndex < 0 || AIndex >= TabCount())
        return;
    const TTabLayout layout = Layout();
    // A tab to the left becomes the first one shown. A tab to the right is brought in at the left
    // index FitLeftIndex gives.
    if (AIndex < FTabLeft)
        SetTabLeft(AIndex);
    else if (AIndex > layout.LastVisible(FTabLeft))
        SetTabLeft(layout.FitLeftIndex(AIndex));
}

void TGraphicTab::SetTabLeft(int Value)
{
    if (Value != FTabLeft) {
        FTabLeft = Value;
        update();
    }
}

void TGraphicTab::ScrollCorrection()
{
    if (FTabIndex >= 0)
        MakeTabVisible(FTabIndex);
    // Afterwards, the left index is clamped so that deleted tabs or extra width do not leave the
    // strip scrolled too far.
    FTabLeft = std::min(FTabLeft, MaxLeftIndex());
    update();
}

void TGraphicTab::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    ScrollCorrection();
}

QRect TGraphicTab::LeftArrowRect() const
{
    return QRect(width() - ButtonSpace(), (height() - ButtonSize) / 2, ButtonSize, ButtonSize);
}

QRect TGraphicTab::RightArrowRect() const
{
    return LeftArrowRect().translated(ButtonSize, 0);
}

QRect TGraphicTab::CloseButtonRect() const
{
    return FTabClose ? RightArrowRect().translated(ButtonSize, 0) : QRect();
}

// --- Painting ------------------------------------------------------------------------------

void TGraphicTab::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), FColor);
    PaintButtons(painter);
    const TTabLayout layout = Layout();
    // With no tabs, last is -1 and the loop paints nothing.
    const int last = TabCount() > 0 ? layout.LastVisible(FTabLeft) : -1;
    painter.save();
    // The clip keeps tabs from drawing under the buttons.
    painter.setClipRect(0, 0, width() - ButtonSpace(), height());
    const int inner = height() - 2;
    // Inactive tabs are one pixel shorter and, with tabs on top, start at y 1. The active tab is
    // drawn last, at full height from 0, over its neighbours.
    const int innerTop = FTabPos == tpTop ? 1 : 0;
    for (int n = 0; n <= last - FTabLeft; ++n) {
        // With the slant on the left each tab lies over its right neighbour.
        const int i = FTabStyle == tsLeft ? last - n : FTabLeft + n;
        if (i != FTabIndex)
            PaintTab(painter, QRect(layout.TabX(FTabLeft, i), innerTop, layout.Width(i), inner), i, false);
    }
    QRect active;
    if (FTabIndex >= FTabLeft && FTabIndex <= last) {
        active = QRect(layout.TabX(FTabLeft, FTabIndex), 0, layout.Width(FTabIndex), height() - 1);
        PaintTab(painter, active, FTabIndex, true);
    }
    painter.restore();
    // This runs after restore, so the baseline also runs under the buttons.
    PaintBaseline(painter, active);
    PaintDropMark(painter);
}

void TGraphicTab::PaintButtons(QPainter &Painter)
{
    const QColor ink = palette().color(QPalette::ButtonText);
    const QColor faint = palette().color(QPalette::Disabled, QPalette::ButtonText);
    // A translucent backdrop shows the button under the mouse.
    const QColor backdrop(0, 0, 0, 30);
    // An arrow is faint when there is nothing further to scroll that way.
    DrawTabButton(Painter, LeftArrowRect(), TTabButton::LeftArrow, FTabLeft > 0 ? ink : faint,
                  FHotPart == THotPart::LeftArrow, backdrop);
    DrawTabButton(Painter, RightArrowRect(), TTabButton::RightArrow, FTabLeft < MaxLeftIndex() ? ink : faint,
                  FHotPart == THotPart::RightArrow, backdrop);
    if (FTabClose)
        DrawTabButton(Painter, CloseButtonRect(), TTabButton::Close, ink, FHotPart == THotPart::Close, backdrop);
}

void TGraphicTab::PaintTab(QPainter &Painter, const QRect &Bounds, int Index, bool Active)
{
    DrawTabShape(Painter, Bounds, FTabPos, FTabStyle, Active ? FActiveTabColor : FDeactiveTabColor, FPenTabColor);
    PaintCaption(Painter, Bounds, Index);
}

void TGraphicTab::PaintCaption(QPainter &Painter, const QRect &Bounds, int Index)
{
    const QRect textRect = TabTextRect(Bounds, height(), FTabStyle);
    Painter.save();
    // Intersecting keeps the strip's own clip, so text never spills under the buttons.
    Painter.setClipRect(textRect, Qt::IntersectClip);
    Painter.setFont(font());
    Painter.setPen(palette().color(QPalette::WindowText));
    // OnDrawTab replaces the caption text and gets the clipped painter with the font and pen
    // already set.
    if (OnDrawTab)
        OnDrawTab(this, Painter, textRect, Index);
    else
        Painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, FTabStrings[Index]);
    Painter.restore();
}

void TGraphicTab::PaintBaseline(QPainter &Painter, const QRect &Active)
{
    // With tabs on top, the baseline runs along the bottom edge; otherwise, along the top.
    const int y0 = FTabPos == tpTop ? height() - 1 : 0;
    Painter.fillRect(0, y0, width(), 1, FPenTabColor);
    // The baseline is broken under the active tab, which then joins the page below it.
    if (!Active.isNull())
        Painter.fillRect(Active.left() + 1, y0, Active.width() - 1, 1, FActiveTabColor);
}

void TGraphicTab::PaintDropMark(QPainter &Painter)
{
    // It is drawn only while dragging onto a tab other than the active one.
    if (!FDragging || FDropTarget < 0 || FDropTarget == FTabIndex)
        return;
    const QRect target = TabTextRect(TabRect(FDropTarget), height(), FTabStyle);
    // A 2-pixel bar in the highlight colour marks the drop just left of the target's text.
    Painter.fillRect(target.left() - 2, 2, 2, height() - 4, palette().color(QPalette::Highlight));
}
