/*
 * Checks the arithmetic and comparison rules of boost summaries and power breakdowns, and the
 * conversions between resource, reward and requirement types. Everything works on values built in
 * place, so no engine or assets are needed.
 */
#include <gtest/gtest.h>

#include "game/core/RewardType.h"
#include "game/economy/BoostSummary.h"
#include "game/economy/PowerBreakdown.h"
#include "game/economy/config/ZTResource.h"

namespace zt {
namespace {

using enum Operation;

BoostSummary Spin(std::vector<BoostEntry> entries) { return {BoostAttribute::SpinBoost, std::move(entries)}; }

TEST(BoostTest, CombinesEntriesOnABaseOfTen) {
    // Additions come first, then factors, then reductions, wherever they stand in the list: (10 +
    // 2) * 3 * 0.5 is 18. Factors add up their gains, so 1.5 and 2 give 1 + 0.5 + 1, or 25, and a
    // factor below 1 changes nothing. Reductions multiply instead: 10 * 0.8 * 0.5 is 4. They are
    // not limited, so 1.5 leads to -5.
    const std::pair<std::vector<BoostEntry>, double> cases[] = {
        {{}, 10},
        {{{5, Add}, {3, Add}, {2, Substract}}, 16},
        {{{1.5, Multiply}, {2, Multiply}}, 25},
        {{{0.5, Multiply}}, 10},
        {{{0.2f, Reduction}, {0.5, Reduction}}, 4},
        {{{1.5, Reduction}}, -5},
        {{{0.5, Reduction}, {3, Multiply}, {2, Add}}, 18},
    };
    for (const auto& [entries, expected] : cases) EXPECT_NEAR(Spin(entries).ApplyBoost(10).ToDouble(), expected, 1e-5);
}

TEST(BoostTest, MergesOnlySummariesOfOneKind) {
    BoostSummary spin = Spin({{1, Add}});
    EXPECT_EQ(spin.Merge(Spin({{2, Add}})).ApplyBoost(0), 3);
    // An empty summary takes on the kind of the other one, and an empty one of a foreign kind is
    // ignored. Only foreign entries are an error.
    EXPECT_EQ(BoostSummary::Empty().Merge(spin).BoostAttribute, BoostAttribute::SpinBoost);
    EXPECT_EQ(spin.Merge({BoostAttribute::Endurance, {}}).BoostAttribute, BoostAttribute::SpinBoost);
    EXPECT_THROW(spin.Merge({BoostAttribute::Endurance, {{1, Add}}}), Error);
    EXPECT_THROW(spin.Merge({ZTResourceTypes::Cash, {{1, Add}}}), Error);
    EXPECT_THROW(BoostSummary::Empty().GetBoostType(), Error);
}

TEST(BoostTest, ScalesAndOrdersEntries) {
    EXPECT_EQ(Spin({{1, Add}, {1.5, Multiply}}).Factor(2).BoostEntries,
              (std::vector<BoostEntry>{{2, Add}, {3, Multiply}}));
    // The operation is compared before the value, so 100 subtracted sorts before a factor of 2.
    EXPECT_LT(BoostEntry(100, Substract), BoostEntry(2, Multiply));
    EXPECT_LT(BoostEntry(1, Add), BoostEntry(2, Add));
    // NaN sorts below the numbers and equals itself. With the usual rules for NaN, sorting and
    // comparing entries would be unreliable.
    EXPECT_LT(BoostEntry(NAN, Add), BoostEntry(-5, Add));
    EXPECT_EQ(BoostEntry(NAN, Add), BoostEntry(NAN, Add));
}

TEST(PowerBreakdownTest, ComparesByItsTotal) {
    using enum PowerConsumerType;
    // The second Lab value replaces the first, so the total is 150 - 50 = 100. Equality looks at
    // that total alone, and a breakdown with 100 for City is therefore equal.
    PowerBreakdown power{{Lab, 1}, {Lab, 150}, {Surplus, -50}};
    EXPECT_EQ(power, (PowerBreakdown{{City, 100}}));
    EXPECT_EQ((power / 2).GetPowerByType(Lab), 75);
    EXPECT_EQ((0 * power).Total(), 0);
    EXPECT_THROW(power.Divide(0), Error);
}

TEST(ResourceConversionTest, IsNotSymmetric) {
    using enum ZTResourceTypes;
    EXPECT_EQ(ZTResource::RewardToResourceType(ZTResource::ResourceTypeToReward(ClaimedPrestige)), ClaimedPrestige);
    EXPECT_EQ(ZTResource::ReqruiementsToResourceType(RequirementType::ChristmasGrinchCurrency),
              ChristmasGrinchCurrency);
    // Each pair has its own table of conversions. A mapping in one direction does not imply the
    // way back, and an unmapped value throws.
    EXPECT_THROW(ZTResource::ResourceTypeToRequirements(ChristmasGrinchCurrency), Error);
    EXPECT_EQ(ZTResource::ResourceTypeToReward(ViradizudadoEnvriometer), RewardType::ViradizudadoEnvirometerPoints);
    EXPECT_THROW(ZTResource::RewardToResourceType(RewardType::ViradizudadoEnvirometerPoints), Error);
    EXPECT_THROW(ZTResource::ResourceTypeToReward(ChristmasSantaGiftsAccumulated), Error);
    EXPECT_THROW(ZTResource::ReqruiementsToResourceType(RequirementType::IAP), Error);
    EXPECT_THROW(ZTResource::ConsumerRewardToResourceType(ConsumerRewardType::MusclePower), Error);
}

} // namespace
} // namespace zt
