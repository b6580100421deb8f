/*
 * Implements the project panel's tree. It loads a project through the reader and fills the tree,
 * then turns keys, mouse presses, drags, tooltips and right-clicks on nodes into signals and file
 * actions. A node's TNodeData::EditFrame links it to an open page: LinkPage sets it, UnlinkPage
 * clears it, and a selection change emits NodePageActivated only for linked nodes. FDragStartPos
 * and FDragTreeNode are recorded on a left press and read on later mouse moves. Closing the
 * project, a selection change and a started drag each clear FDragTreeNode, so a drag only starts
 * from the node the current press picked.
 */
#include "ProjectTree.h"

#include "FileErrorText.h"
#include "MessageBoxes.h"
#include "WorkspaceSettings.h"
#include "LangStr.h"
#include "NodeFileActions.h"
#include "ProjectNodes.h"
#include "ProjectReader.h"

#include <QFileInfo>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>

namespace {

// Rows of one fixed height, whatever the font.
class TFixedHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Keeps the width the style computes but fixes the height at ItemHeight, so together with
        // uniform row heights every row has one height whatever the font.
        return {QStyledItemDelegate::sizeHint(option, index).width(), TProjectTree::ItemHeight};
    }
};

bool IsCopyKey(const QKeyEvent *event)
{
    // Only Ctrl on its own counts: Ctrl+Shift+C compares unequal to ControlModifier and passes
    // through as an ordinary key.
    return event->key() == Qt::Key_C && event->modifiers() == Qt::ControlModifier;
}

} // namespace

TProjectTree::TProjectTree(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("TreeView1"));
    setColumnCount(1);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(ChildIndent);
    // The delegate is parented to the tree, so the tree deletes it.
    setItemDelegate(new TFixedHeightDelegate(this));
    setUniformRowHeights(true);
    setEditTriggers(NoEditTriggers);
    setExpandsOnDoubleClick(false);
    setDragDropMode(NoDragDrop);
    setSelectionMode(SingleSelection);
    // The selection stays visible when the tree loses the focus.
    QPalette colours = palette();
    colours.setBrush(QPalette::Inactive, QPalette::Highlight, colours.brush(QPalette::Active, QPalette::Highlight));
    colours.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                     colours.brush(QPalette::Active, QPalette::HighlightedText));
    setPalette(colours);
    // The root exists from the start; RootNode adds it only when the tree has none.
    RootNode(this);
    connect(this, &QTreeWidget::currentItemChanged, this, &TProjectTree::CurrentNodeChange);
}

void TProjectTree::UpdateTexts()
{
    RootNode(this)->setText(0, RootCaption());
    if (QTreeWidgetItem *project = ProjectNode(this))
        project->setText(0, ProjectCaption());
}

void TProjectTree::OpenProject(const QString &fileName)
{
    QString error;
    // On failure the localised message and the reader's error are shown; the tree and the open
    // project are left as they were.
    if (!LoadProject(fileName, error))
        ErrorBox(GetLangStr(20233, QStringLiteral("Das Projekt kann nicht geöffnet werden.")) + QLatin1Char('\n') +
                 error);
}

bool TProjectTree::LoadProject(const QString &fileName, QString &error)
{
    // The reader, FProjectFileName and ProjectOpened all get the absolute path, whatever the
    // working directory.
    const QString projectFile = QFileInfo(fileName).absoluteFilePath();
    const TProjectRead read = ReadProjectUnits(projectFile);
    // The file is read before anything is closed, so a file that cannot be read leaves the old
    // project and its pages untouched.
    if (!read.Ok) {
        error = FileErrorText(read.Error);
        return false;
    }
    // The pages are asked to close before the old nodes are freed; FreeTreeNodes then drops each
    // node's EditFrame link together with its data.
    emit CloseAllPagesRequested();
    CloseProject();
    FillProjectTree(this, projectFile, read.Units);
    FProjectFileName = projectFile;
    emit ProjectOpened(projectFile);
    return true;
}

void TProjectTree::CloseProject()
{
    // Cleared before the nodes go, so that mouseMoveEvent never reads a node FreeTreeNodes has
    // deleted.
    FDragTreeNode = nullptr;
    // Applied to the root, this frees every node below it but keeps the root itself.
    FreeTreeNodes(RootNode(this));
    FProjectFileName.clear();
    emit ProjectClosed();
}

void TProjectTree::OpenSelectedNode()
{
    QTreeWidgetItem *node = currentItem();
    const TNodeData *data = NodeData(node);
    // Nothing happens with no selection (level -1), on the root (no data), or when the node
    // already has a page, which the selection change has already brought forward.
    if (!data || NodeLevel(node) < 1 || data->EditFrame)
        return;
    // A relative or empty name, a folder or a file that is gone all count as missing. The flag is
    // set again on every try, so a file that has come back loses its grey.
    const bool exists = QFileInfo(data->FileName).isAbsolute() && QFileInfo(data->FileName).isFile();
    SetNodeFileMissing(node, !exists);
    if (exists)
        emit NodeFileOpenRequested(node, data->FileName);
    else
        emit NodeFileNotFound(data->FileName);
}

void TProjectTree::ActivateSelectedNode()
{
    QTreeWidgetItem *node = currentItem();
    // Only the project node unfolds here, and not while the mouse rests over its caption text
    // (MayToggle), even when Enter was pressed.
    if (node && node == ProjectNode(this) && !node->isExpanded() && MayToggle(node))
        node->setExpanded(true);
    OpenSelectedNode();
}

QTreeWidgetItem *TProjectTree::LinkPage(const QString &fileName, TEditFrame *frame)
{
    // FindNodeByFile compares exactly, so FILENAME must be spelled as the node holds it; with no
    // match nothing is linked.
    QTreeWidgetItem *node = FindNodeByFile(this, fileName);
    if (!node)
        return nullptr;
    NodeData(node)->EditFrame = frame;
    // The frame is stored before the selection moves, so CurrentNodeChange already sees it and
    // emits NodePageActivated.
    setCurrentItem(node);
    scrollToItem(node);
    return node;
}

void TProjectTree::UnlinkPage(const TEditFrame *frame)
{
    // Searches again after each clearing, since more than one node may hold the same frame; each
    // pass clears the first match.
    while (QTreeWidgetItem *node = FindNodeByFrame(this, frame))
        NodeData(node)->EditFrame = nullptr;
}

void TProjectTree::CurrentNodeChange(QTreeWidgetItem *current)
{
    // Any selection change ends a pending drag.
    FDragTreeNode = nullptr;
    const TNodeData *data = NodeData(current);
    // Selecting the root or a node without a page does nothing; only linked nodes bring their page
    // forward.
    if (!data || !data->EditFrame)
        return;
    emit NodePageActivated(current);
    scrollToItem(current);
}

bool TProjectTree::IsCursorOverCaption(QTreeWidgetItem *node) const
{
    // Reads the cursor position at call time rather than from an event, so a key handler also
    // learns where the mouse rests.
    const QPoint cursor = viewport()->mapFromGlobal(QCursor::pos());
    if (!node || itemAt(cursor) != node)
        return false;
    QStyleOptionViewItem option;
    // Builds the option a paint of this row would use, so subElementRect returns the text
    // rectangle the style actually lays out.
    initViewItemOption(&option);
    option.rect = visualItemRect(node);
    option.text = node->text(0);
    option.icon = node->icon(0);
    option.features |= QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    QRect text = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
    // The style's text rectangle runs on to the row's right edge; capping it at the caption's
    // width plus 4 pixels leaves only the drawn text. E.g. a 60-pixel caption in a 200-pixel
    // rectangle keeps a width of 64.
    text.setWidth(std::min(text.width(), option.fontMetrics.horizontalAdvance(option.text) + 4));
    return text.contains(cursor);
}

bool TProjectTree::MayToggle(QTreeWidgetItem *node) const
{
    const int level = NodeLevel(node);
    // The root, form nodes and no node (levels 0, 3 and -1) may always toggle.
    return (level != 1 && level != 2) || !IsCursorOverCaption(node);
}

bool TProjectTree::CopySelectedPath()
{
    // The root or no selection has no data: nothing is copied and false is returned.
    const TNodeData *data = NodeData(currentItem());
    if (!data)
        return false;
    CopyFilePath(data->FileName);
    return true;
}

bool TProjectTree::event(QEvent *event)
{
    // Copying the path must not hold back the application's own Copy
    // shortcut, so the override is looked at but never accepted.
    if (event->type() == QEvent::ShortcutOverride && IsCopyKey(static_cast<QKeyEvent *>(event)))
        CopySelectedPath();
    return QTreeWidget::event(event);
}

void TProjectTree::keyPressEvent(QKeyEvent *event)
{
    // The item view would copy the caption; the tree copies the path (done
    // on the shortcut override) and passes the key on unconsumed.
    if (IsCopyKey(event)) {
        event->ignore();
        return;
    }
    // The keypad flag is ignored so that the keypad's Enter counts as plain; Shift+Enter or
    // Ctrl+Enter go on to the base class.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
        ActivateSelectedNode();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

bool TProjectTree::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QTreeWidget::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const TNodeData *data = NodeData(itemAt(help->pos()));
    // Over the root or empty space any shown tip is hidden and the event is consumed.
    if (!data) {
        QToolTip::hideText();
        return true;
    }
    // An empty file name shows the localised untitled text; a node flagged missing shows the
    // not-found text instead.
    QString hint = data->FileName.isEmpty() ? GetLangStr(20522, QStringLiteral("Unbenannt")) : data->FileName;
    if (NodeFileMissing(itemAt(help->pos())))
        hint = FileNotFoundText(data->FileName);
    QToolTip::showText(help->globalPos(), hint, viewport());
    return true;
}

void TProjectTree::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // The right press is handled here alone: the node becomes current and, unless it is the root,
    // gets its menu. A press on empty space changes nothing.
    if (event->button() == Qt::RightButton) {
        QTreeWidgetItem *node = itemAt(pos);
        if (!node)
            return;
        setCurrentItem(node);
        scrollToItem(node);
        if (NodeData(node))
            ShowNodeMenu(node, event->globalPosition().toPoint());
        return;
    }
    // The base class runs first, so the press has already moved the selection (and
    // CurrentNodeChange has cleared the drag node) before the drag origin is recorded.
    QTreeWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        FDragStartPos = pos;
        FDragTreeNode = currentItem();
    }
}

void TProjectTree::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint distance = event->position().toPoint() - FDragStartPos;
    const TNodeData *data = NodeData(FDragTreeNode);
    // A drag needs the left button still held, a node whose absolute file exists, and a move
    // beyond DragDistance on either axis: from (10,10) to (13,15) the y distance of 5 exceeds 4
    // and the drag starts.
    if ((event->buttons() & Qt::LeftButton) && data && QFileInfo(data->FileName).isAbsolute() &&
        QFileInfo(data->FileName).isFile() &&
        (std::abs(distance.x()) > DragDistance || std::abs(distance.y()) > DragDistance)) {
        const QString fileName = data->FileName;
        // Cleared before the drag, so further moves of the same press cannot start a second one.
        FDragTreeNode = nullptr;
        StartFileDrag(this, fileName);
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}

void TProjectTree::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base class runs first so the double-clicked node is current when ActivateSelectedNode
    // reads it; the constructor turned off the base class's own unfolding on double-click.
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        ActivateSelectedNode();
}

void TProjectTree::ShowNodeMenu(QTreeWidgetItem *node, const QPoint &globalPos)
{
    QMenu *menu = CreateNodeFileMenu(NodeData(node)->FileName, this);
    // The menu is deleted when it closes, so menus from repeated right-clicks do not pile up;
    // popup returns at once.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}
