#pragma once
// The project tree's nodes: the root (level 0), at most one project node
// (level 1), its units (level 2) and their forms (level 3). Every node below
// the root owns a TNodeData; siblings stay sorted by caption in the order of
// TCaptionOrder, which the root keeps for its tree.

#include "CaptionOrder.h"
#include "NodeData.h"

#include <QStringList>
#include <QTreeWidgetItem>

#include <functional>
#include <memory>
#include <vector>

class QTreeWidget;
struct TProjectUnit;

// A node that owns its data; removing the node frees the data. The root
// owns the caption order of its tree instead.
class TProjectTreeItem : public QTreeWidgetItem {
public:
    static constexpr int ItemType = QTreeWidgetItem::UserType + 1;

    explicit TProjectTreeItem(std::unique_ptr<TNodeData> data = nullptr);

    TNodeData *Data() const { return FData.get(); }
    // Makes this node a root that keeps the caption order of its tree.
    void KeepOrder() { FOrder = std::make_unique<TCaptionOrder>(); }
    // The order a root keeps; none for every other node.
    const TCaptionOrder *Order() const { return FOrder.get(); }
    // Caption order of the root above; sortChildren relies on it.
    bool operator<(const QTreeWidgetItem &other) const override;

private:
    std::unique_ptr<TNodeData> FData;
    std::unique_ptr<TCaptionOrder> FOrder; // the root's only
};

// The item data roles that hold a node's icon number (TFileIcon) and
// whether its file was missing.
inline constexpr int NodeIconRole = Qt::UserRole + 1;
inline constexpr int NodeMissingRole = Qt::UserRole + 2;

// The data of NODE, or none (the root, or a node of another kind).
TNodeData *NodeData(const QTreeWidgetItem *node);

// The icon number of NODE (TFileIcon), or -1 for none.
int NodeIcon(const QTreeWidgetItem *node);

// Whether NODE's file was missing when the tree last looked; such a node is
// drawn greyed.
bool NodeFileMissing(const QTreeWidgetItem *node);
void SetNodeFileMissing(QTreeWidgetItem *node, bool missing);

// The depth of NODE below the root (the root is 0); -1 for none.
int NodeLevel(const QTreeWidgetItem *node);

// The root, created with its caption and icon when the tree has none.
QTreeWidgetItem *RootNode(QTreeWidget *tree);
// The project node, or none when no project is loaded.
QTreeWidgetItem *ProjectNode(QTreeWidget *tree);

// The captions of the root and the project node in the current language.
QString RootCaption();
QString ProjectCaption();

// Removes the current project, adds the project node for PROJECTFILE,
// selects it and expands the whole tree.
QTreeWidgetItem *AddProjectNode(QTreeWidget *tree, const QString &projectFile, TEditFrame *frame);
// Adds a unit node under the project node, in caption order, and selects
// it; none when no project is loaded.
QTreeWidgetItem *AddUnitNode(QTreeWidget *tree, const QString &unitFile, TEditFrame *frame);
// Adds a form node under UNITNODE (a level-2 node), in caption order, and
// selects it; none for any other node.
QTreeWidgetItem *AddFormNode(QTreeWidget *tree, QTreeWidgetItem *unitNode, const QString &formFile,
                             TEditFrame *frame);

// Frees NODE's data and everything below it; the node itself goes too
// unless it is the root.
void FreeTreeNodes(QTreeWidgetItem *node);

// The first node in tree order (project, then each unit followed by its
// forms) whose EditFrame is FRAME / whose FileName equals FILENAME exactly;
// none when no project is loaded or nothing matches.
QTreeWidgetItem *FindNodeByFrame(QTreeWidget *tree, const TEditFrame *frame);
QTreeWidgetItem *FindNodeByFile(QTreeWidget *tree, const QString &fileName);

// The files the project search reads, in order: the project file, then
// each unit directly below it (form files are not searched), leaving out
// those that do not exist. Empty when no project is loaded.
QStringList ProjectSearchFiles(QTreeWidget *tree);

// After pages were saved under new names: every unit node linked to a page
// takes FILENAMEOF(its page) as file name, with caption and icon to match;
// the units are then sorted again.
void RefreshUnitNodes(QTreeWidget *tree, const std::function<QString(const TEditFrame *)> &fileNameOf);

// Replaces the tree's project with PROJECTFILE and UNITS (in the reader's
// order, which is the tree's, each with its form files), leaving the units
// collapsed and the project node expanded, selected and scrolled into view.
void FillProjectTree(QTreeWidget *tree, const QString &projectFile, const std::vector<TProjectUnit> &units);
