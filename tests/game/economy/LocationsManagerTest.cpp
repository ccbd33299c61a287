/*
 * Checks how play moves between locations: switching, restoring a save, event windows and unlock
 * routes. Switching and loading are coroutines that take several frames, so tests start them on
 * the manager and run frames until they end, sometimes checking the state along the way. Time
 * passes through SkipDays in a running game or through Restart with a number of seconds. Location
 * 0 is Town, where play ends up when the wanted location cannot be used.
 */
#include "game/core/ui/MessagePromptPopup.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/LocationSavedProperties.h"
#include "game/plant/PowerPlant.h"
#include "game/saves/SaveManager.h"
#include "game/shop/config/IAPProduct.h"
#include "game/shop/config/PremiumUnlockableAsset.h"
#include "support/EconomyTest.h"

namespace zt {
namespace {

class LocationsManagerTest : public EconomyTest {
protected:
    // An ASSERT in a helper leaves the helper and not the test, so after a load that never ends
    // the caller still goes on to its own checks.
    void LoadAll(std::shared_ptr<LocationsManagerSavedProperties> saved) {
        Routine loading = Locations().StartRoutine(Locations().LoadAllLocationsCoroutine(std::move(saved)));
        ASSERT_TRUE(RunUntil([&] { return !loading.IsRunning(); }));
    }
    static std::shared_ptr<LocationsManagerSavedProperties> CopyOfSave() {
        auto copy = std::make_shared<LocationsManagerSavedProperties>(*Locations().GetSavedProperties());
        // Copying the properties copies shared pointers, so the records are cloned as well;
        // otherwise money earned after the copy could show up in it.
        for (auto& [id, record] : copy->Locations) record = std::make_shared<LocationSavedProperties>(*record);
        return copy;
    }
    static bool IsReportOpen() { return UIManager::Instance()->GetMenuByType(MenuType::IdleReport)->IsOpen(); }
};

TEST_F(LocationsManagerTest, LocationsKeepTheirOwnCashAndShareNobels) {
    // No save comes between these changes and the switches.
    Here().IncreaseMoney(40);
    Here().ChangeResource(ZTResourceTypes::Nobels, 3);
    Enter(Twin());
    EXPECT_EQ(Here().GetCurrentMoney(), 0);
    EXPECT_EQ(Game().GetResourceAmount(ZTResourceTypes::Nobels), 3);
    Here().IncreaseMoney(7);
    Enter(Town());
    EXPECT_EQ(Here().GetCurrentMoney(), 40);

    Restart();
    EXPECT_EQ(Here().GetCurrentMoney(), 40);
    Enter(Twin());
    EXPECT_EQ(Here().GetCurrentMoney(), 7);
}

TEST_F(LocationsManagerTest, ASaveInAnyFrameOfASwitchIsHarmless) {
    Here().IncreaseMoney(40);
    Enter(Twin());
    SkipDays(1);
    Routine loading = Locations().StartRoutine(Locations().StartOrLoadLocationCoroutine(Town()));
    ASSERT_TRUE(RunUntil([&] {
        // Asking for the saved properties here stands for a save at that moment. Town's 40 has to
        // be in them before, during and after its loading.
        EXPECT_EQ(Locations().GetSavedProperties()->Locations.at(0)->Money, 40);
        return !loading.IsRunning();
    }));
    EXPECT_TRUE(IsReportOpen());
}

TEST_F(LocationsManagerTest, ALocationIsNoLongerActiveOnceItIsTakenDown) {
    Enter(Twin());
    Routine loading = Locations().StartRoutine(Locations().StartOrLoadLocationCoroutine(Town()));
    bool wasBetween = false;
    ASSERT_TRUE(RunUntil([&] {
        Ref<Location> active = Locations().ActiveLocation;
        // Without this note the check below could pass simply because the gap between the two
        // locations was never observed.
        wasBetween |= !active;
        EXPECT_TRUE(!active || active->IsBound());
        return !loading.IsRunning();
    }));
    EXPECT_TRUE(wasBetween);
    EXPECT_EQ(Here().ID(), 0);
}

TEST_F(LocationsManagerTest, ASwitchWaitsForASaveThatIsBeingLoaded) {
    Here().IncreaseMoney(40);
    auto saved = CopyOfSave();
    Here().IncreaseMoney(1000);
    Routine restoring = Locations().StartRoutine(Locations().LoadAllLocationsCoroutine(saved));
    Routine switching = Locations().StartRoutine(Locations().StartOrLoadLocationCoroutine(Twin()));
    ASSERT_TRUE(RunUntil([&] { return !restoring.IsRunning() && !switching.IsRunning(); }));
    RunFrames(2);
    EXPECT_EQ(Here().ID(), TWIN_ID);
    EXPECT_TRUE(Here().IsBound());
    Enter(Town());
    // 40 and not 1040 shows that the restore took effect, although the switch to Twin was
    // requested while it was still under way.
    EXPECT_EQ(Here().GetCurrentMoney(), 40);
}

TEST_F(LocationsManagerTest, AClockThatMovedBackAppliesNothing) {
    Here().IncreaseResearchPoints(10);
    Restart(-3600);
    EXPECT_EQ(Here().ResearchPoints(), 10);
    EXPECT_FALSE(IsReportOpen());
}

TEST_F(LocationsManagerTest, AnUnknownLocationIsSkippedAndKept) {
    Here().IncreaseMoney(40);
    Ref<Location> replaced = &Here();
    auto saved = CopyOfSave();
    saved->Locations[99] = std::make_shared<LocationSavedProperties>();
    saved->ActiveLocation = 99;
    Here().IncreaseMoney(1000);
    LoadAll(saved);
    EXPECT_EQ(Here().GetCurrentMoney(), 40);
    // Play falls back to Town, but the record of the unknown location stays in the saved data
    // instead of being dropped.
    EXPECT_TRUE(Locations().GetSavedProperties()->Locations.contains(99));
    EXPECT_TRUE(replaced && !replaced->IsBound());

    saved = CopyOfSave();
    // An active location without a record is not opened either: play begins in Town with 0.
    saved->Locations.clear();
    saved->ActiveLocation = TWIN_ID;
    LoadAll(saved);
    EXPECT_EQ(Here().ID(), 0);
    EXPECT_EQ(Here().GetCurrentMoney(), 0);
}

TEST_F(LocationsManagerTest, AnEventHasAWindowACooldownAndACap) {
    auto state = [] {
        EventLocationAvailabilityData data = Locations().GetEventLocationData(Festival());
        return Format("{0:0}d {1:0}d{2}{3}", std::max(0.0, data.PlayTimeLeft.TotalDays()),
                      std::max(0.0, data.CooldownTimeLeft.TotalDays()), data.IsAvailable ? " available" : "",
                      data.IsSessionExpired ? " expired" : "");
    };
    EXPECT_EQ(state(), "0d 0d available");
    Enter(Festival());
    EXPECT_EQ(state(), "2d 0d available");
    SkipDays(3);
    // The two-day window is over and two days of cooldown remain, so the event opens again five
    // days after it was entered. It still counts as expired then, because nobody has entered it
    // anew.
    EXPECT_EQ(state(), "0d 2d expired");
    SkipDays(2);
    EXPECT_EQ(state(), "0d 0d available expired");
    Festival()->PlayCap = 1;
    EXPECT_EQ(state(), "0d 0d");
    EXPECT_EQ(ErrorOf([] { Locations().GetEventLocationData(Town()); }), "Location is not an event. LocationID: 0");
}

TEST_F(LocationsManagerTest, AnEventPastItsWindowExpiresAtTheNextLaunch) {
    Enter(Festival());
    Here().IncreaseMoney(500);
    Registry().ClaimUpgrade(Upgrade("kettle"), Festival());
    Restart(TimeSpan::FromDays(1).TotalSeconds());
    EXPECT_EQ(Here().ID(), Festival()->ID);

    // 1 + 1.5 days lies past the two-day window, so this launch removes the event's record and its
    // claims and tells the player, where the one before kept them.
    Restart(TimeSpan::FromDays(1.5).TotalSeconds());
    EXPECT_EQ(Here().ID(), 0);
    EXPECT_TRUE(MessagePromptPopup::Instance()->IsOpen());
    EXPECT_FALSE(Locations().GetLocationSavedProperties(Festival()->ID));
    EXPECT_FALSE(Upgrade("kettle")->IsClaimed(Festival()));

    SkipDays(3);
    Enter(Festival());
    EXPECT_EQ(Here().GetCurrentMoney(), 0);
    // The count of starts outlives the record removed on expiry.
    EXPECT_EQ(Locations().GetEventLocationData(Festival()).TimesStarted, 2);
}

TEST_F(LocationsManagerTest, PlayingAnEventAgainInARunningGameStartsAfresh) {
    Enter(Festival());
    Here().IncreaseMoney(500);
    Registry().ClaimUpgrade(Upgrade("kettle"), Festival());
    SkipDays(6);
    Enter(Festival());
    EXPECT_EQ(Here().GetCurrentMoney(), 0);
    EXPECT_FALSE(Upgrade("kettle")->IsClaimed(Festival()));

    Here().IncreaseMoney(5);
    // A new session that still carried the start time of six days ago would expire at this launch.
    Restart();
    EXPECT_EQ(Here().ID(), Festival()->ID);
    EXPECT_EQ(Here().GetCurrentMoney(), 5);
}

TEST_F(LocationsManagerTest, TheRouteWrapsRoundAndKnowsItsLocks) {
    EXPECT_EQ(Locations().GetNextLocationAsset(0, SeekDirection::Previous), Festival());
    EXPECT_EQ(Locations().GetNextLocationAsset(Festival()->ID, SeekDirection::Next), Town());
    Festival()->IsActive = false;
    EXPECT_EQ(Locations().GetNextLocationAsset(0, SeekDirection::Previous), Twin());

    EXPECT_EQ(Locations().GetLocationUnlockRoute(Festival()), LocationRoute::Event);
    EXPECT_EQ(Locations().GetLocationUnlockRoute(Twin()), LocationRoute::FreeLocation);
    IAPProduct product;
    PremiumUnlockableAsset unlocker;
    Twin()->PremiumUnlock = &product;
    // What is set decides the route: nothing gives FreeLocation, a premium product alone gives
    // BasicUnlock, and an unlocker in the basic list as well gives FullyLocked.
    EXPECT_EQ(Locations().GetLocationUnlockRoute(Twin()), LocationRoute::BasicUnlock);
    Twin()->BasicUnlockRoute = {&unlocker};
    EXPECT_EQ(Locations().GetLocationUnlockRoute(Twin()), LocationRoute::FullyLocked);
}

} // namespace
} // namespace zt
