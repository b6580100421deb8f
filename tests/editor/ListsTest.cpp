/*
 * Tests the integer list's storage rule, in which the slot vector holds 50 * (Count / 50 + 1)
 * entries. They cover how storage grows and shrinks by that rule, and show that values survive
 * only while the storage is not reallocated. Out-of-range indexes are ignored, and Insert, Delete,
 * Move and IndexOf act on the counted items. Sorting is checked on mixed, duplicate and large
 * input.
 */
#include "Lists.h"

#include <gtest/gtest.h>

namespace {

// Values start at 1, so a slot that reads 0 is one the list cleared, not an item.
TIntegerList Filled(int Count)
{
    TIntegerList list;
    for (int i = 0; i < Count; ++i)
        list.Add(i + 1);
    return list;
}

// Copies only the first Count() slots, since the storage is always larger than the count.
std::vector<int> Items(const TIntegerList &List)
{
    return {List.Integers().begin(), List.Integers().begin() + List.Count()};
}

TEST(IntegerList, StorageGrowsAndShrinksInStepsOf50)
{
    struct Case { int count; std::size_t storage; };
    // Worked: 49 gives 49 / 50 + 1 = 1 step of 50 slots; 50 gives 2 steps, or 100.
    for (const Case c : {Case{0, 50}, Case{49, 50}, Case{50, 100}, Case{99, 100}, Case{100, 150}}) {
        TIntegerList list;
        list.AllocBy(c.count);
        EXPECT_EQ(list.Integers().size(), c.storage) << c.count;
        EXPECT_EQ(list.Count(), c.count);
    }
    TIntegerList list = Filled(60);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Integers().size(), 50u);
}

TEST(IntegerList, AllocByReusesStorageThatWasNotReallocated)
{
    // 10 and 5 items both fit in one 50-slot step, so growing back shows the old values 6 to 10.
    TIntegerList list = Filled(10);
    list.AllocBy(5);
    list.AllocBy(10);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Shrinking below a step boundary frees the storage: the slots come back as 0.
    TIntegerList big = Filled(60);
    // Dropping from 60 to 10 goes from 100 slots to 50, so items 11 to 60 are lost.
    big.AllocBy(10);
    big.AllocBy(60);
    EXPECT_EQ(big.GetValue(9), 10);
    EXPECT_EQ(big.GetValue(55), 0);
}

TEST(IntegerList, OutOfRangeIndexesAreIgnored)
{
    TIntegerList list = Filled(3);
    EXPECT_EQ(list.GetValue(-1), 0);
    EXPECT_EQ(list.GetValue(3), 0);
    // Index 3 equals Count(), which Insert accepts as an append but SetValue, Delete and Move
    // reject; Insert(5, 9) is past it.
    list.SetValue(3, 9);
    list.Insert(5, 9);
    list.Insert(-1, 9);
    list.Delete(3);
    list.Delete(-1);
    list.Move(0, 3);
    list.Move(-1, 0);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 3}));
}

TEST(IntegerList, InsertDeleteMoveAndIndexOf)
{
    // Move takes the item out at the first index and puts it in at the second; Move(0, 2) on
    // 1,2,3,4 gives 2,3,1,4.
    struct Case { const char *name; void (*op)(TIntegerList &); std::vector<int> expected; };
    const Case cases[] = {
        {"insert front", [](TIntegerList &l) { l.Insert(0, 9); }, {9, 1, 2, 3, 4}},
        {"insert at count appends", [](TIntegerList &l) { l.Insert(4, 9); }, {1, 2, 3, 4, 9}},
        {"delete middle", [](TIntegerList &l) { l.Delete(1); }, {1, 3, 4}},
        {"move down", [](TIntegerList &l) { l.Move(0, 2); }, {2, 3, 1, 4}},
        {"move up", [](TIntegerList &l) { l.Move(3, 1); }, {1, 4, 2, 3}},
        {"move to itself", [](TIntegerList &l) { l.Move(2, 2); }, {1, 2, 3, 4}},
    };
    for (const Case &c : cases) {
        TIntegerList list = Filled(4);
        c.op(list);
        EXPECT_EQ(Items(list), c.expected) << c.name;
    }
    TIntegerList list = Filled(4);
    // The duplicate 2 shows that IndexOf returns the first match; Add returns the new item's
    // index, here 5.
    list.Add(2);
    EXPECT_EQ(list.IndexOf(2), 1);
    EXPECT_EQ(list.IndexOf(7), -1);
    EXPECT_EQ(list.Add(5), 5);
}

TEST(IntegerList, DeleteAcrossAStepBoundaryKeepsItems)
{
    // 51 items use 100 slots; at 50 items the rule still gives 100, and only at 49 does storage
    // drop to 50 with the items kept.
    TIntegerList list = Filled(51);
    list.Delete(0);
    EXPECT_EQ(list.Count(), 50);
    EXPECT_EQ(list.Integers().size(), 100u);
    EXPECT_EQ(list.GetValue(49), 51);
    list.Delete(0);
    EXPECT_EQ(list.Integers().size(), 50u);
    EXPECT_EQ(list.GetValue(48), 51);
}

TEST(IntegerList, SortsAscendingAlsoOnLargeSortedAndEqualInput)
{
    TIntegerList list;
    for (int v : {5, -3, 9, 0, 5, -3})
        list.Add(v);
    list.Sort();
    EXPECT_EQ(Items(list), (std::vector<int>{-3, -3, 0, 5, 5, 9}));

    TIntegerList large;
    // Every third item is 7 and the rest count down, so the input has many equal keys and long
    // descending runs.
    for (int i = 0; i < 200000; ++i)
        large.Add(i % 3 == 0 ? 7 : 200000 - i);
    large.Sort();
    const std::vector<int> items = Items(large);
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end()));
}

} // namespace
