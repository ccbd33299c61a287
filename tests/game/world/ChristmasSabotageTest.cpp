/*
 * Tests of the Christmas sabotages inside the festival location: what each PrestigeScope resets,
 * how each task measures its progress, how a menu row holds back and charges for a sabotage, and
 * which texts it shows. Prepare brings the town to known levels, Now captures them as a Snapshot,
 * and a sabotage is judged by comparing the captures from before and after it. Now reads the
 * muscle that Prepare hires, so Prepare has to run first.
 */
#include "../plant/PlantTest.h"
#include "game/city/BuildingZone.h"
#include "game/city/ConsumerManager.h"
#include "game/city/TownMap.h"
#include "game/city/config/ConsumerPrototype.h"
#include "game/core/config/UISettings.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/lab/ScientistManager.h"
#include "game/saves/HistoricalStatsSavedProperties.h"
#include "game/world/christmas/ChristmasSabotageListItem.h"

namespace zt {
namespace {

// What the sabotages may touch.
struct Snapshot {
    // Equality covers all five, so a sabotage that touches a field outside its scope fails just
    // like one that misses its own.
    int kettle, rank, muscle, dudez, consumers;
    bool operator==(const Snapshot&) const = default;
};

// GoogleTest finds this function by argument-dependent lookup and uses it to print readable levels
// when a comparison fails.
void PrintTo(const Snapshot& town, std::ostream* out) {
    *out << Format("kettle {0}, rank {1}, muscle {2}, dudez {3}, consumers {4}", town.kettle, town.rank, town.muscle,
                   town.dudez, town.consumers);
}

class ChristmasSabotageTest : public PlantTest {
protected:
    // The consumers are counted after entering the festival, because this is the count that a City
    // or Full reset has to return to.
    void SetUp() override {
        PlantTest::SetUp();
        Enter(Festival());
        _freshConsumers = Consumers();
    }

    static ConsumerManager& City() { return *Plant().ConsumerManager; }
    static int Consumers() { return static_cast<int>(City().GetConsumers().size()); }
    static Scientist& Dudez() { return *ScientistManager::Instance()->GetScientistByID(ScientistManager::DUDEZ_UID); }
    // The configuration side of the kettle, which ChristmasSabotage takes. Its level is read from
    // the Invention that Upgrade("kettle") returns.
    static Ref<InventionPrototype> Kettle() { return Assets::Get<InventionPrototype>("test-kettle"); }

    // Kettle at level 4, the first turbine at rank 6, its muscle at level 5, Dudez at level 4 and three more
    // consumers.
    void Prepare() {
        Ref<Invention> kettle = Upgrade("kettle");
        // The last argument is the level to end at, not the number of levels to take off.
        Registry().Downgrade(kettle, Here().LocationAsset, 4);
        Turbine().Rank.Set(6);
        // Prepare runs again for each case, so the muscle is hired on the first call and reused; a
        // second one would leave Now watching just one of them.
        if (!_muscle) _muscle = &Hire();
        _muscle->DowngradeToLevel(5);
        if (!Dudez().IsHired()) ScientistManager::Instance()->HireScientist(&Dudez(), &Here());
        ScientistManager::Instance()->DowngradeScientist(&Dudez(), 4);
        // These add up over repeated calls: with no city reset in between, the second call leaves
        // six above the fresh count. The cases therefore compare with a snapshot taken right
        // before the sabotage. Opening the next zone makes room when no slot is free.
        for (int i = 0; i < 3; ++i) {
            if (!City().IsBuildingSlotAvailable()) City().TownMap->GetNextLockedZone()->IsUnlocked.Set(true);
            City().AddConsumer(City().GetNextConsumerData(nullptr)->ConsumerPrototype);
        }
        RunFrames(2);
    }

    Snapshot Now() const {
        return {Upgrade("kettle")->GetLevel(Here().LocationAsset), Turbine().Rank.Value(), _muscle->Level(),
                Dudez().Level(), Consumers()};
    }

    // Empty until the first Prepare.
    Ref<IWorker> _muscle;
    int _freshConsumers = 0;
};

TEST_F(ChristmasSabotageTest, EachScopeResetsWhatItsTooltipSaysAndNothingElse) {
    Prepare();
    ASSERT_EQ(Now(), (Snapshot{4, 6, 5, 4, _freshConsumers + 3}));
    struct Case {
        PrestigeScope scope;
        // True means that the scope resets the field, false that the field has to keep its value.
        bool kettle, rank, muscle, dudez, city;
    };
    const Case cases[] = {
        {PrestigeScope::Inventions, true, false, false, false, false},
        {PrestigeScope::Turbines, false, true, false, false, false},
        {PrestigeScope::MusclesLevel, false, false, true, false, false},
        {PrestigeScope::ScientistsLevel, false, false, false, true, false},
        {PrestigeScope::City, false, false, false, false, true},
        {PrestigeScope::Full, false, true, true, true, true},
    };
    for (const Case& test : cases) {
        Prepare();
        const Snapshot before = Now();
        const BigDouble cash = Here().GetBalance(ZTResourceTypes::Cash);
        // The kettle and the amount 3 are passed with each scope, but only Inventions is expected
        // to act on them.
        ChristmasSabotage::Apply({test.scope, Kettle(), 3});
        RunFrames(2);
        // Turbines go back to rank 0, while muscles and Dudez go back to level 1. The kettle is
        // lowered by the amount instead: 4 - 3 = 1.
        const Snapshot expected{test.kettle ? 1 : before.kettle, test.rank ? 0 : before.rank,
                                test.muscle ? 1 : before.muscle, test.dudez ? 1 : before.dudez,
                                test.city ? _freshConsumers : before.consumers};
        EXPECT_EQ(Now(), expected) << EnumName(test.scope);
        EXPECT_EQ(Here().GetBalance(ZTResourceTypes::Cash), cash) << EnumName(test.scope);
        EXPECT_TRUE(Dudez().IsHired()) << EnumName(test.scope);
    }
    // A downgrade stops at unclaimed.
    ChristmasSabotage::Apply({PrestigeScope::Inventions, Kettle(), 30});
    // Unclaimed is level -1, so lowering by 30 ends there and not at a deeper negative level.
    EXPECT_EQ(Upgrade("kettle")->GetLevel(Here().LocationAsset), -1);
}

TEST_F(ChristmasSabotageTest, TasksCountTheirOwnProgress) {
    Prepare();
    Here().ChangeResource(ZTResourceTypes::ChristmasSantaGifts, 70);
    using enum ChristmasTaskType;
    // The tasks count from different bases: a muscle at level 5 has had 4 upgrades, the kettle at
    // level 4 counts as 5, and the turbine's rank of 6 counts as it is.
    const std::pair<ChristmasTaskType, double> cases[] = {
        {LifetimeToysProduction, 70}, {TotalLights, _freshConsumers + 3.0},
        {MusclesUpgrade, 4},          {DudezLevel, 4},
        {InventionLevel, 5},          {TurbineUpgrades, 6}};
    for (auto [task, amount] : cases)
        EXPECT_EQ(ChristmasSabotage::CurrentAmount(task, Kettle()), amount) << EnumName(task);
    // Without an invention to look up, the progress is 0.
    EXPECT_EQ(ChristmasSabotage::CurrentAmount(InventionLevel, nullptr), 0);
}

TEST_F(ChristmasSabotageTest, TheRowPaysResetsAndGrantsOnlyOnceItsTaskIsDone) {
    Ref<GameObject> menu = InstantiateText(R"(<use template="core/Menu"><add.UIMenu MenuType="ChristmasSabotageMenu"/>
        <use template="world/christmas/SabotageRow" scope="Turbines" task="TurbineUpgrades" requirement="10" cost="5"
             reward="7"/></use>)");
    auto row = menu->GetComponentInChildren<ChristmasSabotageListItem>();
    auto button = menu->Find("Do")->GetComponent<Button>();
    menu->GetComponent<UIMenu>()->OpenMenu();
    Turbine().Rank.Set(9);
    // This covers the cost of 5 exactly, so at rank 9 the unfinished task is what holds the row
    // back, not a lack of currency.
    Here().ChangeResource(ZTResourceTypes::ChristmasGrinchCurrency, 5);
    RunFrames(2);
    EXPECT_EQ(menu->Find("Progress/Label")->GetComponent<Label>()->Text(), "9/11");
    EXPECT_FALSE(button->IsInteractable());
    // Answering directly goes past the disabled button, so the row itself has to check the task
    // before it resets or charges anything.
    row->OnResponse(MessagePromptResponse::Yes);
    EXPECT_EQ(Turbine().Rank.Value(), 9);
    EXPECT_EQ(Here().GetBalance(ZTResourceTypes::ChristmasGrinchCurrency), 5);

    Turbine().Rank.Set(10);
    RunFrames(2);
    EXPECT_EQ(menu->Find("Progress/Label")->GetComponent<Label>()->Text(), "10/11");
    auto fill = menu->Find("Progress/Fill")->GetComponent<FilledGraphic>();
    EXPECT_EQ(fill->GetColor(), Game().UISettings->SliderCompleteColor);
    EXPECT_TRUE(button->IsInteractable());
    row->OnResponse(MessagePromptResponse::No);
    EXPECT_EQ(Turbine().Rank.Value(), 10);

    // One accepted answer does everything together: the rank falls from 10 to 0, the 5 currency
    // are spent and the 7 points arrive.
    row->OnResponse(MessagePromptResponse::Yes);
    EXPECT_EQ(Turbine().Rank.Value(), 0);
    EXPECT_EQ(Here().GetBalance(ZTResourceTypes::ChristmasGrinchCurrency), 0);
    EXPECT_EQ(Here().GetBalance(ZTResourceTypes::ChristmasGrinchPoints), 7);
    EXPECT_EQ(Game().HistoricalStats->GetLocationTimesStarted(Here().ID()), 1);
}

// Runs without a fixture, so TextsFor has to manage without a location. The name and the amount
// are passed for each scope, but they show only in the texts of Inventions.
TEST(ChristmasSabotageTextsTest, EachScopeNamesItsTask) {
    const std::pair<PrestigeScope, SabotageTexts> cases[] = {
        {PrestigeScope::Full,
         {"Destroy Everything!", "Required lifetime toys:",
          "Gain lots of evil points<br>but destroys your city,<br>turbines, muscles, scentists and lab.", ""}},
        {PrestigeScope::Inventions, {"Downgrade Kettle", "Minimum Kettle", "Lowers Kettle by 3", "-3"}},
        {PrestigeScope::Turbines,
         {"Reset Turbines Level", "Minimum Turbines Upgrades:", "All turbines will be set to level 1", ""}},
        {PrestigeScope::MusclesLevel,
         {"Reset Muscles Level", "Minimum Muscle Upgrades:", "All Muscles will be set to level 1", ""}},
        {PrestigeScope::ScientistsLevel,
         {"Reset Dudez Level", "Minimum Dudez Level:", "Dudez will be set to level 1", ""}},
        {PrestigeScope::City, {"Reset all zones!", "Minimum lights amount:", "Destroys the city", ""}},
    };
    for (const auto& [scope, expected] : cases) {
        SabotageTexts texts = ChristmasSabotage::TextsFor(scope, "Kettle", 3);
        EXPECT_EQ(texts.Header, expected.Header);
        EXPECT_EQ(texts.Description, expected.Description);
        EXPECT_EQ(texts.Tooltip, expected.Tooltip);
        EXPECT_EQ(texts.DowngradeAmount, expected.DowngradeAmount);
    }
}

} // namespace
} // namespace zt
