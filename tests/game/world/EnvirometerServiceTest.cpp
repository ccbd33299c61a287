/*
 * Drives an EnvirometerService through a falling and then rising score and checks its direction,
 * reward progress and city state. The score passes through -25, -55, -65 and -50, and the root
 * upgrade is claimed between the second and third.
 */
#include "game/progression/TreeClaimeable.h"
#include "game/world/envirometer/EnvirometerService.h"
#include "support/EconomyTest.h"

namespace zt {
namespace {

using EnvirometerServiceTest = EconomyTest;

TEST_F(EnvirometerServiceTest, FollowsTheScoreAndTheClaimedRewards) {
    constexpr ZTResourceTypes SCORE = ZTResourceTypes::ViradizudadoEnvriometer;
    auto service = InstantiateText(R"(<EnvirometerService _greenRootNode="test-skill" _pollutionRootNode="test-root">
        <set field="_cityStates">[{ "RequiredUpgrade": "test-root" }]</set>
      </EnvirometerService>)")
                       ->GetComponent<EnvirometerService>();
    service->Initialize(&Here());
    // The service is fed from both the balance and the latest earnings, so both are set. No frame
    // runs before the checks, so its values must be current at once.
    auto earn = [&](double amount) {
        Here().ChangeResource(SCORE, amount);
        Here().LatestEarningsPerTick.Set(EarningsWrapper(ResourceAmounts{{SCORE, amount}}));
    };

    earn(-25);
    EXPECT_EQ(service->Direction.Value(), EnvirometerDirection::Polluting);
    EXPECT_EQ(service->PollutingRewardProgressRatio.Value(), 0.5f);
    EXPECT_EQ(service->GreenRewardProgressRatio.Value(), 0);
    earn(-30);
    // At -25 the ratio was 0.5, so -55 is past the first goal, yet the listed city state stays out
    // until its upgrade is claimed.
    EXPECT_FALSE(service->ClosestCityState.Value()->RequiredUpgrade);

    Registry().ClaimUpgrade(Upgrade<TreeClaimeable>("root"));
    EXPECT_EQ(service->PollutingNextClaimeables.Value().size(), 2u);
    earn(-10);
    EXPECT_EQ(service->PollutingRewardProgressRatio.Value(), 0.5f);
    EXPECT_TRUE(service->ClosestCityState.Value()->RequiredUpgrade);
    // The upgrade is still claimed here, so the climb back to -50 is what drops the city state.
    earn(15);
    EXPECT_FALSE(service->ClosestCityState.Value()->RequiredUpgrade);
}

} // namespace
} // namespace zt
