/*
 * Plays the first turbine's room in simulated time and reads back what it shows: animator
 * parameters, dial sprite, material values, tier bar and the puff of a new floor. Input or a state
 * change comes first, then frames run so the visuals can follow, and the parts are looked up by
 * path under the turbine's object.
 */
#include "PlantTest.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Animator.h"
#include "game/plant/LockedTurbine.h"

namespace zt {

namespace {

class PlantVisualsTest : public PlantTest {
protected:
    static GameObject& Part(std::string_view path) { return *Turbine().GetObject().Find(path); }
    static std::string Dial() { return Part("Room/Dial").GetComponent<SpriteRenderer>()->sprite.Path(); }
    static float Material(std::string_view path, std::string_view parameter) {
        return Part(path).GetComponent<SpriteRenderer>()->material.GetFloat(parameter);
    }
    // Repeats the hold call before every frame, as a held button would, so Hold(3) covers about
    // three simulated seconds.
    void Hold(double seconds) {
        for (double held = 0; held < seconds; held += FRAME_SECONDS) {
            Turbine().OnSpinHold();
            RunFrames();
        }
    }
};

TEST_F(PlantVisualsTest, AStillCrankCountsTheSecondsOfEachMinuteAndBeckons) {
    Animator& crank = *Part("Room").GetComponent<Animator>();
    Turbine().OnSpinClick();
    RunSeconds(1);
    EXPECT_GT(crank.GetFloat("SpinSpeed"), 0);
    EXPECT_EQ(crank.GetInteger("IdleTime"), 0);

    // The smoothing alone leaves the crank a hair from rest for ever.
    RunSeconds(5);
    ASSERT_EQ(crank.GetFloat("SpinSpeed"), 0);
    // The crank came to rest at some moment of the last five seconds, so 30 more give a count
    // between 30 and 35. Another 30 make 60 to 65, which wraps at the minute to a small number.
    RunSeconds(30);
    int idle = crank.GetInteger("IdleTime");
    EXPECT_GE(idle, 30);
    EXPECT_LE(idle, 35);
    EXPECT_TRUE(Part("Room/Crank/TurnArrow").IsActiveInHierarchy());
    RunSeconds(30);
    EXPECT_LT(crank.GetInteger("IdleTime"), idle);
}

TEST_F(PlantVisualsTest, TheGaugeTopsOutAtFullSpeedAndABoostGlows) {
    EXPECT_EQ(Dial(), "plant/gauge_0");
    Hold(3);
    EXPECT_EQ(Dial(), "plant/gauge_10");
    EXPECT_EQ(Material("Room/Crank/Axle/Wheel", "_Glow"), 0);

    // The muscle takes the crank past what holding reaches, so the dial passes 10. With a boost of
    // 1.5, the part above 1 shows up as 0.5 of glow and blur.
    Hire();
    RunSeconds(3);
    EXPECT_EQ(Dial(), "plant/gauge_13");
    EXPECT_NEAR(Material("Room/Crank/Axle/Wheel", "_Glow"), 0.5, 1e-3);
    EXPECT_NEAR(Material("Room/Crank/Axle/Wheel", "_MotionBlurDist"), 0.5, 1e-3);
    EXPECT_NEAR(Material("Room/Magnet", "_ShakeUvSpeed"), 75 * 1.5 * 0.10471976 / 20, 1e-3);
}

TEST_F(PlantVisualsTest, TheTierBarCountsTheRanksToTheNextTier) {
    Slider& bar = *Part("Room/Board/TierBar").GetComponent<Slider>();
    // Two ranks into the tier, the bar shows the ranks gained while the label counts those still
    // to go.
    Turbine().Rank.Set(Turbine().GetTierMinimumRank(1) + 2);
    int next = Turbine().GetNextRankUpgrade();
    int previous = Turbine().GetPreviousRankUpgrade();
    EXPECT_EQ(TextOf(Turbine(), "TierBar/Label"), std::to_string(next - Turbine().Rank.Value()));
    EXPECT_EQ(bar.Value(), 2);
    EXPECT_EQ(bar.MaxValue(), next - previous);

    // A full bar, not a sliver of the last tier's.
    Turbine().Rank.Set(Turbine().GetTierMinimumRank(Turbine().TierCount()));
    EXPECT_EQ(TextOf(Turbine(), "TierBar/Label"), "MAX");
    EXPECT_EQ(bar.NormalizedValue(), 1);
}

TEST_F(PlantVisualsTest, ABoughtFloorPuffsOnceAndThePuffClearsItselfAway) {
    Claim("floors");
    RunSeconds(0.1);
    ASSERT_EQ(Plant().LockedTurbines.size(), 1u);
    GameObject& floor = *Plant().LockedTurbines.front()->GetObject().Parent();
    Ref<GameObject> puff = floor.Find("Puff");
    EXPECT_FALSE(puff->IsActiveSelf());

    Here().IncreaseMoney(10);
    Plant().LockedTurbines.front()->Unlock();
    RunFrames();
    ASSERT_TRUE(puff && puff->IsActiveSelf());
    EXPECT_TRUE(puff->GetComponentInChildren<ParticleSystem>()->IsAlive());
    // The puff lasts between 1.2 and 1.6 seconds. The Ref turns false once its object is
    // destroyed, which is how the clearing is noticed.
    RunSeconds(1.2);
    EXPECT_TRUE(puff);
    RunSeconds(0.4);
    EXPECT_FALSE(puff);
    EXPECT_TRUE(floor.Find("TurbinePlace")->GetComponentInChildren<CrankTurbine>());
}

} // namespace

} // namespace zt
