// The failure policy: outside failures end a step, programming errors are never swallowed.
#include "game/guarded.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace kestrune {
namespace {

TEST(FailurePolicy, AnOutsideFailureEndsOnlyItsStep) {
    std::vector<int> ran;
    // The throw ends this lambda and goes no further than Guarded, so the next step still runs and
    // the list ends as 1, 2.
    Guarded([&] {
        ran.push_back(1);
        throw OutsideFailure("no such file");
    });
    Guarded([&] { ran.push_back(2); });
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(FailurePolicy, ASettingThatPicksNoControlIsAnOutsideFailure) {
    int a = 0, b = 0;
    const std::array<int*, 2> controls = {&a, &b};
    EXPECT_EQ(&ChosenBy(controls, 1), &b);
    // Just below the first index, just past the last, and far outside; of two controls only 0 and
    // 1 can be chosen.
    for (int value : {-1, 2, 32767})
        EXPECT_THROW(ChosenBy(controls, value), OutsideFailure) << value;
    EXPECT_THROW(Service(static_cast<int*>(nullptr)), OutsideFailure);
}

TEST(FailurePolicyDeathTest, AProgrammingErrorAbortsWhereBugsAbort) {
    ::setenv("KESTRUNE_ABORT_ON_BUG", "1", 1);
    // at(5) on two values throws std::out_of_range, which is not an OutsideFailure. EXPECT_DEATH
    // runs each statement in a child process, so the abort does not end the test itself.
    const std::array<int, 2> values{};
    EXPECT_DEATH(Guarded([&] { (void)values.at(5); }), "programming error");
    int* missing = nullptr;
    EXPECT_DEATH(Guarded([&] { (void)Must(missing); }), "programming error");
}

}  // namespace
}  // namespace kestrune
