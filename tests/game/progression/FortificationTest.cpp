/*
 * Buys fortifications through the menu and checks that the manager's registry keeps pace with the
 * game. Inventions enter the registry when they are claimed and leave it on prestige, and the menu
 * lists what is registered under the chosen tab. Tests therefore change the game first, reopen the
 * menu, and then read its labels or press its button.
 */
#include "game/plant/PowerPlant.h"
#include "game/plant/PowerSourceElement.h"
#include "game/progression/FortificationManager.h"
#include "game/progression/ProgressionTest.h"
#include "game/progression/ui/FortificationMenu.h"

namespace zt {

namespace {

class FortificationTest : public ProgressionTest {
protected:
    void BeforeBoot() override {
        auto settings = Assets::Get<InventionPrototype>("light-bulb")
                            ->GetInventionSettingsByLocation(Assets::Get<LocationAsset>("crank-town"))
                            ->LocationSettingsAsset;
        // A single tier, reached at level 1 for 10 prestige points, makes the light bulb's maximum
        // easy to reach.
        settings->HasPredefinedFortificationTiers = true;
        settings->FortificationTiers = {{1, 10, RequirementType::Prestige}};
    }

    // The menu, freshly opened on a tab.
    UIMenu& Open(int tab) {
        UIMenu& menu = Menu(MenuType::FortificationMenu);
        // Closing first makes the menu open anew even if an earlier call left it open, so its list
        // reflects the latest claims.
        menu.CloseMenu();
        menu.OpenMenu();
        menu.GetObject().Find("Tabs")->GetChild(tab)->GetComponent<Toggle>()->SetIsOn(true);
        RunFrames();
        return menu;
    }

    // Positions of the toggles under Tabs, so they must match the order in the menu's layout.
    static constexpr int TURBINES = 0;
    static constexpr int INVENTIONS = 1;
};

TEST_F(FortificationTest, AnInventionIsFortifiedOnlyAtItsTiersLevelAndUpToItsMaximum) {
    GameManager::Instance()->IncreaseClaimedPrestigePoints(100);
    UIMenu& menu = Open(INVENTIONS);
    EXPECT_EQ(menu.GetObject().Find("Content")->ChildCount(), 0);

    Invent("light-bulb");
    Open(INVENTIONS);
    EXPECT_EQ(Part<Label>(menu, "Tier").Text(), "Unfortified");
    EXPECT_FALSE(Part<Button>(menu, "Buy").IsInteractable());

    // The first claim gave level 0, which is short of the tier's level 1. The second reaches it,
    // and the purchase takes 10 of the 100 points.
    Invent("light-bulb");
    Part<Button>(menu, "Buy").Click();
    EXPECT_EQ(GameManager::Instance()->ClaimedPrestigePoints.Value(), 90);
    EXPECT_EQ(Part<Label>(menu, "Tier").Text(), "Tier 1");
    EXPECT_EQ(Part<Label>(menu, "Buy/Label").Text(), "MAX");
    EXPECT_FALSE(Part<Button>(menu, "Buy").IsInteractable());
}

TEST_F(FortificationTest, ATurbineAtItsLimitReadsMax) {
    GameManager::Instance()->IncreaseClaimedPrestigePoints(1e6);
    UIMenu& menu = Open(TURBINES);
    // Far more clicks than needed, with points to spare, so the tiers run out before the money
    // does. A fortified tier counts from 0, hence the check below.
    for (int i = 0; i < 50; ++i) Part<Button>(menu, "Buy").Click();
    EXPECT_EQ(Part<Label>(menu, "Name").Text(), "#1");
    EXPECT_EQ(Part<Label>(menu, "Buy/Label").Text(), "MAX");
    EXPECT_GE(Town().PowerPlant->ActiveTurbines.at(0)->GetFortifiedTier(Town().LocationAsset), 0);
}

TEST_F(FortificationTest, TheRegistryFollowsClaimsRestartsAndPrestiges) {
    auto inventions = [] {
        return FortificationManager::Instance()->GetOpportunitiesByCategory(FortificationCategories::Inventions).size();
    };
    Invent("light-bulb");
    Invent("fan", 2);
    // Claiming already registered the light bulb, so doing it again by hand must raise an error.
    EXPECT_EQ(ErrorOf([] {
                  FortificationManager::Instance()->RegisterFortifiable(InventionOf("light-bulb"),
                                                                        Town().LocationAsset);
              }),
              "Fortifiable Light Bulbcan't be registered more than once");
    Restart();
    // Both inventions come back after a restart, each registered once, or the same error would
    // have been raised while loading.
    EXPECT_EQ(inventions(), 2u);
    Town().Prestige(false);
    EXPECT_EQ(inventions(), 0u);
}

} // namespace

} // namespace zt
