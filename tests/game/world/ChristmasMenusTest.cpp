/*
 * Opens the menus of the Christmas event in a running festival and reads what they show: the goals
 * bar, the reward list button, the workshop shelves and the guide. The goals form a small tree
 * with gifts on both sides of zero, loaded before the boot. The tests set the points balance
 * directly and run a frame or two, since the widgets show a change only after that. Two further
 * tests need no engine and check plain functions.
 */
#include "game/core/ui/UIMenu.h"
#include "game/economy/config/ZTResource.h"
#include "game/inventory/config/InventoryItemPrototype.h"
#include "game/progression/ui/NextTreeClaimeableWidget.h"
#include "game/shop/config/PurchaseOfferSettings.h"
#include "game/world/christmas/ChsristmasGoalsMenu.h"
#include "game/world/christmas/LocationGuideMenu.h"
#include "game/world/christmas/WorkshopMenu.h"
#include "game/world/envirometer/EnvirometerService.h"
#include "support/EconomyTest.h"

namespace zt {
namespace {

// Two nice steps and two naughty ones, as the menu's two-sided tree shows them.
constexpr char GOALS[] = R"([
  { "$type": "TreeMilestonePrototype", "$labels": ["AbilityTrees"], "UpgradeType": "OtherRewards",
    "ResourceType": "ChristmasSantaPoints", "RewardType": "Nobels", "RewardAmount": 1, "Sprite": "icons/star",
    "$items": [
    { "$id": "test-nice", "UID": "test-nice", "InitialCost": 100, "Parents": [], "ItemReward": "item-elf-suit",
      "ChildrenConnections": [{ "ConnectedTo": "test-nicer" }] },
    { "$id": "test-nicer", "UID": "test-nicer", "InitialCost": 400, "Parents": ["test-nice"],
      "ItemReward": "item-golden-coat" },
    { "$id": "test-naughty", "UID": "test-naughty", "InitialCost": -100, "Parents": [],
      "ChildrenConnections": [{ "ConnectedTo": "test-naughtier" }] },
    { "$id": "test-naughtier", "UID": "test-naughtier", "InitialCost": -300, "Parents": ["test-naughty"] } ] },
  { "$type": "TreeScheme", "$id": "test-goals", "RootNodes": ["test-nice", "test-naughty"] }
])";

class ChristmasMenusTest : public EconomyTest {
protected:
    // The economy's own assets are loaded first, then the goals that are added to them.
    void BeforeBoot() override {
        EconomyTest::BeforeBoot();
        Assets::LoadText(GOALS);
    }

    // Needs a location that has been entered. Frames are run before opening so that the new menu
    // can start, and again afterwards so that it can lay out its tree.
    Ref<GameObject> OpenGoals() {
        Ref<GameObject> menu = InstantiateText(
            R"(<use template="world/christmas/GoalsMenu" tree="test-goals" twoSided="true" barAnchor="center"/>)");
        RunFrames(2);
        menu->GetComponent<UIMenu>()->OpenMenu();
        RunFrames(2);
        return menu;
    }
    // The balance can only be changed by an amount, so the difference from the present one is
    // added. The result is the given number of points, whatever was there before.
    static void SetPoints(double points) {
        constexpr ZTResourceTypes POINTS = ZTResourceTypes::ChristmasSantaPoints;
        Here().ChangeResource(POINTS, BigDouble(points) - Here().GetBalance(POINTS));
    }
    static Sprite SpriteOf(GameObject& menu, std::string_view name) {
        return menu.Find(name)->GetComponent<Image>()->GetSprite();
    }
};

TEST_F(ChristmasMenusTest, TheGoalsBarGrowsTowardsTheSideOfTheBalance) {
    Enter(Festival());
    Ref<GameObject> menu = OpenGoals();
    // Costs are places on the scale and not steps. At -150 the first naughty node at -100 is
    // passed, and 50 of the 200 points to the one at -300 are done: 140 + 230 x 0.25 = 197.5. At
    // 50 the bar is halfway to the first nice node, which gives 70. At 700 it stops at the last
    // node, 140 + 230 = 370. The length is never negative, as the scale turns the bar round.
    struct Case {
        double points;
        float length, scaleY;
        const char *border, *parent;
        bool icon;
    };
    // The first node stands 140 from the middle and the next 230 further.
    const Case cases[] = {
        {-150, 140 + 230 * 0.25f, -1, "ui/christmas/border_naughty", "NaughtySide", true},
        {0, 0, -1, "ui/christmas/border_neutral", "NaughtySide", false},
        {50, 70, 1, "ui/christmas/border_nice", "NiceSide", true},
        {700, 370, 1, "ui/christmas/border_nice", "NiceSide", true},
    };
    // One menu serves all the rows, so each also shows that nothing is left over from the row
    // before. Zero is a case of its own: it lies on the naughty side, but with a neutral border
    // and no icon.
    for (const Case& test : cases) {
        SetPoints(test.points);
        RunFrames(2);
        GameObject& bar = *menu->Find("Bar");
        EXPECT_FLOAT_EQ(bar.Size().y, test.length) << test.points;
        EXPECT_EQ(bar.Scale().y, test.scaleY) << test.points;
        EXPECT_EQ(SpriteOf(*menu, "Border").Path(), test.border) << test.points;
        EXPECT_EQ(menu->Find("Points")->Parent()->Name(), test.parent) << test.points;
        EXPECT_EQ(menu->Find("Currency")->IsActiveSelf(), test.icon) << test.points;
    }
}

// The event's points only grow, so its list has a nice side alone.
TEST_F(ChristmasMenusTest, TheGoalsServiceFollowsAScoreWithOneTree) {
    Enter(Festival());
    // Only the green root is named. The polluting side therefore has no tree, and must report an
    // empty list and no progress instead of failing.
    auto service = InstantiateText(R"(<EnvirometerService _score="ChristmasSantaPoints" _greenRootNode="test-nice"/>)")
                       ->GetComponent<EnvirometerService>();
    service->Initialize(&Here());
    RunFrames();
    SetPoints(50);
    Here().LatestEarningsPerTick.Set(EarningsWrapper(ResourceAmounts{{ZTResourceTypes::ChristmasSantaPoints, 5}}));
    EXPECT_EQ(service->Direction.Value(), EnvirometerDirection::Green);
    // The first nice node costs 100, so 50 points are half of the way to it.
    EXPECT_EQ(service->GreenRewardProgressRatio.Value(), 0.5f);
    EXPECT_EQ(service->GreenNextClaimeables.Value().size(), 1u);
    EXPECT_TRUE(service->PollutingNextClaimeables.Value().empty());
    EXPECT_EQ(service->PollutingRewardProgressRatio.Value(), 0);
}

TEST_F(ChristmasMenusTest, TheListButtonFillsTheNextGiftAsThePointsNearIt) {
    Enter(Festival());
    InstantiateText(R"(<use template="world/christmas/HudButtons"/>)");
    RunFrames(2);
    // The buttons have moved into the HUD.
    const Image& next = *Scenes::FindComponent<NextTreeClaimeableWidget>()->GetComponent<Image>();
    SetPoints(10);
    RunFrames();
    EXPECT_EQ(next.GetSprite().Path(), "icons/santa_gifts");
    // The buttons do not follow the test goals, where 10 points towards a cost of 100 would fill
    // only a tenth.
    EXPECT_FLOAT_EQ(next.FillAmount(), 0.4f);
}

TEST(ChristmasGoalsRateTest, OnlyAGainHasAPlus) {
    // Zero takes the plus as well. A loss gets no sign added, because the number brings its own.
    const std::pair<double, const char*> cases[] = {{8, "+8/s"}, {0, "+0/s"}, {-4, "-4/s"}};
    for (auto [rate, text] : cases) EXPECT_EQ(ChsristmasGoalsMenu::RateText(rate), text);
}

TEST(WorkshopMenuTest, OnlyConstantConversionsAndItemsTakeAShelf) {
    // The offers below hold pointers to these, so they must stay alive until the last check.
    ZTResource gifts, coal, cash;
    gifts.ResourceType = ZTResourceTypes::ChristmasSantaGifts;
    coal.ResourceType = ZTResourceTypes::ChristmasGrinchCurrency;
    cash.ResourceType = ZTResourceTypes::Cash;
    InventoryItemPrototype suit;
    auto offer = [](RewardType type, ZTResource* resource, InventoryItemPrototype* item, PurchaseOfferType kind) {
        PurchaseOfferSettings settings;
        settings.RewardType = type;
        settings.Resource = resource;
        settings.InventoryItemPrototype = item;
        settings.PurchaseOfferType = kind;
        return settings;
    };
    using Shelf = WorkshopMenu::Shelf;
    // A resource takes the conversion shelf only if it is one of the two Christmas currencies, so
    // cash gets none. The kind of offer matters as much: the same gifts or suit in a periodic
    // offer get no shelf, since those offers change with the deals.
    const std::pair<PurchaseOfferSettings, Shelf> cases[] = {
        {offer(RewardType::ZTResource, &gifts, nullptr, PurchaseOfferType::Constant), Shelf::Conversion},
        {offer(RewardType::ZTResource, &coal, nullptr, PurchaseOfferType::Constant), Shelf::Conversion},
        {offer(RewardType::ZTResource, &cash, nullptr, PurchaseOfferType::Constant), Shelf::None},
        {offer(RewardType::ZTResource, &gifts, nullptr, PurchaseOfferType::Periodic_Preset), Shelf::None},
        {offer(RewardType::InventoryItem, nullptr, &suit, PurchaseOfferType::Constant), Shelf::Gear},
        {offer(RewardType::InventoryItem, nullptr, &suit, PurchaseOfferType::Preiodic_RuleBased), Shelf::None},
        {offer(RewardType::Boost, nullptr, nullptr, PurchaseOfferType::Constant), Shelf::None},
    };
    for (const auto& [settings, shelf] : cases) EXPECT_EQ(WorkshopMenu::ShelfOf(settings), shelf);
    // No game is running in this test, so there is no next deal to count down to and the text
    // shows 9999 days.
    EXPECT_TRUE(WorkshopMenu::TimeUntilNextDealsText().starts_with("Refreshes in: \n9999d"));
}

TEST_F(ChristmasMenusTest, TheGuideShowsTheEventAndItsFeaturedRewards) {
    // The festival's settings are filled in before it is entered and before the menu is made, so
    // the menu finds them when it opens.
    Festival()->FeaturedTreeRewards = {Assets::Get<Asset>("test-nicer"), Assets::Get<Asset>("test-nice")};
    Festival()->Description = "Snow all day.";
    Enter(Festival());
    Ref<GameObject> menu = InstantiateText(R"(<use template="world/christmas/GuideMenu"/>)");
    RunFrames(2);
    menu->GetComponent<UIMenu>()->OpenMenu();
    RunFrames(2);
    EXPECT_EQ(menu->Find("Name")->GetComponent<Label>()->Text(), "Festival");
    EXPECT_EQ(menu->Find("Description")->GetComponent<Label>()->Text(), "Snow all day.");
    // The event began when the test entered it.
    EXPECT_TRUE(menu->Find("Window")->GetComponent<Label>()->Text().starts_with("Ends in 1d 23h"));
    EXPECT_EQ(menu->Find("Rewards")->ChildCount(), 1);
}

} // namespace
} // namespace zt
