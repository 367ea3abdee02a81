// The store of recent results: what it keeps, by which bits, what it
// replaces, and that a PlainComputation turns it off.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ephemeris/plain_computation.h"
#include "ephemeris/recent_results.h"

namespace {

using tavrel::eph::PlainComputation;
using tavrel::eph::RecentResults;
using tavrel::eph::shortcutsInUse;

/// A store of two results of one number, with a computation that counts
/// its runs.
class TwoResults : public ::testing::Test {
  protected:
    /// x * x + 1 from the store; true in `computed` when it had to compute.
    double get(double x, bool& computed) {
        // A kept result and a fresh one have the same value, so only the run counter can tell them
        // apart.
        const int before = runs_;
        const double value = store_.get({x}, [this, x] {
            ++runs_;
            return x * x + 1;
        });
        computed = runs_ != before;
        return value;
    }

  private:
    // Room for two results, each under a key of one number.
    RecentResults<double, 2> store_;
    int runs_ = 0;
};

TEST_F(TwoResults, KeepsTheLastTwoByTheBitsOfTheirNumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The steps share one store, so their order matters: each expects what the earlier ones left.
    // After 3, 4, 3 the older use is 4's, so 5 replaces 4; the next 3 is a hit, which makes 5 the
    // one that 4 replaces.
    const struct {
        const char* name;
        double x;
        bool computed;
    } steps[] = {
        {"a first number is computed", 3, true},
        {"the same number is kept", 3, false},
        {"a second one is computed", 4, true},
        {"the first is still kept", 3, false},
        {"a third replaces the least recently used, 4", 5, true},
        {"3 was used since and stays", 3, false},
        {"4 is computed again, replacing 5", 4, true},
        {"5 is gone", 5, true},
        {"0 is a number of its own", 0.0, true},
        {"-0 has other bits than 0", -0.0, true},
        {"a NaN is computed once", nan, true},
        {"and kept by its bits", nan, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        bool computed = false;
        const double value = get(step.x, computed);
        EXPECT_EQ(computed, step.computed);
        // NaN compares unequal even to itself, so for that key only the computed flag is checked.
        if (!std::isnan(step.x)) {
            EXPECT_EQ(value, step.x * step.x + 1);
        }
    }
}

TEST_F(TwoResults, APlainComputationNeitherReadsNorFillsTheStore) {
    bool computed = false;
    get(3, computed);
    {
        // Shortcuts are off until this object's scope closes; the 3 stored just before is what the
        // next call must not read.
        const PlainComputation plain;
        EXPECT_FALSE(shortcutsInUse());
        get(3, computed);
        EXPECT_TRUE(computed) << "a kept result was read";
        get(7, computed);
        {
            const PlainComputation nested;
            EXPECT_FALSE(shortcutsInUse());
        }
        EXPECT_FALSE(shortcutsInUse()) << "the inner scope ended the outer one";
    }
    // With the outer scope closed, 3 must come from the store as it was before, while 7, computed
    // only inside the scope, must be computed anew.
    EXPECT_TRUE(shortcutsInUse());
    get(3, computed);
    EXPECT_FALSE(computed) << "the kept result was lost";
    get(7, computed);
    EXPECT_TRUE(computed) << "the plain computation filled the store";
}

TEST(RecentResults, EveryNumberOfTheKeyCounts) {
    // Room for one result, under a key of two numbers.
    RecentResults<double, 1, 2> store;
    int runs = 0;
    auto sum = [&](double a, double b) {
        return store.get({a, b}, [&] {
            ++runs;
            return a + b;
        });
    };
    EXPECT_EQ(sum(1, 2), 3);
    EXPECT_EQ(sum(1, 2), 3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(sum(1, 5), 6) << "a key that differs in its second number only";
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(store.find({1, 2}), nullptr) << "one entry: the older key is gone";
    // find runs no computation and gives null for an absent key, so this must stop the test before
    // the pointer is read.
    ASSERT_NE(store.find({1, 5}), nullptr);
    EXPECT_EQ(*store.find({1, 5}), 6);
}

}  // namespace
