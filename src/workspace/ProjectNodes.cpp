/*
 * Builds, searches and updates the project tree: a root at level 0, one project node below it, the
 * units under the project and their forms under each unit. Every node made here is a
 * TProjectTreeItem that owns its TNodeData, while its icon number and missing flag live in the
 * item's data roles. Sibling order comes from the caption order kept by the root. InsertSorted
 * uses it for single nodes, and operator< uses it when whole child lists are sorted. Functions
 * find the root as top-level item 0 and the project as the root's first child.
 */
#include "ProjectNodes.h"

#include "FileIcons.h"
#include "LangStr.h"
#include "PathUtils.h"
#include "ProjectReader.h"

#include <QGuiApplication>
#include <QPalette>
#include <QFileInfo>
#include <QTreeWidget>

#include <array>

namespace {

// The order kept by the root above NODE, or none for a node outside a tree.
const TCaptionOrder *OrderAbove(const QTreeWidgetItem *node)
{
    const QTreeWidgetItem *top = node;
    while (top->parent())
        top = top->parent();
    // Only a TProjectTreeItem root can carry an order. Order() may still be null, which
    // CompareCaptions covers.
    return top->type() == TProjectTreeItem::ItemType ? static_cast<const TProjectTreeItem *>(top)->Order() : nullptr;
}

int CompareCaptions(const QTreeWidgetItem *node, const QString &a, const QString &b)
{
    if (const TCaptionOrder *order = OrderAbove(node))
        return order->Compare(a, b);
    // Without an order from the root, a default-made TCaptionOrder decides.
    return TCaptionOrder().Compare(a, b);
}

const QIcon &TreeIcon(int index)
{
    // The icons are built once, on the first call; INDEX must lie from 0 to FileIconCount - 1.
    static const std::array<QIcon, FileIconCount> icons = [] {
        std::array<QIcon, FileIconCount> all;
        for (int i = 0; i < FileIconCount; ++i)
            all[i] = FileIcon(TIconSet::Project, i);
        return all;
    }();
    return icons[index];
}

void SetNodeIcon(QTreeWidgetItem *node, TFileIcon icon)
{
    node->setIcon(0, TreeIcon(icon));
    // The number is kept beside the picture so that NodeIcon can read it back.
    node->setData(0, NodeIconRole, int(icon));
}

TProjectTreeItem *MakeNode(const QString &fileName, TEditFrame *frame, const QString &caption, TFileIcon icon)
{
    auto *node = new TProjectTreeItem(std::make_unique<TNodeData>(fileName, frame));
    node->setText(0, caption);
    SetNodeIcon(node, icon);
    return node;
}

// Inserts NODE after the last sibling that does not sort after it, which
// keeps the siblings sorted and equal captions in insertion order.
void InsertSorted(QTreeWidgetItem *parent, QTreeWidgetItem *node)
{
    const QString caption = node->text(0);
    int low = 0;
    int high = parent->childCount();
    while (low < high) {
        // Example: siblings "A", "B", "B", "C" and a new "B". B does not sort before B, so the
        // search moves past both and inserts at 3.
        const int middle = low + (high - low) / 2;
        if (CompareCaptions(parent, caption, parent->child(middle)->text(0)) < 0)
            high = middle;
        else
            low = middle + 1;
    }
    parent->insertChild(low, node);
}

TProjectTreeItem *MakeUnitNode(const QString &unitFile, TEditFrame *frame)
{
    return MakeNode(unitFile, frame, FileNamePart(unitFile), UnitNodeIcon(unitFile));
}

TProjectTreeItem *MakeFormNode(const QTreeWidgetItem *unitNode, const QString &formFile, TEditFrame *frame)
{
    // The form's icon follows the unit's caption, not the form file.
    return MakeNode(formFile, frame, FileNamePart(formFile), FormNodeIcon(unitNode->text(0)));
}

template <typename Match>
QTreeWidgetItem *FindNode(QTreeWidget *tree, Match match)
{
    QTreeWidgetItem *project = ProjectNode(tree);
    if (!project)
        return nullptr;
    // The search visits the project, then each unit followed by its forms. The first match wins,
    // and deeper levels are not searched.
    if (match(NodeData(project)))
        return project;
    for (int u = 0; u < project->childCount(); ++u) {
        QTreeWidgetItem *unit = project->child(u);
        if (match(NodeData(unit)))
            return unit;
        for (int f = 0; f < unit->childCount(); ++f) {
            if (match(NodeData(unit->child(f))))
                return unit->child(f);
        }
    }
    return nullptr;
}

} // namespace

TProjectTreeItem::TProjectTreeItem(std::unique_ptr<TNodeData> data) : QTreeWidgetItem(ItemType), FData(std::move(data))
{
}

bool TProjectTreeItem::operator<(const QTreeWidgetItem &other) const
{
    // sortChildren in RefreshUnitNodes sorts through this, with the same order as InsertSorted.
    return CompareCaptions(this, text(0), other.text(0)) < 0;
}

TNodeData *NodeData(const QTreeWidgetItem *node)
{
    // Null and items of other types give null, so callers may pass any tree item.
    if (!node || node->type() != TProjectTreeItem::ItemType)
        return nullptr;
    return static_cast<const TProjectTreeItem *>(node)->Data();
}

int NodeIcon(const QTreeWidgetItem *node)
{
    // A node whose icon was never set gives 0, since an empty value converts to 0.
    return node ? node->data(0, NodeIconRole).toInt() : -1;
}

bool NodeFileMissing(const QTreeWidgetItem *node)
{
    return node && node->data(0, NodeMissingRole).toBool();
}

void SetNodeFileMissing(QTreeWidgetItem *node, bool missing)
{
    node->setData(0, NodeMissingRole, missing);
    // A missing file shows in the disabled text colour. Clearing the role restores the view's
    // default colour.
    if (missing)
        node->setForeground(0, QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text));
    else
        node->setData(0, Qt::ForegroundRole, QVariant());
}

int NodeLevel(const QTreeWidgetItem *node)
{
    if (!node)
        return -1;
    // Levels are root 0, project 1, unit 2 and form 3.
    int level = 0;
    for (const QTreeWidgetItem *up = node->parent(); up; up = up->parent())
        ++level;
    return level;
}

QString RootCaption()
{
    return GetLangStr(20524, QStringLiteral("Projektverwaltung"));
}

QString ProjectCaption()
{
    return QStringLiteral("Delphi-") + GetLangStr(20525, QStringLiteral("Projekt"));
}

QTreeWidgetItem *RootNode(QTreeWidget *tree)
{
    if (QTreeWidgetItem *root = tree->topLevelItem(0))
        return root;
    auto *root = new TProjectTreeItem();
    root->KeepOrder();
    root->setText(0, RootCaption());
    SetNodeIcon(root, fiRoot);
    tree->addTopLevelItem(root);
    return root;
}

QTreeWidgetItem *ProjectNode(QTreeWidget *tree)
{
    QTreeWidgetItem *root = tree->topLevelItem(0);
    // Null when the tree has no root or the root has no project.
    return root && root->childCount() > 0 ? root->child(0) : nullptr;
}

QStringList ProjectSearchFiles(QTreeWidget *tree)
{
    QStringList files;
    const QTreeWidgetItem *project = ProjectNode(tree);
    if (!project)
        return files;
    // Only project and unit files that exist on disk are listed; forms are not searched.
    const auto add = [&files](const QTreeWidgetItem *node) {
        const TNodeData *data = NodeData(node);
        if (data && QFileInfo(data->FileName).isFile())
            files.append(data->FileName);
    };
    add(project);
    for (int u = 0; u < project->childCount(); ++u)
        add(project->child(u));
    return files;
}

QTreeWidgetItem *AddProjectNode(QTreeWidget *tree, const QString &projectFile, TEditFrame *frame)
{
    QTreeWidgetItem *root = RootNode(tree);
    // The root is kept and only its children go, so a new project replaces the old one with its
    // units and forms.
    FreeTreeNodes(root);
    TProjectTreeItem *node = MakeNode(projectFile, frame, ProjectCaption(), fiProject);
    root->addChild(node);
    tree->setCurrentItem(node);
    tree->expandAll();
    return node;
}

QTreeWidgetItem *AddUnitNode(QTreeWidget *tree, const QString &unitFile, TEditFrame *frame)
{
    QTreeWidgetItem *project = ProjectNode(tree);
    if (!project)
        return nullptr;
    TProjectTreeItem *node = MakeUnitNode(unitFile, frame);
    InsertSorted(project, node);
    tree->setCurrentItem(node);
    return node;
}

QTreeWidgetItem *AddFormNode(QTreeWidget *tree, QTreeWidgetItem *unitNode, const QString &formFile,
                             TEditFrame *frame)
{
    // Only a unit node of this tree, at level 2, takes forms.
    if (NodeLevel(unitNode) != 2 || unitNode->treeWidget() != tree)
        return nullptr;
    TProjectTreeItem *node = MakeFormNode(unitNode, formFile, frame);
    InsertSorted(unitNode, node);
    tree->setCurrentItem(node);
    return node;
}

void FreeTreeNodes(QTreeWidgetItem *node)
{
    if (!node)
        return;
    // A child node goes with its subtree. A top-level node stays and loses only its children.
    if (node->parent()) {
        delete node;
        return;
    }
    qDeleteAll(node->takeChildren());
}

QTreeWidgetItem *FindNodeByFrame(QTreeWidget *tree, const TEditFrame *frame)
{
    // A null FRAME matches the first node that has no page.
    return FindNode(tree, [frame](const TNodeData *data) { return data && data->EditFrame == frame; });
}

QTreeWidgetItem *FindNodeByFile(QTreeWidget *tree, const QString &fileName)
{
    // Names must match exactly, case included.
    return FindNode(tree, [&fileName](const TNodeData *data) { return data && data->FileName == fileName; });
}

void RefreshUnitNodes(QTreeWidget *tree, const std::function<QString(const TEditFrame *)> &fileNameOf)
{
    QTreeWidgetItem *project = ProjectNode(tree);
    if (!project)
        return;
    for (int u = 0; u < project->childCount(); ++u) {
        QTreeWidgetItem *unit = project->child(u);
        TNodeData *data = NodeData(unit);
        // Units without a page keep their name, caption and flags.
        if (!data || !data->EditFrame)
            continue;
        data->FileName = fileNameOf(data->EditFrame);
        unit->setText(0, FileNamePart(data->FileName));
        SetNodeIcon(unit, UnitNodeIcon(data->FileName));
        SetNodeFileMissing(unit, false); // just saved there
    }
    // Captions may have changed, so the units are sorted again.
    project->sortChildren(0, Qt::AscendingOrder);
}

void FillProjectTree(QTreeWidget *tree, const QString &projectFile, const std::vector<TProjectUnit> &units)
{
    QTreeWidgetItem *root = RootNode(tree);
    QTreeWidgetItem *project = AddProjectNode(tree, projectFile, nullptr);
    // The units go in while the project node is out of the view, without a
    // view update per node. Selecting each new node in turn would leave no
    // trace, as the project node is selected at the end.
    root->takeChild(root->indexOfChild(project));
    for (const TProjectUnit &unit : units) {
        TProjectTreeItem *unitNode = MakeUnitNode(unit.FileName, nullptr);
        if (!unit.Exists)
            SetNodeFileMissing(unitNode, true);
        project->addChild(unitNode);
        // Forms are appended in the order given, without InsertSorted.
        for (const QString &form : unit.FormFiles)
            unitNode->addChild(MakeFormNode(unitNode, form, nullptr));
    }
    root->addChild(project);
    // Expanding follows the reattachment, because an item outside a view cannot be expanded.
    project->setExpanded(true);
    tree->setCurrentItem(project);
    tree->scrollToItem(project);
}
