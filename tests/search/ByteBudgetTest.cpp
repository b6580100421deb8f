// The bound on the bytes the workers of a find in files hold: within its
// share a holder never waits; past it, one holder at a time.
#include "ByteBudget.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

TEST(ByteBudget, OneHolderAtATimePassesItsShare)
{
    TByteBudget budget(400, 3);
    ASSERT_EQ(budget.Share(), 100);
    budget.Hold(0, 250);
    std::atomic<bool> passed{false};
    std::thread second([&] {
        budget.Hold(1, 150);
        passed = true;
    });
    budget.Hold(2, 100);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(passed) << "a second holder past its share waits for its turn";
    budget.Hold(0, 50);
    second.join();
    EXPECT_TRUE(passed);
    EXPECT_EQ(budget.Peak(), 350);
    budget.Hold(1, 0);
    budget.Hold(0, 300);
    EXPECT_EQ(budget.Peak(), 400) << "the turn is free again";
}

} // namespace
