/*
 * Tests the helpers that build a project view in a QTreeWidget: a fixed root, one project node
 * under it, unit nodes under the project and form nodes under units. Each test gets a fresh tree
 * with German set as the default locale, restored in TearDown, because captions and sibling order
 * depend on it. Pages matter only as identities, so Frame turns the address of a local int into a
 * TEditFrame pointer that is only compared. Captions reads a node's child texts in order, which is
 * how the sorting rules are checked.
 */
#include "ProjectNodes.h"
#include "ProjectReader.h"

#include <QLocale>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// Pages are only compared by identity here.
TEditFrame *Frame(int &slot)
{
    return reinterpret_cast<TEditFrame *>(&slot);
}

QStringList Captions(const QTreeWidgetItem *parent)
{
    QStringList captions;
    for (int i = 0; i < parent->childCount(); ++i)
        captions.append(parent->child(i)->text(0));
    return captions;
}

class ProjectNodesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The previous default locale is saved so TearDown can put it back for later tests in the
        // same process.
        previous = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override { QLocale::setDefault(previous); }

    QLocale previous;
    QTreeWidget tree;
};

// A unit needs a project to hang under, so adding one to an empty tree returns null. Each added
// node becomes current. Form nodes are accepted only under unit nodes and are sorted by caption,
// so Unit1.dfm lands before the earlier Unit1.fmx.
TEST_F(ProjectNodesTest, LevelsCaptionsIconsAndSelection)
{
    EXPECT_EQ(AddUnitNode(&tree, S("/p/A.pas"), nullptr), nullptr);
    QTreeWidgetItem *project = AddProjectNode(&tree, S("/p/P.dpr"), nullptr);
    QTreeWidgetItem *root = RootNode(&tree);
    EXPECT_EQ(root->text(0), S("Projektverwaltung"));
    EXPECT_EQ(NodeIcon(root), 0);
    EXPECT_EQ(NodeData(root), nullptr);
    EXPECT_EQ(project->text(0), S("Delphi-Projekt"));
    EXPECT_EQ(NodeIcon(project), 1);
    EXPECT_EQ(NodeData(project)->FileName, S("/p/P.dpr"));
    EXPECT_TRUE(root->isExpanded());

    QTreeWidgetItem *notes = AddUnitNode(&tree, S("/p/notes.TXT"), nullptr);
    EXPECT_EQ(tree.currentItem(), notes);
    EXPECT_EQ(NodeIcon(notes), 3);
    QTreeWidgetItem *unit = AddUnitNode(&tree, S("/p/Unit1.pas"), nullptr);
    EXPECT_EQ(NodeIcon(unit), 2);
    EXPECT_EQ(NodeLevel(unit), 2);
    QTreeWidgetItem *form = AddFormNode(&tree, unit, S("/p/Unit1.fmx"), nullptr);
    EXPECT_EQ(tree.currentItem(), form);
    EXPECT_EQ(NodeIcon(form), 4);
    EXPECT_EQ(NodeLevel(form), 3);
    EXPECT_EQ(NodeIcon(AddFormNode(&tree, notes, S("/p/notes.dfm"), nullptr)), 5);
    EXPECT_EQ(AddFormNode(&tree, project, S("/p/P.dfm"), nullptr), nullptr);
    EXPECT_EQ(AddFormNode(&tree, form, S("/p/X.dfm"), nullptr), nullptr);
    AddFormNode(&tree, unit, S("/p/Unit1.dfm"), nullptr);
    EXPECT_EQ(Captions(unit), (QStringList{S("Unit1.dfm"), S("Unit1.fmx")}));

    // A second project replaces the first.
    QTreeWidgetItem *second = AddProjectNode(&tree, S("/q/Q.dpk"), nullptr);
    // The root keeps a single child, and the new project starts without units.
    EXPECT_EQ(root->childCount(), 1);
    EXPECT_EQ(second->childCount(), 0);
    EXPECT_EQ(tree.currentItem(), second);
}

TEST_F(ProjectNodesTest, SiblingsStayInTheLocalesOrder)
{
    AddProjectNode(&tree, S("/p/P.dpr"), nullptr);
    for (const char *name : {"b.pas", "\xC3\x84rger.pas", "A.pas", "c.pas", "Zeta.pas", "a.pas", "B.pas"})
        AddUnitNode(&tree, S("/p/") + S(name), nullptr);
    // German collation: letters before case, umlauts beside their base letter.
    EXPECT_EQ(Captions(ProjectNode(&tree)), (QStringList{S("a.pas"), S("A.pas"), S("\xC3\x84rger.pas"), S("b.pas"),
                                                         S("B.pas"), S("c.pas"), S("Zeta.pas")}));
}

// Sibling order ignores case in every locale, including C, whose own collation would put "DSA"
// before "Dep". Each locale gets a fresh tree, and TearDown restores the locale saved in SetUp.
TEST_F(ProjectNodesTest, SiblingsIgnoreCaseInEveryLocale)
{
    // The C locale's own collation compares code units: "DSA" before "Dep".
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::English), QLocale(QLocale::German)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        QTreeWidget fresh;
        AddProjectNode(&fresh, S("/p/P.dpr"), nullptr);
        for (const char *name : {"DSA.pas", "Dep.pas", "aUnit.pas", "Zeta.pas", "BASE.pas"})
            AddUnitNode(&fresh, S("/p/") + S(name), nullptr);
        EXPECT_EQ(Captions(ProjectNode(&fresh)),
                  (QStringList{S("aUnit.pas"), S("BASE.pas"), S("Dep.pas"), S("DSA.pas"), S("Zeta.pas")}));
    }
}

// Two units both captioned U.pas keep the order they were added in, after A.pas, so equal captions
// are not swapped by the sort.
TEST_F(ProjectNodesTest, EqualCaptionsKeepTheirListOrder)
{
    AddProjectNode(&tree, S("/p/P.dpr"), nullptr);
    AddUnitNode(&tree, S("/p/one/U.pas"), nullptr);
    AddUnitNode(&tree, S("/p/A.pas"), nullptr);
    AddUnitNode(&tree, S("/p/two/U.pas"), nullptr);
    QTreeWidgetItem *project = ProjectNode(&tree);
    EXPECT_EQ(NodeData(project->child(1))->FileName, S("/p/one/U.pas"));
    EXPECT_EQ(NodeData(project->child(2))->FileName, S("/p/two/U.pas"));
}

// Lookups walk the tree in order. The form of A, tied to frame a, is found before unit B, which
// was given the same frame. A null frame finds the project node rather than the root. File lookups
// compare paths exactly, case included.
TEST_F(ProjectNodesTest, FindsNodesInTreeOrder)
{
    int a = 0, b = 0, c = 0;
    EXPECT_EQ(FindNodeByFile(&tree, S("/p/P.dpr")), nullptr);
    QTreeWidgetItem *project = AddProjectNode(&tree, S("/p/P.dpr"), nullptr);
    QTreeWidgetItem *unitA = AddUnitNode(&tree, S("/p/A.pas"), nullptr);
    QTreeWidgetItem *formA = AddFormNode(&tree, unitA, S("/p/A.dfm"), Frame(a));
    QTreeWidgetItem *unitB = AddUnitNode(&tree, S("/p/B.pas"), Frame(a));
    AddFormNode(&tree, unitB, S("/p/B.dfm"), Frame(b));

    EXPECT_EQ(FindNodeByFrame(&tree, Frame(a)), formA); // before the later unit
    EXPECT_EQ(FindNodeByFrame(&tree, Frame(b))->text(0), S("B.dfm"));
    EXPECT_EQ(FindNodeByFrame(&tree, Frame(c)), nullptr);
    EXPECT_EQ(FindNodeByFrame(&tree, nullptr), project);
    EXPECT_EQ(FindNodeByFile(&tree, S("/p/P.dpr")), project);
    EXPECT_EQ(FindNodeByFile(&tree, S("/p/B.pas")), unitB);
    EXPECT_EQ(FindNodeByFile(&tree, S("/p/b.pas")), nullptr); // exact comparison
}

// Freeing a unit drops it with its forms. Freeing the root removes everything below it but keeps
// the root as the single top-level item.
TEST_F(ProjectNodesTest, FreeTreeNodesRemovesBelowTheRootOnly)
{
    AddProjectNode(&tree, S("/p/P.dpr"), nullptr);
    QTreeWidgetItem *unitA = AddUnitNode(&tree, S("/p/A.pas"), nullptr);
    AddFormNode(&tree, unitA, S("/p/A.dfm"), nullptr);
    AddUnitNode(&tree, S("/p/B.pas"), nullptr);
    FreeTreeNodes(unitA);
    EXPECT_EQ(Captions(ProjectNode(&tree)), QStringList{S("B.pas")});
    EXPECT_EQ(FindNodeByFile(&tree, S("/p/A.dfm")), nullptr);
    FreeTreeNodes(RootNode(&tree));
    EXPECT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(RootNode(&tree)->childCount(), 0);
    EXPECT_EQ(ProjectNode(&tree), nullptr);
}

TEST_F(ProjectNodesTest, RefreshUnitNodesFollowsRenamedPages)
{
    int page = 0, projectPage = 0;
    AddProjectNode(&tree, S("/p/P.dpr"), Frame(projectPage));
    AddUnitNode(&tree, S("/p/A.pas"), Frame(page));
    AddUnitNode(&tree, S("/p/B.pas"), nullptr);
    QTreeWidgetItem *c = AddUnitNode(&tree, S("/p/C.pas"), nullptr);
    RefreshUnitNodes(&tree, [&](const TEditFrame *frame) {
        return frame == Frame(page) ? S("/new/Zeta.txt") : S("/other/Wrong.pas");
    });
    QTreeWidgetItem *project = ProjectNode(&tree);
    EXPECT_EQ(Captions(project), (QStringList{S("B.pas"), S("C.pas"), S("Zeta.txt")}));
    EXPECT_EQ(NodeData(project->child(2))->FileName, S("/new/Zeta.txt"));
    EXPECT_EQ(NodeIcon(project->child(2)), 3);
    EXPECT_EQ(NodeData(project)->FileName, S("/p/P.dpr")); // the project node stays
    EXPECT_EQ(tree.currentItem(), c);
}

// FillProjectTree keeps the reader's unit order and marks units whose Exists is false as missing.
// Only the project is expanded, and it is left as the current item.
TEST_F(ProjectNodesTest, FillProjectTreeLeavesUnitsCollapsed)
{
    std::vector<TProjectUnit> units(2); // in the reader's order
    units[0].FileName = S("/p/A.pas");
    units[0].Exists = true;
    units[1].FileName = S("/p/B.pas");
    units[1].FormFiles = QStringList{S("/p/B.dfm"), S("/p/B.fmx")};
    FillProjectTree(&tree, S("/p/P.dpr"), units);
    QTreeWidgetItem *project = ProjectNode(&tree);
    EXPECT_EQ(Captions(project), (QStringList{S("A.pas"), S("B.pas")}));
    EXPECT_EQ(Captions(project->child(1)), (QStringList{S("B.dfm"), S("B.fmx")}));
    EXPECT_TRUE(project->isExpanded());
    EXPECT_FALSE(project->child(1)->isExpanded());
    EXPECT_FALSE(NodeFileMissing(project->child(0)));
    EXPECT_TRUE(NodeFileMissing(project->child(1)));
    EXPECT_EQ(tree.currentItem(), project);
}

} // namespace
