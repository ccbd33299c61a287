/*
 * Plays the zone and building menu as a player would, by opening it through the city, clicking
 * parts found by their path and reading labels and toggles back. The choice made in the menu is
 * checked against the city's NextConsumerData. Prices, kinds and zones come from CityTest. Zone
 * ids start at 0 while the shown names start at 1, so id 2 is "Zone 3".
 */
#include "CityTest.h"
#include "engine/tween/SpeechBubble.h"
#include "game/city/ui/AddConsumerMenu.h"
#include "game/hud/BarkService.h"

namespace zt {

class AddConsumerMenuTest : public CityTest {
protected:
    static AddConsumerMenu& Menu() { return *Scenes::FindComponent<AddConsumerMenu>(); }
    template <class T>
    static T& Part(std::string_view path) {
        return *Menu().GetObject().Find(path)->GetComponent<T>();
    }
    static std::vector<Ref<Toggle>> Kinds() {
        // Inactive toggles are included, so the expected sizes count hidden ones too.
        return Menu().GetObject().Find("Kinds")->GetComponentsInChildren<Toggle>(Search::IncludeInactive);
    }

    void Open(WidgetMode mode, int zoneID) {
        City().RequestWidgetOpen(mode, zoneID);
        // Lets the opening play out before a test reads or clicks the parts.
        RunSeconds(0.6);
    }
    void Click(std::string_view path) {
        Part<Button>(path).Click();
        // Gives the menu frames in which to show the result of the click.
        RunFrames(2);
    }
};

TEST_F(AddConsumerMenuTest, UnlockingAheadUnlocksTheShownZoneAndReturnsToTheOneWithRoom) {
    Here().LoadMoney(5000);
    Open(WidgetMode::ManageZone, 2);
    EXPECT_EQ(Part<Label>("Requirement/Title").Text(), "Required Earning Rate (Per Second)");
    Click("NoteButton");

    EXPECT_TRUE(Zone(2).IsUnlocked.Value());
    // The third zone asks for an earning rate of 0 and not for coins, so unlocking it leaves the
    // money alone.
    EXPECT_EQ(Cash(), 5000);
    EXPECT_EQ(Part<Label>("ZoneName").Text(), "Zone 1");
    EXPECT_EQ(Kinds().size(), 3u);
    EXPECT_TRUE(Part<Toggle>("BuildTab").IsOn());
}

TEST_F(AddConsumerMenuTest, AnUnlockedZoneOffersItsOwnKinds) {
    Zone(1).IsUnlocked.Set(true);
    // Fills the 14 plots of Zone 1 and the 14 of Zone 2.
    Build("hut", 28);
    Open(WidgetMode::AddConsumer, -1);
    EXPECT_EQ(Part<Label>("FullMessage").Text(), "Zone 2 is full.");
    EXPECT_EQ(Part<Label>("FullAction/Label").Text(), "Unlock Zone 3");
    Click("FullAction");
    Click("NoteButton");

    EXPECT_EQ(Part<Label>("ZoneName").Text(), "Zone 3");
    EXPECT_EQ(Kinds().size(), 1u);
    EXPECT_EQ(City().NextConsumerData->ConsumerPrototype, Kind("forge"));
    EXPECT_FALSE(WasLogged("No consumer type toggle"));
}

TEST_F(AddConsumerMenuTest, AZoneWithoutTheNextHouseGivesWayToTheOneWithIt) {
    Zone(1).IsUnlocked.Set(true);
    Open(WidgetMode::AddConsumer, 0);
    // As an arrow of a menu that is still sliding away does: its page may be the build page.
    Menu().ZoneChangeRequested.Raise(1);
    RunFrames(2);
    // Zone 2 is unlocked, but Zone 1 still has free plots and gets the next house, so the menu
    // goes back there.
    EXPECT_EQ(Part<Label>("ZoneName").Text(), "Zone 1");
    EXPECT_EQ(Kinds().size(), 3u);
    EXPECT_TRUE(Kinds()[0]->IsOn());
}

TEST_F(AddConsumerMenuTest, ShopsWaitForTheirUpgradeAndStayChosenAfterAPurchase) {
    BuildGenerator(1e6);
    Open(WidgetMode::AddConsumer, 0);
    Ref<Toggle> stall = Kinds()[1];
    EXPECT_FALSE(stall->IsInteractable());
    stall->SetIsOn(true);
    // Switching on a locked kind by code must not change what the city builds next.
    EXPECT_EQ(City().NextConsumerData->ConsumerPrototype, Kind("hut"));

    Kinds()[0]->SetIsOn(true);
    Claim("shops");
    stall->Click();
    RunFrames(2);
    Click("Build");
    EXPECT_EQ(Zone(0).GetNumberOfConsumersByType(ConsumerType::Commercial), 1);
    EXPECT_TRUE(stall->IsOn());
    // The first stall was free, and the second costs 40 * 2 = 80.
    EXPECT_EQ(City().NextConsumerData->Cost, 80);
}

TEST_F(AddConsumerMenuTest, TheZonePageShowsAPieItsRewardsAndArrowsThatWrap) {
    Claim("zoning");
    Build("hut", 3);
    Build("forge");
    Build("stall", 3);
    Open(WidgetMode::ManageZone, 0);

    std::vector<Ref<Image>> circles = Menu().GetObject().Find("Shares")->GetComponentsInChildren<Image>();
    ASSERT_EQ(circles.size(), 3u);
    // Fills are running totals over the 14 plots, widest first: 3 huts reach 3, 3 stalls bring it
    // to 6 and the forge to 7.
    for (auto [index, kind, houses] : {std::tuple{0, "forge", 7}, {1, "stall", 6}, {2, "hut", 3}}) {
        EXPECT_EQ(circles[index]->GetColor(), Kind(kind)->UISettings.UIColor);
        EXPECT_NEAR(circles[index]->FillAmount(), houses / 14.0, 1e-5);
    }
    // Three stalls add 25% each.
    EXPECT_EQ(Menu().GetObject().Find("ZoneRewards")->GetComponentsInChildren<Label>().back()->Text(), "+75%");
    EXPECT_EQ(Menu().GetObject().Find("Inventions")->GetComponentsInChildren<Button>().size(), 1u);

    Click("PreviousZone");
    // Going back from id 0 wraps to id 5, the last of six zones.
    EXPECT_EQ(Part<Label>("ZoneName").Text(), "Zone 6");
    Click("NextZone");
    EXPECT_EQ(Part<Label>("ZoneName").Text(), "Zone 1");
}

TEST_F(AddConsumerMenuTest, ASecondClickOnTheLastPlotBringsDoroziAndClosesTheMenu) {
    BuildGenerator(1e6);
    // The generator takes a plot as well, so these huts leave one of 14 free.
    Build("hut", 12);
    Here().LoadMoney(1e6);
    Open(WidgetMode::AddConsumer, 0);
    BarkService::Instance()->SetBarkerTransform(&City().GetObject(), CharacterTypes::Dorozi);
    int refusals = 0;
    City().ExpansionAttemptFailed.Subscribe(this, [&] { ++refusals; });

    // Clicked without the helper, so no frame passes before the second click. The first click buys
    // the last plot and the second must be refused although the menu has not been refreshed.
    Part<Button>("Build").Click();
    EXPECT_TRUE(Menu().IsOpen());
    Click("Build");
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(Menu().IsOpen());
    EXPECT_TRUE(AnyOf(Scenes::FindComponents<SpeechBubble>(),
                      [](const Ref<SpeechBubble>& bubble) { return Contains(bubble->Text(), "we need to expand"); }));
}

} // namespace zt
