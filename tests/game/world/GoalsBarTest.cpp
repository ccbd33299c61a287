/*
 * Checks how GoalsBar turns a balance into a fill length: 45 up to the first goal, then 120 for
 * each further one.
 */
#include <gtest/gtest.h>

#include "game/world/ui/GoalsBar.h"

namespace zt {
namespace {

TEST(GoalsBarTest, CoversTheReachedNodesAndAShareOfTheNextStretch) {
    // The unsorted costs come down to 100, 200 and 400, without the duplicate and the NaN. A
    // balance of 300 fills 45 + 120 + 60 = 225.
    GoalsBar bar({400, 100, 200, 100, BigDouble::NaN()}, 45, 120);
    const std::pair<double, float> cases[] = {{-30, 0},   {0, 0},     {50, 22.5f}, {100, 45},
                                              {150, 105}, {300, 225}, {400, 285},  {1e30, 285}};
    for (auto [balance, fill] : cases) EXPECT_FLOAT_EQ(bar.Fill(balance), fill) << balance;
}

TEST(GoalsBarTest, EachSideOfATwoSidedTreeHasItsOwnCosts) {
    const std::vector<BigDouble> costs = {-300, 50, -100, 1000};
    // This side keeps 100 and 300, so -150 is a quarter into the second stretch: 45 + 30 = 75.
    GoalsBar negative(costs, 45, 120, GoalsBar::Side::Negative);
    const std::pair<double, float> cases[] = {{20, 0}, {-50, 22.5f}, {-100, 45}, {-150, 75}, {-300, 165}, {-900, 165}};
    for (auto [balance, fill] : cases) EXPECT_FLOAT_EQ(negative.Fill(balance), fill) << balance;
    EXPECT_FLOAT_EQ(GoalsBar(costs, 45, 120, GoalsBar::Side::Positive).Fill(25), 22.5f);
}

} // namespace
} // namespace zt
