/*
 * Runs the milestone manager over a small set of milestones whose indices fix their order: bulb,
 * resets, rate, zone. Nothing is pending until the ability is learned; from then on the manager
 * keeps a short list, refills it after a claim and announces changes to subscribers. The tests
 * compare that list as text, read goals and progress the same way, and finally watch the prestige
 * menu and the HUD badge that display them.
 */
#include "game/city/ConsumerType.h"
#include "game/core/ui/UIManager.h"
#include "game/progression/MilestonesManager.h"
#include "game/progression/ProgressionTest.h"
#include "game/progression/config/MilestonePrototype.h"
#include "game/progression/config/PrestigeResetSettings.h"
#include "game/progression/ui/HUDMilestoneListItem.h"
#include "game/progression/ui/MilestoneListItem.h"
#include "game/progression/ui/PrestigeMenu.h"

namespace zt {

namespace {

// Their indices put them before Crank Town's own.
constexpr char MILESTONES[] = R"([
  {"$type": "MilestonePrototype", "$labels": ["Milestones"], "LocationAsset": "crank-town", "$items": [
    {"$id": "bulb", "UID": "bulb", "Index": -9, "GoalType": "InventionLevel", "InventionPrototype": "light-bulb",
     "IntGoal": 1, "RewardType": "Nobels", "RewardAmount": 3},
    {"$id": "rate", "UID": "rate", "Index": -7, "GoalType": "EarningRate", "BigDoubleGoal": 2000},
    {"$id": "resets", "UID": "resets", "Index": -8, "GoalType": "ResetCount", "IntGoal": 2,
     "RewardType": "PrestigeMultiplier", "RewardAmount": 5},
    {"$id": "zone", "UID": "zone", "Index": -6, "GoalType": "ZoneLevel", "TargetID": 1}]},
  {"$type": "LocationAsset", "$id": "nowhere", "ID": 99},
  {"$type": "MilestonePrototype", "$id": "far-zone", "UID": "far-zone", "LocationAsset": "nowhere", "GoalType": "ZoneLevel",
   "IntGoal": 2},
  {"$type": "MilestonePrototype", "LocationAsset": "nowhere", "GoalType": "ConsumersBuilt", "$items": [
    {"$id": "one-home", "UID": "one-home", "ConsumerType": "Residential", "IntGoal": 1},
    {"$id": "offices", "UID": "offices", "ConsumerType": "ManhattanMorvikBuilding", "IntGoal": 6},
    {"$id": "labs", "UID": "labs", "ConsumerType": "ManhattanVarnockBuilding", "IntGoal": 2},
    {"$id": "smoke", "UID": "smoke", "ConsumerType": "ViradizudadoPolluting", "IntGoal": 3},
    {"$id": "green", "UID": "green", "ConsumerType": "ViradizudadoGreen", "IntGoal": 1}]}])";

class MilestonesManagerTest : public ProgressionTest {
protected:
    void BeforeBoot() override {
        Assets::LoadText(MILESTONES);
        // With a minimum of 1 two milestones are pending at a time, few enough to see which one
        // moves up after a claim.
        Assets::Get<LocationAsset>("crank-town")->MinPendingMilestones = 1;
    }

    static MilestonesManager& Manager() { return *MilestonesManager::Instance(); }
    static Ref<MilestonePrototype> Milestone(std::string_view id) { return Assets::Get<MilestonePrototype>(id); }
    // Joins the UIDs in list order with a space after each, so a comparison checks order as well
    // as content.
    static std::string Pending() {
        std::string uids;
        for (MilestonePrototype* milestone : Manager().PendingMilestones()) uids += milestone->UID + " ";
        return uids;
    }
    // Puts the goal's text and both amounts into one string, for example "Unlock Zone 2: 0/1".
    static std::string Reading(std::string_view id) {
        MilestoneProgressData progress = Manager().GetMilestoneProgress(Milestone(id));
        return Format("{0}: {1}/{2}", MilestonesManager::GetGoalText(Milestone(id), false),
                      progress.CurrentAmountString, progress.GoalAmountString);
    }
    // As on arriving in the same location again.
    static void Reenter() { LocationsManager::Instance()->ActiveLocationChanged.Raise(&Town()); }
};

TEST_F(MilestonesManagerTest, KeepsOneMoreThanTheMinimumPendingAndPaysEachOnce) {
    EXPECT_EQ(Pending(), "");
    Learn("ability-location-milestones");
    EXPECT_EQ(Pending(), "bulb resets ");

    // The second claim must neither pay another 3 Nobels nor pull in a further milestone. Once
    // bulb leaves, rate fills the free place behind resets, and the restart shows that the claim
    // was saved.
    Manager().ClaimMilestone(Milestone("bulb"));
    Manager().ClaimMilestone(Milestone("bulb"));
    EXPECT_EQ(GameManager::Instance()->Nobels.Value(), 3);
    EXPECT_EQ(Pending(), "resets rate ");
    Restart();
    EXPECT_EQ(Pending(), "resets rate ");
}

TEST_F(MilestonesManagerTest, AnnouncesAClaimThatAddsNothingAndALocationWithoutMilestones) {
    // A minimum above the number of milestones makes them all pending, so a claim has no
    // replacement to bring in and merely shortens the list.
    Town().LocationAsset->MinPendingMilestones = 100;
    Learn("ability-location-milestones");
    std::vector<size_t> announced;
    // Subscribing after the ability is learned keeps the first filling of the list out of the
    // record.
    Manager().PendingMilestonesChanged.Subscribe(
        this, [&](const MilestonesManager::Milestones& list) { announced.push_back(list.size()); });
    size_t all = Manager().PendingMilestones().size();

    Manager().ClaimMilestone(Milestone("bulb"));
    // Without the ability the location has no milestones, and entering it again must announce the
    // empty list, so that listeners drop what they showed before.
    Node("ability-location-milestones")->Reset();
    Reenter();
    EXPECT_EQ(announced, (std::vector<size_t>{all - 1, 0}));
}

TEST_F(MilestonesManagerTest, ReadsLevelsFromOneAndReportsTheirChanges) {
    Learn("ability-location-milestones");
    std::vector<float> reports;
    Manager().SubscribeToMilestone(Milestone("bulb"), this,
                                   [&](const MilestoneProgressData& data) { reports.push_back(data.Progress); });
    // The fan is not this milestone's invention and must cause no report. The light bulb's two
    // levels then report 0.5 and 1, and the prestige reports 0.
    Invent("fan");
    Invent("light-bulb", 2);
    // Levels are stored from 0 but shown from 1, so a goal of 1 reads as level 2 and the first
    // claim already counts as 1 of 2.
    EXPECT_EQ(Reading("bulb"), "Upgrade Light Bulb to lvl 2: 2/2");
    Town().Prestige(false);
    EXPECT_EQ(reports, (std::vector<float>{0.5f, 1, 0}));

    EXPECT_EQ(Reading("resets"), "Prestige reset 2 times: 1/2");
    // A zone goal of level 0 is worded as unlocking, a higher one as upgrading. Zone numbers are
    // also shown from 1, so target 1 reads as Zone 2.
    EXPECT_EQ(Reading("zone"), "Unlock Zone 2: 0/1");
    EXPECT_EQ(Reading("far-zone"), "Upgrade Zone 1 to lvl 3: 0/3");
    // The goal is per second while the revenue is set per tick. 250.4 a tick makes 500.8 a second,
    // shown as 500.
    Town().SetRevenuePerTick(250.4);
    EXPECT_EQ(Reading("rate"), "<sprite=\"money\" index=0> Reach earning rate of 2K/s: 500/2K");
}

TEST_F(MilestonesManagerTest, ABuildingGoalNamesTheKindOfConsumer) {
    struct Case {
        const char* id;
        const char* text;
    };
    // The name in the text is the consumer type's own, without spaces or translation, and the
    // number is the goal as stored, with no shift by one.
    for (Case c : {Case{"one-home", "Build 1 Residential"}, Case{"offices", "Build 6 ManhattanMorvikBuilding"},
                   Case{"labs", "Build 2 ManhattanVarnockBuilding"}, Case{"smoke", "Build 3 ViradizudadoPolluting"},
                   Case{"green", "Build 1 ViradizudadoGreen"}})
        EXPECT_EQ(MilestonesManager::GetGoalText(Milestone(c.id), false), c.text) << c.id;
}

TEST_F(MilestonesManagerTest, AMultiplierLastsUntilAPrestigeThatResetsMilestones) {
    Learn("ability-location-milestones");
    BigDouble ratio = Town().GetPrestigeRatio();
    Manager().ClaimMilestone(Milestone("resets"));
    Town().Prestige(false);
    // The reward of 5 is a percentage, so it adds 0.05 to the ratio. The first prestige leaves it
    // in place because milestones are not yet among the items to reset.
    EXPECT_NEAR((Town().GetPrestigeRatio() - ratio).ToDouble(), 0.05, 1e-9);

    Town().LocationAsset->PrestigeSettings->ItemsToReset.push_back(ResettableType::MissionMilestone);
    Town().Prestige(false);
    // Once milestones are reset as well, the multiplier goes and the claimed milestone is pending
    // again, which brings back the opening list.
    EXPECT_EQ(Town().GetPrestigeRatio(), ratio);
    EXPECT_EQ(Pending(), "bulb resets ");
}

TEST_F(MilestonesManagerTest, ThePrestigeMenuListsEachMilestoneOnceAfterALocationChange) {
    Learn("ability-location-milestones");
    Manager().ClaimMilestone(Milestone("bulb"));
    Reenter();
    RunFrames(3);
    GameObject& menu = Menu(MenuType::PrestigeMenu).GetObject();
    // The claimed bulb and the pending resets and rate make three. Inactive items are counted too,
    // so a second set built on re-entry could not hide.
    EXPECT_EQ(menu.GetComponentsInChildren<MilestoneListItem>(Search::IncludeInactive).size(), 3u);
}

TEST_F(MilestonesManagerTest, TheHudBadgeShakesItsIconAtMostOnceASecondAsProgressRises) {
    Ref<GameObject> root = InstantiateText(R"(<Canvas><use template="progression/HudMilestone"/></Canvas>)");
    HUDMilestoneListItem& item = *root->GetComponentInChildren<HUDMilestoneListItem>();
    const GameObject& icon = *root->Find("Reward");
    // The largest scale over the next 0.6 s.
    auto peak = [&] {
        // Sampling each frame is needed because the shake swells and settles again within the
        // window, so a single reading afterwards would miss it.
        float top = icon.Scale().x;
        for (double end = Time::Elapsed() + 0.6; Time::Elapsed() < end;) {
            RunFrames();
            top = std::max(top, icon.Scale().x);
        }
        return top;
    };
    RunSeconds(1.5);
    // The first rise shakes the icon to more than 1.5 times its size, and by the end of the window
    // it is back at 1. The next rise comes about 0.6 seconds after this one, too soon for another
    // shake, so its peak stays at 1.
    item.SetMilestoneProgress({0.5f, "1", "2"});
    EXPECT_GT(peak(), 1.5f);
    EXPECT_FLOAT_EQ(icon.Scale().x, 1);
    item.SetMilestoneProgress({0.75f, "3", "4"});
    EXPECT_FLOAT_EQ(peak(), 1);
}

TEST_F(MilestonesManagerTest, TheHudBadgeKeepsItsRewardUntilTheOldGoalHasFaded) {
    Ref<GameObject> root = InstantiateText(R"(<Canvas><use template="progression/HudMilestone"/></Canvas>)");
    HUDMilestoneListItem& item = *root->GetComponentInChildren<HUDMilestoneListItem>();
    const Image& icon = *root->Find("Reward")->GetComponent<Image>();
    auto goal = [&] { return root->Find("Goal")->GetComponent<Label>()->PlainText(); };
    RunFrames();
    item.SetMilestoneData(Milestone("bulb"), "first", "3", Sprite::Find("icons/nobels"));
    RunSeconds(0.5);
    ASSERT_EQ(icon.GetSprite().Name(), "nobels");

    item.SetMilestoneData(Milestone("rate"), "second", "5", Sprite::Find("icons/coin"));
    // At 0.1 seconds the old goal is still fading and both reward and text are the old ones. By
    // 0.25 seconds both have changed, so they switch together and never show one milestone's
    // reward beside another's goal.
    RunSeconds(0.1);
    EXPECT_EQ(icon.GetSprite().Name(), "nobels");
    EXPECT_EQ(goal(), "first");
    RunSeconds(0.15);
    EXPECT_EQ(icon.GetSprite().Name(), "coin");
    EXPECT_EQ(goal(), "second");

    // A third that comes during the fade is the one that stays.
    item.SetMilestoneData(Milestone("bulb"), "third", "3", Sprite::Find("icons/nobels"));
    RunSeconds(0.1);
    // The third is still waiting for the fade when the fourth arrives and takes its place, so the
    // badge must end on the star.
    item.SetMilestoneData(Milestone("zone"), "fourth", "1", Sprite::Find("icons/star"));
    RunSeconds(0.5);
    EXPECT_EQ(icon.GetSprite().Name(), "star");
    EXPECT_EQ(goal(), "fourth");
}

} // namespace

} // namespace zt
