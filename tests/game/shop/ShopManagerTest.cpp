/*
 * Takes the shop through the life of its offer cycles: choosing offers for the slots, claiming and
 * granting them, renewing on time or by force, and saving, loading and resetting. The tests alter
 * the settings of the small shop in ShopTest directly, and a change shows only after the next
 * refresh. Renewal happens on a tick, so a test that moves the clock must also run the engine
 * before it looks at the result.
 */
#include "game/economy/IUpgrade.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/config/ZTResource.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/config/InventoryItemPrototype.h"
#include "game/plant/CrankTurbine.h"
#include "game/plant/PowerPlant.h"
#include "game/plant/WorkersManager.h"
#include "game/progression/config/PrestigeResetSettings.h"
#include "game/saves/HistoricalStatsSavedProperties.h"
#include "game/shop/ShopTest.h"

namespace zt {

namespace {

class ShopManagerTest : public ShopTest {
protected:
    static DateTime CycleStart() { return Shops().FindCycle(Shop(), 0)->CycleStartTime; }

    // Chooses the offers anew at once, without waiting for the cycle to end.
    static UIDs Refreshed() {
        Shops().ForceRefreshOfferSchedule(Shop(), 0);
        return Shown();
    }

    void MoveClockTo(DateTime time) {
        Time::SetWallClock(time);
        // Long enough for a tick to notice the new time.
        RunSeconds(1);
    }
};

TEST_F(ShopManagerTest, CyclesStartAtNoonOrMidnightAndRenewOnATick) {
    DateTime noon(2026, 3, 10, 12), midnight(2026, 3, 11);
    EXPECT_EQ(CycleStart(), noon);
    int announcements = 0;
    Shops().SubscribeToShopOffersChange(Shop(), this, [&] { ++announcements; });

    Time::SetWallClock(midnight);
    // The cycle from noon lasts half a day, and the very instant of its end still belongs to it.
    // Generating the offers now must neither renew the cycle nor announce anything.
    EXPECT_FALSE(ShopManager::HasOffersScheduleExpired(*Shops().FindCycle(Shop(), 0), Entry()));
    Shops().GenerateLocationOffers(Town().LocationAsset);
    EXPECT_EQ(announcements, 0);

    MoveClockTo(midnight.AddHours(11.9));
    // The tick comes at 11:54, yet the cycle starts at midnight: a start is rounded down to the
    // half day and is not the moment of renewal.
    EXPECT_EQ(CycleStart(), midnight);
    EXPECT_EQ(announcements, 1);

    Refreshed();
    // A forced refresh is the exception, as its cycle starts at the present moment.
    EXPECT_EQ(CycleStart(), Time::Now());
}

TEST_F(ShopManagerTest, SlotsChooseByUrgencyAndShowInTheirOwnOrder) {
    // The trivia reset comes first among the hard offers, but there are still questions to answer.
    EXPECT_EQ(Shown(), (UIDs{"items", "near"}));

    // With this ideal price the offer for 50 Nobels beats the two that cost 5.
    Schedule().ShopSlotSettings[0].IdealCurrencyCost = 50;
    EXPECT_EQ(Refreshed(), (UIDs{"levels", "near"}));

    // With one place left the soft slot wins it, although the hard slot stands first in the
    // settings and in what is shown.
    Entry().MaxNumberOfOffersToShow = 1;
    EXPECT_EQ(Refreshed(), UIDs{"near"});

    // With no soft offer in reach, the one place goes to the hard slot.
    Schedule().ShopSlotSettings[1].MinTTAMinutes = 10;
    Schedule().ShopSlotSettings[0].HardSetRewardTypes = {RewardType::InventoryItem};
    EXPECT_EQ(Refreshed(), UIDs{"items"});
}

TEST_F(ShopManagerTest, NothingForTheLaboratoryIsOfferedBeforeItOpens) {
    Schedule().ShopSlotSettings[0].IdealCurrencyCost = 50;
    EXPECT_EQ(Refreshed(), (UIDs{"levels", "near"}));
    // Both the vial rack levels and the research offers fall away, which leaves the soft slot with
    // nothing to show.
    GameManager::Instance()->GameFeatures->IsLabUnlocked.Reset(false);
    EXPECT_EQ(Refreshed(), UIDs{"items"});
    // Nor is research a price that can be earned yet.
    Offer("near").Resource = Assets::Get<ZTResource>("resource-cash");
    Offer("near").CostType = ZTResourceTypes::Research;
    EXPECT_EQ(Refreshed(), UIDs{"items"});
    GameManager::Instance()->GameFeatures->IsLabUnlocked.Reset(true);
    EXPECT_EQ(Refreshed(), (UIDs{"levels", "near"}));
}

// What the town makes in a minute anyway is no deal at any price: a rich town would be offered only crumbs.
TEST_F(ShopManagerTest, NoResourceIsOfferedThatTheTownMakesInAMinute) {
    GameManager::Instance()->GameFeatures->UnlockCrankMuscle();
    PowerPlant& plant = *Town().PowerPlant;
    auto& turbine = *plant.ActiveTurbines[0].As<CrankTurbine>();
    turbine.SetMuscle(WorkersManager::Instance()->HireWorker(Town().LocationAsset, &turbine));
    RunSeconds(1);
    BigDouble minute =
        plant.GetPotentialIdleProgression(TimeSpan::FromMinutes(1), FastForwardType::IdleProgression).Cash;
    ASSERT_GT(minute, 0);

    Offer("near").Resource = Assets::Get<ZTResource>("resource-cash");
    Offer("near").RewardAmount = minute / 2;
    // The soft slot is the last one shown, so the back of the list is its choice. Half a minute's
    // income is passed over for the dearer offer, and two minutes' income is accepted.
    EXPECT_EQ(Refreshed().back(), "far");
    Offer("near").RewardAmount = minute * 2;
    EXPECT_EQ(Refreshed().back(), "near");
}

TEST_F(ShopManagerTest, AnOfferIsClaimedOncePerCycleAndThenRests) {
    ASSERT_TRUE(Shops().Claim(Offer("near")));
    EXPECT_FALSE(Shops().Claim(Offer("near")));
    EXPECT_EQ(Town().ResearchPoints(), 500);

    // The restart falls within the same cycle, so both the choice of offers and the claim must
    // come back from the save.
    Restart(60);
    EXPECT_EQ(Shown(), (UIDs{"items", "near"}));
    EXPECT_TRUE(Shops().IsClaimed(Offer("near")));
    EXPECT_FALSE(Shops().IsClaimed(Offer("items")));

    MoveClockTo(DateTime(2026, 3, 11, 0, 1));
    EXPECT_EQ(Shown(), (UIDs{"levels", "far"}));
    // The offer is now refused because it is not among those of the new cycle, and no longer
    // because it was claimed.
    EXPECT_FALSE(Shops().Claim(Offer("near")));
    EXPECT_TRUE(WasLogged("Purchae Offer not found, UID:near"));
}

TEST_F(ShopManagerTest, GrantsItemsLevelsAndBoosts) {
    ASSERT_TRUE(Shops().Claim(Offer("items")));
    auto scrap = Assets::Get<InventoryItemPrototype>("item-scrap");
    EXPECT_EQ(InventoryManager::Instance()->GetAllItems().AvailableItems.at(scrap).size(), 3u);

    // Granting needs no place in the current cycle, unlike claiming, so offers that are not on
    // show can be tested too. Two levels granted from nothing reach level 1, as the first level is
    // number 0.
    ASSERT_TRUE(Shops().Grant(Offer("levels")));
    EXPECT_EQ(InventionsManager::Instance()
                  ->GetUpgradeByUUID("vial-rack")
                  .As<ILocalUpgrade>()
                  ->GetLevel(Town().LocationAsset),
              1);

    ASSERT_TRUE(Shops().Grant(Offer("trivia")));
    EXPECT_EQ(GameManager::Instance()->HistoricalStats->GetOneTimeBoosts(0, BoostAttribute::ResetTrivia, true)->size(),
              1u);
}

TEST_F(ShopManagerTest, LoadingAnotherSaveShowsItsOffers) {
    auto other = std::make_shared<ShopManagerSavedProperties>();
    auto offer = std::make_shared<PurchaseOfferSavedProperites>();
    offer->UID = "far";
    // The saved cycle takes the start time of the running one, so it has not expired and
    // generating offers leaves it alone. Its keys must be those of the test shop: location 0, the
    // schedule's UID and the entry's UID.
    other->LocationsShopScheduleSavedProperties[0]["test-schedule"] =
        std::make_shared<ShopManager::Cycle>(ShopManager::Cycle{CycleStart(), "entry", {offer}});

    Shops().Load(other);
    Shops().GenerateLocationOffers(Town().LocationAsset);
    EXPECT_EQ(Shown(), UIDs{"far"});
    EXPECT_FALSE(Shops().IsClaimed(Offer("far")));
}

TEST_F(ShopManagerTest, APrestigeRenewsTheShopOnlyIfItsSettingsSaySo) {
    Shops().Claim(Offer("near"));
    PrestigeResetSettings settings;
    Shops().ResetLocation(Town().LocationAsset, &settings);
    // The offer claimed a moment ago is still on show, so nothing was renewed. After the reset
    // below, its rest lets the other soft offer take the place.
    EXPECT_TRUE(Contains(Shown(), "near"));

    settings.ItemsToReset = {ResettableType::Shop};
    Shops().ResetLocation(Town().LocationAsset, &settings);
    EXPECT_TRUE(Contains(Shown(), "far"));
    EXPECT_FALSE(WasLogged("already exists"));
}

TEST_F(ShopManagerTest, AFailedRefreshKeepsTheOffersAndIsTriedAgain) {
    DateTime start = CycleStart();
    // An item reward of zero makes the choice of new offers fail, so the cycle that has run out
    // must stay in place, its offers and claims unharmed.
    Offer("items").RewardAmount = 0;
    MoveClockTo(start.AddHours(13));
    EXPECT_TRUE(WasLogged("must be > 0 (got 0)."));
    EXPECT_EQ(Shown(), (UIDs{"items", "near"}));
    EXPECT_FALSE(Shops().IsClaimed(Offer("near")));

    Offer("items").RewardAmount = 1;
    RunSeconds(1);
    // The next tick succeeds without any further call. The new cycle starts at the half day, 12
    // hours after the old one, and not at the 13 hours shown by the clock.
    EXPECT_EQ(CycleStart(), start.AddHours(12));
}

TEST_F(ShopManagerTest, AScheduleThatHasEndedDropsItsCycle) {
    // The optional tells an announcement of no offers from no announcement at all.
    std::optional<OfferSubset> announced;
    Shops().SubscribeToShopOffersChange(Shop(), this, [&](const OfferSubset& subset) { announced = subset; });
    Schedule().IsRepeatable = false;
    MoveClockTo(Time::Now().AddDays(1));

    ASSERT_TRUE(announced);
    EXPECT_TRUE(announced->ScheduledOffers.empty());
    EXPECT_EQ(Shops().FindCycle(Shop(), 0), nullptr);
    EXPECT_EQ(ErrorOf([] { Shops().ForceRefreshOfferSchedule(Shop(), 77); }), "No start time for location 77");
}

TEST_F(ShopManagerTest, AnOfferDescribesItsRewardAndPriceForTheLog) {
    Offer("trivia").OneTimeBoosts[0].BaseFloatAmount = 2;
    // These copies are taken after the amount is set, so both carry it. They must outlive the
    // table, whose rows hold references. Without boosts only the blanks and the price remain, and
    // a reward type without a description of its own falls back to the UID.
    PurchaseOfferSettings bare = Offer("trivia"), recipe = Offer("trivia");
    bare.OneTimeBoosts.clear();
    recipe.RewardType = RewardType::Recipe;
    struct Case {
        const PurchaseOfferSettings& offer;
        std::string description;
    };
    for (const Case& row : std::vector<Case>{{Offer("always"), "7xResearch for 10Cash"},
                                             {Offer("levels"), "2xVial Rack for 50Nobels"},
                                             {Offer("trivia"), "Add 2 ResetTrivia for 5Nobels"},
                                             {bare, "   for 5Nobels"},
                                             {recipe, "trivia"}}) {
        EXPECT_EQ(row.offer.GetEditorDescription(), row.description);
    }
    EXPECT_TRUE(Offer("trivia").IsPeriodic());
    EXPECT_FALSE(Offer("always").IsPeriodic());
}

TEST_F(ShopManagerTest, TheConfigurationCheckFindsDuplicatesAndMissingRewards) {
    // The new name is that of a constant offer, which shows that UIDs are compared across the
    // constant and the scheduled offers.
    Offer("far").UID = "always";
    Shop()->CheckForIssues();
    EXPECT_TRUE(WasLogged("Purchase offer always has duplicate UID"));
    EXPECT_TRUE(WasLogged("Purchase offer broken is not valid"));
    EXPECT_FALSE(WasLogged("Purchase offer near"));
}

} // namespace

} // namespace zt
