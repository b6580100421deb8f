// What the main window makes of its tab strip: each tab's width and drawing
// (caption, file-kind icon, read-only marker, bold active tab), its hint,
// reordering pages by dragging tabs, dragging a tab's file out, the close
// button and the page list.
#include "JxMain.h"

#include "FileIcons.h"
#include "FileKinds.h"
#include "FormatEdit.h"
#include "GraphicTab.h"
#include "JxFrame.h"
#include "WorkspaceSettings.h"
#include "NodeFileActions.h"
#include "PopupControl.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>
#include <QToolButton>

namespace {

// Width in pixels of the file-kind icon at a tab's left and of the read-only marker at its right.
// Measuring and drawing both reserve it, so the caption's room matches between them.
constexpr int IconSize = 16;

// A missing frame counts as not read-only, so tabs without a page get neither the extra width nor
// the marker.
bool IsReadOnlyPage(const TEditFrame *frame)
{
    return frame && frame->Editor->ReadOnly();
}

} // namespace

// Each callback ignores the strip argument because there is only one strip. Every tab event is
// routed into a TMainForm method that takes just the tab index.
void TMainForm::ConnectTabs()
{
    Tabs->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Tabs, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { FTabMenu->popup(Tabs->mapToGlobal(pos)); });
    Tabs->OnChangeTab = [this](TGraphicTab *) { TabChange(); };
    Tabs->OnCloseTab = [this](TGraphicTab *) {
        // The close button acts on CurrentFrame through the close command, not on the tab it was
        // clicked on. With no current page it does nothing.
        if (CurrentFrame)
            ClosePageActionExecute();
    };
    // The strip reads the width back through the reference. DrawTab must lay the tab out inside
    // the same width.
    Tabs->OnMeasureTab = [this](TGraphicTab *, int index, int &width) { MeasureTab(index, width); };
    Tabs->OnDrawTab = [this](TGraphicTab *, QPainter &canvas, const QRect &rect, int index) {
        DrawTab(canvas, rect, index);
    };
    Tabs->OnTabHint = [this](TGraphicTab *, int index) { return TabHint(index); };
    Tabs->OnMoveTab = [this](TGraphicTab *, int from, int to) { MoveActivePage(from, to); };
    Tabs->OnDragOutTab = [this](TGraphicTab *, int index) { return DragTabFileOut(index); };

    FPageList = new TPopupControl(this);
    // The list's item index is used directly as a tab index. This holds because ShowPageList fills
    // the list from TabStrings in tab order. A hidden tab is scrolled into view after it is
    // selected.
    FPageList->OnChange = [this](TPopupControl *list) {
        const int index = list->ItemIndex();
        Tabs->SetTabIndex(index);
        if (!Tabs->IsTabVisble(index))
            Tabs->MakeTabVisible(index);
    };
    connect(FPageListButton, &QToolButton::clicked, this, &TMainForm::ShowPageList);
}

// The items are refilled on every call, so the list always matches the current tabs. It opens at
// the strip panel's bottom-left corner, converted to screen coordinates. With no tabs nothing is
// shown.
void TMainForm::ShowPageList()
{
    FPageList->SetFont(font());
    FPageList->SetItemHeight(19);
    FPageList->SetItems(Tabs->TabStrings());
    if (Tabs->TabCount() == 0)
        return;
    const QPoint corner = FStripPanel->mapToGlobal(QPoint(0, FStripPanel->height()));
    FPageList->Show(corner.x(), corner.y(), 0, true, nullptr, 450, 100);
}

QString TMainForm::TabText(int index) const
{
    const TEditFrame *frame = Frame(index);
    const QString caption = Tabs->TabCaption(index);
    // A page with unsaved changes gets a trailing star, for example "main.c" becomes "main.c*". A
    // tab without a frame shows its bare caption.
    return frame && frame->HasChanged() ? caption + QLatin1Char('*') : caption;
}

void TMainForm::MeasureTab(int index, int &width)
{
    QFont bold = Tabs->font();
    bold.setBold(true);
    // The width is always measured in bold, so a tab keeps its width when it becomes the bold
    // active tab. For example, text 80 px wide gives 96, or 112 when the page is read-only.
    width = QFontMetrics(bold).horizontalAdvance(TabText(index)) + IconSize;
    if (IsReadOnlyPage(Frame(index)))
        width += IconSize;
}

void TMainForm::DrawTab(QPainter &canvas, const QRect &rect, int index)
{
    const TEditFrame *frame = Frame(index);
    QFont font = Tabs->font();
    font.setBold(index == Tabs->TabIndex());
    canvas.save();
    canvas.setFont(font);
    const bool readOnly = IsReadOnlyPage(frame);
    // The text is centred between the left icon and, on read-only pages, the right marker.
    QRect room = rect.adjusted(IconSize, 0, readOnly ? -IconSize : 0, 0);
    // Clipping to the tab keeps long captions from painting over neighbouring tabs.
    canvas.setClipRect(rect);
    canvas.setPen(Tabs->palette().color(QPalette::WindowText));
    canvas.drawText(room, Qt::AlignCenter, TabText(index));
    // Centres the 16-pixel icons vertically. For example, a 24-pixel-high tab puts them 4 pixels
    // below its top.
    const int iconTop = rect.top() + (rect.height() - IconSize) / 2;
    if (frame) {
        // A page that was never saved has no file name, so its caption picks the icon.
        const QString name = frame->FileName.isEmpty() ? Tabs->TabCaption(index) : frame->FileName;
        const TIconSet set = frame->IsProject ? TIconSet::Project : TIconSet::Other;
        FileIcon(set, TabIconOf(name)).paint(&canvas, QRect(rect.left(), iconTop, IconSize, IconSize));
        // QRect::right() is left + width - 1, hence the +1. For a tab from 0 to 99 the marker
        // covers 84 to 99.
        if (readOnly)
            FileIcon(TIconSet::Project, fiReadOnly)
                .paint(&canvas, QRect(rect.right() + 1 - IconSize, iconTop, IconSize, IconSize));
    }
    // Undoes the font, clip and pen changes, so the strip's own painting is unaffected.
    canvas.restore();
}

QString TMainForm::TabHint(int index) const
{
    const TEditFrame *frame = Frame(index);
    if (!frame)
        return {};
    // The hint shows the full path where the on-tab caption shows less, and falls back to the
    // caption for unsaved pages.
    return frame->FileName.isEmpty() ? Tabs->TabCaption(index) : frame->FileName;
}

void TMainForm::MoveActivePage(int from, int to)
{
    // The strip moved the caption already; the page follows it.
    QWidget *page = PageStack->widget(from);
    // The flag stays set only while the page is out of the stack and being reinserted at the
    // caption's new index. TabChange then runs once, with the page in place.
    FTabChangeSuppressed = true;
    PageStack->removeWidget(page);
    PageStack->insertWidget(to, page);
    FTabChangeSuppressed = false;
    TabChange();
}

// Returns whether a drag started. Only pages whose file exists as a regular file on disk can be
// dragged out; otherwise the strip gets false.
bool TMainForm::DragTabFileOut(int index)
{
    const TEditFrame *frame = Frame(index);
    if (!frame || frame->FileName.isEmpty() || !QFileInfo(frame->FileName).isFile())
        return false;
    StartFileDrag(Tabs, frame->FileName);
    return true;
}
