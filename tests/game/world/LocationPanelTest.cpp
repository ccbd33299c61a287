/*
 * Drives the location panel of the map through the states of an event, an unlock route and a
 * loading save, and compares its labels and visible sections with the game's own data. SetUp
 * brings the game to the overworld, where the panel is looked up once and kept in _panel. Each
 * test then changes a location, calls Select to make the panel read it again, and checks the
 * result by object name.
 */
#include "game/core/CalcUtils.h"
#include "game/economy/LocationSavedProperties.h"
#include "game/shop/config/PremiumUnlockableAsset.h"
#include "game/world/GameViewManager.h"
#include "game/world/InteractionController.h"
#include "game/world/ui/OverworldLocationMenu.h"
#include "support/EconomyTest.h"

namespace zt {
namespace {

class LocationPanelTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        InteractionController::Instance()->OnRequestSwitchToOverworldView();
        // The switch takes several frames, so the panel is looked up only once the overworld is in
        // place and no transition is running.
        ASSERT_TRUE(RunUntil([] {
            Ref<GameViewManager> views = GameViewManager::Instance();
            return views->IsInOverworld() && !views->IsSwitchingView();
        }));
        _panel = Scenes::FindComponent<OverworldLocationMenu>();
    }
    void Select(LocationAsset* location) {
        _panel->ChangeLocation(location);
        // The labels are read after these frames, so that the panel has had time to take up the
        // new location.
        RunFrames(2);
    }
    // Accepts a path such as "EventVisit/Label"; the name must exist, since the result of Find is
    // used unchecked.
    std::string TextOf(std::string_view name) const {
        return _panel->GetObject().Find(name)->GetComponent<Label>()->Text();
    }
    // An object under a hidden parent counts as hidden too.
    bool IsShown(std::string_view name) const { return _panel->GetObject().Find(name)->IsActiveInHierarchy(); }

    Ref<OverworldLocationMenu> _panel;
};

TEST_F(LocationPanelTest, AnEventShowsItsWindowItsCooldownAndItsPlays) {
    struct Case {
        double daysLater;
        int cap;
        const char *timer, *button;
        bool isShown, isInteractable;
        const char* plays;
    };
    // The festival plays for 2 days and then rests for 3.
    const Case cases[] = {
        {0, 3, "Fresh", "Start", true, true, "Times played: 0/3"},
        {0, 3, nullptr, "Resume", true, true, "Times played: 1/3"},
        {3, 3, nullptr, "Cooldown", true, false, "Times played: 1/3"},
        {3, 0, "Available", "Play Again", true, true, "Times played: 1"},
        {0, 1, "Completed", "Play Again", false, false, "Times played: 1/1"},
    };
    for (const Case& test : cases) {
        // The first case needs a festival never entered; this visit, made once, gives the later
        // cases their play count of 1.
        if (&test == &cases[1]) {
            Enter(Festival());
            Enter(Town());
        }
        // The days add up over the cases to 0, 0, 3, 6 and 6: day 3 falls in the rest after the
        // 2-day window, and day 6 lies past the whole 5-day cycle.
        SkipDays(test.daysLater);
        Festival()->PlayCap = test.cap;
        Select(Festival());
        SCOPED_TRACE(test.button);
        EventLocationAvailabilityData data = Locations().GetEventLocationData(Festival());
        std::string left =
            CalcUtils::FormatTime(data.PlayTimeLeft > TimeSpan::Zero() ? data.PlayTimeLeft : data.CooldownTimeLeft);
        // A case without a fixed text expects the time left: of the play window while that is
        // above zero, otherwise of the cooldown.
        EXPECT_EQ(TextOf("EventTime"), test.timer ? test.timer : left);
        EXPECT_EQ(TextOf("EventVisit/Label"), test.button);
        EXPECT_EQ(IsShown("EventVisit"), test.isShown);
        EXPECT_EQ(_panel->GetObject().Find("EventVisit")->GetComponent<Button>()->IsInteractable(),
                  test.isInteractable);
        EXPECT_EQ(TextOf("EventPlays"), test.plays);
        EXPECT_TRUE(IsShown("EventRoute") && !IsShown("Stats") && !IsShown("BasicRoute") && !IsShown("PremiumRoute"));
    }
}

TEST_F(LocationPanelTest, ALockedLocationShowsItsUnlockChainAndNoStats) {
    PremiumUnlockableAsset unlocker, outfits, tools;
    unlocker.UID = "test-unlocker";
    outfits.UID = "test-outfits";
    tools.UID = "test-tools";
    // The route points at local assets, so it has to be reset before they go out of scope; the
    // checks in between are EXPECTs, which do not leave the test early.
    Twin()->BasicUnlockRoute = LocationBasicUnlockRoute{&unlocker, {&outfits, &tools}};
    Select(Twin());
    // One child for the unlocker and one for each of the two others.
    EXPECT_EQ(_panel->GetObject().Find("BasicRoute")->ChildCount(), 3);
    EXPECT_TRUE(IsShown("BasicRoute") && IsShown("PremiumRoute"));
    EXPECT_FALSE(IsShown("Stats") || IsShown("EventRoute"));

    Twin()->BasicUnlockRoute.reset();
    Select(Twin());
    EXPECT_EQ(_panel->GetObject().Find("BasicRoute")->ChildCount(), 0);
    EXPECT_TRUE(IsShown("Stats") && !IsShown("PremiumRoute"));
    EXPECT_EQ(TextOf("StatsText"), "Fresh Location");
}

TEST_F(LocationPanelTest, AFlightThatEndsWhileASaveLoadsKeepsTheShownLocation) {
    Select(Twin());
    // The load works on a copy, not on the live properties that it replaces.
    auto saved = std::make_shared<LocationsManagerSavedProperties>(*Locations().GetSavedProperties());
    Routine loading = Locations().StartRoutine(Locations().LoadAllLocationsCoroutine(saved));
    // Stops in the middle of the load, when no location is active, which is the state the event
    // below has to meet.
    ASSERT_TRUE(RunUntil([] { return !Locations().ActiveLocation; }));
    // As the end of a flight to the map does when it comes in one of these frames.
    GameViewManager::Instance()->TransitionOverworldFinished.Raise();
    EXPECT_EQ(TextOf("LocationName"), "Twin");
    EXPECT_TRUE(_panel->IsOpen());
    // Lets the load finish before the engine is torn down.
    ASSERT_TRUE(RunUntil([&] { return !loading.IsRunning(); }));
}

} // namespace
} // namespace zt
