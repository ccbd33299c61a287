/*
 * Checks what buildings and the town show: sprites, lights, smoke, celebrations, the planner's
 * preview and the light of the day. The tests put up buildings with the helpers of CityTest,
 * change power, upgrades or time, and read the components of named child objects. Effects that
 * play over time are read after RunSeconds, once while they should show and again when they should
 * be gone.
 */
#include "CityTest.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/city/ZonePlannerHelper.h"
#include "game/core/GameClock.h"
#include "game/core/ZTColors.h"

namespace zt {
namespace {

template <class T>
T& PartOf(const Building& building, std::string_view name) {
    return *building.GetObject().Find(name)->GetComponent<T>();
}

} // namespace

using BuildingTest = CityTest;

TEST_F(BuildingTest, LooksGoRoundTheVariationsAndGainAFloor) {
    auto expectLook = [](int size) {
        const auto& variations = Kind("hut")->GetSpriteConfig(size, 0)->ConsumerVariations;
        // With n variations, building n + 1 has gone round once and shows variation 1. With three
        // of them that is building 4, as 4 % 3 = 1.
        const Building& house = *Zone(0).Buildings[variations.size() + 1];
        EXPECT_EQ(PartOf<SpriteRenderer>(house, "Base").sprite, variations[1].SpritesByType[0].Sprite);
        EXPECT_EQ(PartOf<SpriteRenderer>(house, "Windows").order, PartOf<SpriteRenderer>(house, "Base").order + 1);
    };
    Build("hut", 14);
    expectLook(0);
    Here().LoadMoney(500);
    // Called directly, the upgrade needs neither the zoning node nor the kettle, which a click on
    // the zone does demand.
    ASSERT_TRUE(Zone(0).AttemptZoneUpgrade());
    RunSeconds(3);
    expectLook(1);
}

TEST_F(BuildingTest, LightsAndSmokeFollowThePowerRatio) {
    struct Case {
        float ratio, alpha, smoke;
        bool flickers;
    };
    Build("forge");
    Building& forge = *Zone(0).Buildings[0];
    SpriteRenderer& windows = PartOf<SpriteRenderer>(forge, "Windows");
    // Smoke is 3 times the ratio, which stops at 1, so infinity looks like full power. NaN, which
    // 0 / 0 gives, must leave the building dark, and flickering belongs to partial power only.
    for (Case c : {Case{0.5f, 0.5f, 1.5f, true}, {1, 1, 3, false}, {INFINITY, 1, 3, false}, {NAN, 0, 0, false}}) {
        SCOPED_TRACE(c.ratio);
        forge.SetPowerEffects(c.ratio);
        EXPECT_EQ(windows.color.a, c.alpha);
        EXPECT_EQ(PartOf<ParticleSystem>(forge, "Smoke").rate, c.smoke);
        EXPECT_EQ(windows.material.GetFloat("_FlickerPercent") > 0, c.flickers);
        // The glow is only bounded, to at most 5% above the alpha: 0.525 at a ratio of 0.5.
        EXPECT_LE(PartOf<Light2D>(forge, "Glow").intensity, c.alpha * 1.05f);
    }

    Kind("forge")->CanChangeColors = true;
    forge.SetPowerEffects(1);
    EXPECT_EQ(windows.color, ZTColors::YELLO_LIGHT);
    EXPECT_NEAR(PartOf<Light2D>(forge, "Glow").intensity, 1.5, 0.08);
}

TEST_F(BuildingTest, HousesCelebrateAnApplianceAndANewShop) {
    BuildGenerator(1e6);
    Build("hut", 2);
    RunFrames(2);
    // The generator stands at index 0 and the huts at 1 and 2, so the stall built later gets index
    // 3.
    Building& hut = *Zone(0).Buildings[2];
    EXPECT_FALSE(hut.IsEmojiShowing(Emojis::LowPower));

    Claim("kettle");
    RunSeconds(1);
    EXPECT_TRUE(hut.IsEmojiShowing(Upgrade("kettle")->GetIcon()));
    EXPECT_GT(PartOf<ParticleSystem>(hut, "Confetti").rate, 0);
    RunSeconds(3);
    EXPECT_FALSE(hut.IsEmojiShowing(Upgrade("kettle")->GetIcon()));

    Build("stall");
    RunSeconds(1.5);
    EXPECT_EQ(PartOf<Label>(hut, "Text").Text(), "+25%");
    EXPECT_TRUE(hut.GetObject().Find("Bubble")->IsActiveSelf());
    // The bubble belongs to the houses whose demand rises, not to the shop that raises it.
    EXPECT_FALSE(Zone(0).Buildings[3]->GetObject().Find("Bubble")->IsActiveSelf());
    RunSeconds(3);
    EXPECT_FALSE(hut.GetObject().Find("Bubble")->IsActiveSelf());
}

// Prototype index 1 is the stall in the zone's list of hut, stall and forge. One building is asked
// for, so the second renderer must lose the sprite it was written with.
TEST_F(BuildingTest, ThePlannerPreviewsSoManyHousesOfAZone) {
    Ref<GameObject> plan = InstantiateText(R"(
        <ZonePlannerHelper _location="crank-town" _buildingsToPopulate="1" _prototypeIndex="1">
          <SpriteRenderer name="First"/><SpriteRenderer name="Second" sprite="icons/house"/>
        </ZonePlannerHelper>)");
    plan->GetComponent<ZonePlannerHelper>()->UpdateSprites();
    EXPECT_EQ(plan->Find("First")->GetComponent<SpriteRenderer>()->sprite,
              Kind("stall")->SpritesConfig[0].ConsumerVariations[0].SpritesByType[0].Sprite);
    EXPECT_FALSE(plan->Find("Second")->GetComponent<SpriteRenderer>()->sprite);
}

TEST_F(BuildingTest, SunAndMoonFollowTheClock) {
    Light2D& sun = *City().GetObject().Find("Sunlight")->GetComponent<Light2D>();
    Light2D& moon = *City().GetObject().Find("Moonlight")->GetComponent<Light2D>();
    // Raises the clock's event by hand, so no game time has to pass. The colour is returned as a
    // copy, because the next call repaints the same light and two hours could not be compared
    // otherwise.
    auto at = [&](double hour) {
        Game().GameClock->GameTickPassed.Raise(Game().GameClock->GetGameTime().Date().AddHours(hour));
        return sun.color;
    };
    at(0);
    float sunAtNight = sun.intensity, moonAtNight = moon.intensity;
    Color noon = at(12);
    EXPECT_GT(sun.intensity, sunAtNight);
    EXPECT_LT(moon.intensity, moonAtNight);
    // The day colour holds from 8:00 until just before 17:00, and the night colour from 20:00
    // until just before 8:00. The values just inside and outside pin down these edges.
    EXPECT_EQ(at(8), noon);
    EXPECT_EQ(at(16.99), noon);
    EXPECT_NE(at(17), noon);
    EXPECT_NE(at(19.99), at(20));
    EXPECT_EQ(at(20), at(7.99));
}

} // namespace zt
