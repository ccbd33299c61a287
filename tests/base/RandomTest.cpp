/*
 * Checks Random by a known sequence, by range limits and by the spread of many draws, and NewGuid
 * by its shape. The seeds are fixed, so the statistical checks give the same result on each run.
 */
#include <climits>
#include <map>

#include <gmock/gmock.h>

#include "base/Error.h"
#include "base/Guid.h"
#include "base/Random.h"

namespace zt {
namespace {

TEST(Random, MatchesThePublishedSplitMixSequence) {
    Random random(0);
    EXPECT_EQ(random.NextBits(), 0xe220a8397b1dcdafu);
    EXPECT_EQ(random.NextBits(), 0x6e789e6aa1b965f4u);
}

TEST(Random, StaysWithinItsRanges) {
    Random random(5);
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) {
        ++counts[random.Range(-1, 2)];
        ASSERT_NEAR(random.Range(2.f, 4.f), 3, 1);
        ASSERT_LE(random.InsideUnitCircle().SqrMagnitude(), 1);
    }
    EXPECT_EQ(counts.size(), 3u);
    // The upper bound is exclusive, leaving three values for 3000 draws; the tolerance is nearly
    // four standard deviations of about 26.
    for (int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 1000, 100);
    EXPECT_EQ(random.Range(4, 4), 4);
    // The span of this range does not fit in an int.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_THROW(random.Pick(std::vector<int>()), Error);
}

TEST(Random, ShufflesWithoutBias) {
    Random random(6);
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 6000; ++i) {
        std::vector items{1, 2, 3};
        random.Shuffle(items);
        ++counts[items];
    }
    // Six orders share 6000 shuffles. An order that never came up would have no entry here, but
    // the others would then average 1200 and fail.
    for (auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 100);
}

TEST(Guid, IsFreshAndWellFormed) {
    Random random(7);
    std::string guid = NewGuid(random);
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(guid, NewGuid(random));
}

} // namespace
} // namespace zt
