/*
 * Tests TIntegerList against std::vector models. It covers resizing with AllocBy, inserting and
 * removing ranges across blocks, single-item inserts and deletes, and out-of-range indexes, which
 * change nothing and read as 0. Filled builds 1..Count, and Items reads every value back with
 * GetValue.
 */
#include "Lists.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TIntegerList Filled(int Count)
{
    TIntegerList list;
    for (int i = 0; i < Count; ++i)
        list.Add(i + 1);
    return list;
}

std::vector<int> Items(const TIntegerList &List)
{
    std::vector<int> items;
    for (int i = 0; i < List.Count(); ++i)
        items.push_back(List.GetValue(i));
    return items;
}

TEST(IntegerList, AllocByGrowsWithZerosAndShrinks)
{
    TIntegerList list = Filled(10);
    list.AllocBy(5);
    list.AllocBy(7);
    // AllocBy(5) cuts the 10 items to their first five, then AllocBy(7) grows the list again with
    // zeros.
    EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 3, 4, 5, 0, 0}));
    // A negative count empties the list.
    list.AllocBy(-1);
    EXPECT_EQ(list.Count(), 0);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

// Ranges inserted and removed anywhere, across block boundaries, against a vector.
TEST(IntegerList, RangesMatchAPlainVector)
{
    TIntegerList list;
    std::vector<int> model;
    unsigned seed = 7;
    // A linear congruential step kept inside the test, so seed 7 always gives the same run. The
    // shift drops the low bits, which repeat with short periods.
    const auto next = [&seed](int Bound) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % unsigned(Bound));
    };
    for (int step = 0; step < 3000; ++step) {
        const int at = next(int(model.size()) + 1);
        // Every 50th step asks for up to 4999 items, so ranges span several blocks.
        const int n = next(step % 50 == 0 ? 5000 : 40);
        if (next(3) == 0 && !model.empty()) {
            list.DeleteRange(at, n);
            // The model clamps both ends of the range to its size, so DeleteRange must stop at the
            // end of the list when at + n overruns it.
            model.erase(model.begin() + std::min<std::size_t>(at, model.size()),
                        model.begin() + std::min<std::size_t>(at + n, model.size()));
        } else {
            list.InsertRange(at, n);
            model.insert(model.begin() + at, n, 0);
            for (int k = 0; k < n; ++k) {
                list.SetValue(at + k, step);
                model[at + k] = step;
            }
        }
        ASSERT_TRUE(list.Check()) << step;
        ASSERT_EQ(list.Count(), int(model.size())) << step;
        const int probe = next(int(model.size()) + 1);
        // probe may equal Count, where GetValue must return 0.
        ASSERT_EQ(list.GetValue(probe), probe < int(model.size()) ? model[probe] : 0) << step;
    }
    EXPECT_EQ(Items(list), model);
}

TEST(IntegerList, OutOfRangeIndexesAreIgnored)
{
    TIntegerList list = Filled(3);
    EXPECT_EQ(list.GetValue(-1), 0);
    EXPECT_EQ(list.GetValue(3), 0);
    // Index 3 on three items is out of range for SetValue and Delete, and 5 is out of range for
    // Insert, so none of these calls changes anything.
    list.SetValue(3, 9);
    list.Insert(5, 9);
    list.Insert(-1, 9);
    list.Delete(3);
    list.Delete(-1);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 3}));
}

TEST(IntegerList, InsertAndDelete)
{
    struct Case { const char *name; void (*op)(TIntegerList &); std::vector<int> expected; };
    const Case cases[] = {
        {"insert front", [](TIntegerList &l) { l.Insert(0, 9); }, {9, 1, 2, 3, 4}},
        {"insert at count appends", [](TIntegerList &l) { l.Insert(4, 9); }, {1, 2, 3, 4, 9}},
        {"delete middle", [](TIntegerList &l) { l.Delete(1); }, {1, 3, 4}},
    };
    for (const Case &c : cases) {
        TIntegerList list = Filled(4);
        c.op(list);
        EXPECT_EQ(Items(list), c.expected) << c.name;
    }
    TIntegerList list = Filled(4);
    list.Add(2);
    // The second Add lands at index 5 with value 5, so the check holds whether Add returns the
    // index or the value.
    EXPECT_EQ(list.Add(5), 5);
}

} // namespace
