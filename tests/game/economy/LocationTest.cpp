/*
 * Checks how a single location handles money, other resources, power and prestige. Tests change
 * the current location through Here(), or through Game(), whose purchases and rewards reach the
 * same balances, and then compare balances, change events or saved state. RecordChanges gathers
 * change events as text and TakeChanges reads them back, so one comparison covers amounts,
 * balances and order. Several tests edit shared configuration objects first, and those edits must
 * come before the calls that depend on them.
 */
#include "game/city/ConsumerManager.h"
#include "game/city/config/ConsumerPrototype.h"
#include "game/core/RewardType.h"
#include "game/economy/LocationSavedProperties.h"
#include "game/economy/ZTResourcesManager.h"
#include "game/inventory/FactoryManager.h"
#include "game/lab/Lab.h"
#include "game/lab/LabManager.h"
#include "game/plant/IFuelManager.h"
#include "game/plant/PowerPlant.h"
#include "game/progression/config/PrestigeResetSettings.h"
#include "game/saves/HistoricalStatsSavedProperties.h"
#include "game/saves/SaveManager.h"
#include "support/EconomyTest.h"

namespace zt {
namespace {

using enum ZTResourceTypes;

class LocationTest : public EconomyTest {
protected:
    void RecordChanges() {
        Game().ResourceChanged.Subscribe(this, [this](const ZTResourceChangedArgs& change) {
            _changes.push_back(Format("{0} {1} {2}", change.ResourceTypes, change.ChangeAmount, change.Amount));
        });
    }
    // Each as "resource change balance".
    std::string TakeChanges() {
        std::string text;
        // The exchange empties _changes while the loop walks the old contents, so the next call
        // returns just what happened since this one. An empty string means that no change was
        // announced.
        for (const std::string& change : std::exchange(_changes, {})) text += (text.empty() ? "" : ", ") + change;
        return text;
    }
    // Hands out the definition itself and not a copy, so a flag set through it changes how the
    // resource behaves afterwards.
    static ZTResource& Definition(ZTResourceTypes type) {
        return *ZTResourcesManager::Instance()->GetZTResourceByType(type);
    }

    std::vector<std::string> _changes;
};

TEST_F(LocationTest, EarningsMoveUnclaimedPrestigeButPurchasesDoNot) {
    Enter(Twin());
    Here().IncreaseMoney(100);
    // A negative increase counts against prestige: 100 - 10 leaves 90 earned, and half of that is
    // the 45 expected below. The purchase of 90 empties the balance without touching the 45.
    Here().IncreaseMoney(-10);
    EXPECT_TRUE(Here().MakePurchase(90));
    EXPECT_FALSE(Here().MakePurchase(0.01));
    EXPECT_EQ(Here().GetCurrentMoney(), 0);
    EXPECT_EQ(Here().UnclaimedPrestigePoints.Value(), 45);
}

TEST_F(LocationTest, ResourcesRoundAccumulateAndReset) {
    Definition(ChristmasSantaGifts).IsWholeNumberCurrency = true;
    RecordChanges();
    // A whole-number currency rounds away from zero: 4.1 becomes 5 and -2.1 becomes -3, which
    // leaves 2. The accumulated counterpart follows the gain but not the loss.
    Here().ChangeResource(ChristmasSantaGifts, 4.1);
    EXPECT_EQ(TakeChanges(), "ChristmasSantaGiftsAccumulated 5 5, ChristmasSantaGifts 5 5");
    Here().ChangeResource(ChristmasSantaGifts, -2.1);
    Here().ChangeResource(Cash, 0);
    EXPECT_EQ(TakeChanges(), "ChristmasSantaGifts -3 2");
    Here().ResetZTResources();
    EXPECT_EQ(TakeChanges(), "ChristmasSantaGifts -2 0, ChristmasSantaGiftsAccumulated -5 0");
    Game().GrantReward(RewardType::Vials, 2.7);
    EXPECT_EQ(Here().ResearchPoints(), 2);
}

TEST_F(LocationTest, GrantedPrestigePointsCanBeSpent) {
    Game().GrantReward(RewardType::PrestigePoints, 100);
    RecordChanges();
    EXPECT_TRUE(Game().AttemptPurchase(RequirementType::Prestige, 30));
    EXPECT_EQ(TakeChanges(), "ClaimedPrestige -30 70");
    // Paying with the resource type announces the change twice although the balance falls once,
    // from 70 to 40. The requirement type above announces it once.
    EXPECT_TRUE(Game().AttemptPurchase(ClaimedPrestige, 30));
    EXPECT_EQ(TakeChanges(), "ClaimedPrestige -30 40, ClaimedPrestige -30 40");
    EXPECT_FALSE(Game().AttemptPurchase(RequirementType::Prestige, 41));
    EXPECT_EQ(TakeChanges(), "");
    EXPECT_TRUE(Contains(ErrorOf([] { Game().LoadPrestigePoints(BigDouble::NaN()); }), "was set to NaN"));
    Game().LoadPrestigePoints(0);
}

TEST_F(LocationTest, ThresholdsRefundsAndPricesThatAreNoNumber) {
    Definition(ChristmasSantaPoints).IsCumulativeOnlyCurrency = true;
    Here().ChangeResource(ChristmasSantaPoints, 60);
    // For a cumulative-only currency the price is a threshold and nothing is taken: 60 covers 50
    // but not 61, and stays 60.
    EXPECT_TRUE(Game().AttemptPurchase(ChristmasSantaPoints, 50));
    EXPECT_FALSE(Game().AttemptPurchase(ChristmasSantaPoints, 61));
    EXPECT_EQ(Here().GetZTResource(ChristmasSantaPoints), 60);

    Here().ChangeResource(ViradizudadoEnvriometer, -5);
    // Below zero the comparison is mirrored: a balance of -5 reaches a price of -3 but not one of
    // -6.
    EXPECT_TRUE(Game().IsPurchasePossible(ViradizudadoEnvriometer, -3));
    EXPECT_FALSE(Game().IsPurchasePossible(ViradizudadoEnvriometer, -6));
    EXPECT_TRUE(Game().AttemptPurchase(Cash, -8));
    EXPECT_EQ(Here().GetCurrentMoney(), 8);

    for (ZTResourceTypes type : {Cash, Research, ClaimedPrestige, Nobels, ChristmasSantaPoints, ChristmasSantaGifts}) {
        EXPECT_FALSE(Game().IsPurchasePossible(type, BigDouble::NaN())) << EnumName(type);
        EXPECT_FALSE(Game().AttemptPurchase(type, BigDouble::NaN())) << EnumName(type);
    }
}

TEST_F(LocationTest, AFailingListenerDoesNotSilenceTheNext) {
    // Subscribed ahead of the recorder, so that the recorder is the one to be cut off if the
    // exception escaped the event.
    Game().ResourceChanged.Subscribe(this, [] { throw Error("broken"); });
    RecordChanges();
    Here().ChangeResource(Nobels, 1);
    EXPECT_EQ(TakeChanges(), "Nobels 1 1");
    EXPECT_TRUE(WasLogged("ResourceChanged listener threw: "));
}

TEST_F(LocationTest, TheLaboratoryIsServedBeforeTheCity) {
    using enum PowerConsumerType;
    double city = Here().GetLoadPerTick().GetPowerByType(City).ToDouble();
    ASSERT_GT(city, 0);
    Here().Lab->LabManager->LabPower.Set({30, 30});
    struct Case {
        double total, seconds, lab, city, surplus;
    };
    // The total is the energy for the whole span, and the lab takes its 30 a second first. 20 for
    // one second gives a surplus of -10, because the lab is booked at its full 30. A span of 0
    // seconds is split as if it were one second. Over ten seconds the lab gets 300, the city ten
    // times its load, and the 7 left over is surplus.
    for (Case test : {Case{20, 1, 30, 0, -10}, Case{30 + city / 2, 0, 30, city / 2, 0},
                      Case{10 * (30 + city) + 7, 10, 300, 10 * city, 7}}) {
        PowerBreakdown split = Here().GetAvailablePowerBreakdown(test.total, test.seconds);
        EXPECT_DOUBLE_EQ(split.GetPowerByType(Lab).ToDouble(), test.lab);
        EXPECT_DOUBLE_EQ(split.GetPowerByType(City).ToDouble(), test.city);
        EXPECT_DOUBLE_EQ(split.GetPowerByType(Surplus).ToDouble(), test.surplus);
        // Cash comes from the city's share alone, at 0.005 per unit of power, so the first case
        // earns nothing.
        EXPECT_NEAR(Here().GetEarningsPerPower(test.total, false, test.seconds).GetResourceEarnings(Cash).ToDouble(),
                    0.005 * test.city, 1e-5);
    }
    EXPECT_EQ(Here().RuntimeLoad().Total(), 30 + city);
    EXPECT_EQ(Here().GetPowerRatio(Factory, false), 1);
    EXPECT_EQ(Here().GetEarningsPerPower(BigDouble::NaN(), true, 1).GetResourceEarnings(Cash), 0);
}

TEST_F(LocationTest, TheFactoryComesBetweenAndProducesOnlyOverAnAbsence) {
    using enum PowerConsumerType;
    Enter(Assets::Get<LocationAsset>("test-works"));
    Here().GetSaveable<FactoryManager>()->GetOrCreateSpawnerSavedPropertiesByResourceType(MachniopolisGreenProduct);
    Ref<Invention> press = Upgrade("press");
    EXPECT_EQ(Here().ExtraPowerNeededForInventionUpgrade(press), 50);
    Registry().ClaimUpgrade(press, Here().LocationAsset, 2);
    EXPECT_EQ(Here().ExtraPowerNeededForInventionUpgrade(press), 100);

    Here().Lab->LabManager->LabPower.Set({30, 30});
    // 131 is the lab's 30, the factory's 100 and 1 more. The city gets just that 1, which puts the
    // factory second and the city last.
    PowerBreakdown split = Here().GetAvailablePowerBreakdown(131, 1);
    EXPECT_EQ(
        Format("{0} {1} {2}", split.GetPowerByType(Lab), split.GetPowerByType(Factory), split.GetPowerByType(City)),
        "30 100 1");
    // Both calls supply 131 a second, enough for the factory, so the length of the span decides:
    // one second yields no product, ten seconds do.
    EXPECT_FALSE(Here().GetEarningsPerPower(131, false, 1).EarnedResources->contains(MachniopolisGreenProduct));
    EarningsWrapper absence = Here().GetEarningsPerPower(1310, false, 10);
    EXPECT_TRUE(absence.EarnedResources->contains(MachniopolisGreenProduct));
    EXPECT_EQ(absence.EarnedResources->Keys().back(), Cash);

    EXPECT_EQ(Here().GetSavedProperties()->LocationsSaveablesByType.Keys().at(0),
              "Assets.Scripts.Lab.FactoryManager, Zentara, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
}

TEST_F(LocationTest, ConsumersEarnTheirResourceByHowWellTheyArePowered) {
    Ref<ConsumerPrototype> house = Town()->ConsumerZonesSettings[0].StartingAvailablePrototypes[0];
    house->Boosts = {{.BoostedResourceTarget = ChristmasSantaPoints, .BaseFloatAmount = 4}};
    Here().PowerPlant->ConsumerManager->AddConsumer(house);
    BigDouble load = Here().GetLoadPerTick().Total();
    // Supply beyond the load earns no more, so nine times the load still gives 4 for one second.
    // Five loads spread over ten seconds is half supply: 4 x 10 x 0.5 = 20.
    EXPECT_EQ(Here().GetEarningsPerPower(load * 9, false, 1).GetResourceEarnings(ChristmasSantaPoints), 4);
    EXPECT_EQ(Here().GetEarningsPerPower(load * 5, false, 10).GetResourceEarnings(ChristmasSantaPoints), 20);
}

TEST_F(LocationTest, AProductNeedsSparePowerForItsNextLevel) {
    Ref<Invention> kettle = Upgrade("kettle");
    Here().PowerPlant->ConsumerManager->AddConsumer(Town()->ConsumerZonesSettings[0].StartingAvailablePrototypes[0]);
    // Before the first claim the check is against level 1.
    double perLevel = Here().ExtraPowerNeededForInventionUpgrade(kettle).ToDouble() / 2;
    ASSERT_GT(perLevel, 0);
    EXPECT_FALSE(Here().IsInventionPowerRequirementsMet(kettle));
    EXPECT_TRUE(Here().IsInventionPowerRequirementsMet(Upgrade("gadget")));

    BigDouble before = Here().GetLoadPerTick().Total();
    Registry().ClaimUpgrade(kettle, Town());
    EXPECT_GT(Here().RuntimeLoad().Total(), before);
    EXPECT_NEAR(Here().ExtraPowerNeededForInventionUpgrade(kettle).ToDouble(), perLevel, 1e-2);
    // The load is read again because the claim has raised it. The supply then covers that load,
    // one more level and a margin of 1, well above the 0.01 tolerance.
    Here().CurrentPower = {{PowerConsumerType::City, Here().RuntimeLoad().Total() + perLevel + 1}};
    EXPECT_TRUE(Here().IsInventionPowerRequirementsMet(kettle));
}

TEST_F(LocationTest, PrestigeResetsInOrderAndSaves) {
    Registry().ClaimUpgrade(Upgrade("gadget"), Town());
    Enter(Twin());
    // A save still running from earlier steps would let the last listener note "saved" for the
    // wrong reason, so it has to finish first.
    ASSERT_TRUE(RunUntil([] { return !SaveManager::Instance()->IsPreviousSaveRunning(); }));
    Game().LoadPrestigePoints(3.7);
    Here().IncreaseMoney(21.2);
    Here().IncreaseResearchPoints(9);
    Registry().ClaimUpgrade(Upgrade("gadget"), Twin());

    // The set keeps the first appearance of a name, so an event that fires several times during
    // the reset does not disturb the sequence.
    OrderedSet<std::string> steps;
    auto note = [&](const EventBase& event, std::string name) {
        event.SubscribePlain(this, [&steps, name] { steps.insert(name); });
    };
    note(Game().ClaimedPrestigePoints.Changed, "points");
    note(Here().MoneyChanged, "money");
    note(Registry().ResetCompleted, "inventions");
    note(Here().PowerPlant->ConsumerManager->ConsumersChanged, "city");
    Location::PrestigeCompleted.Subscribe(
        this, [&] { steps.insert(SaveManager::Instance()->IsPreviousSaveRunning() ? "saved" : "not saved"); });
    Here().Prestige(true);

    std::string order;
    for (const std::string& step : steps) order += step + ";";
    EXPECT_EQ(order, "points;money;inventions;city;saved;");
    EXPECT_EQ(Game().ClaimedPrestigePoints.Value(), 19);
    Restart();
    EXPECT_EQ(Game().GetClaimedAndUnclaimedPrestigePoints(), 19);
    EXPECT_EQ(Here().GetCurrentMoney() + Here().ResearchPoints(), 0);
    EXPECT_FALSE(Upgrade("gadget")->IsClaimed(Twin()));
    EXPECT_TRUE(Upgrade("gadget")->IsClaimed(Town()));
}

TEST_F(LocationTest, AnEventPrestigePaysNothingAndBeginsANewWindow) {
    Enter(Festival());
    Here().IncreaseMoney(100);
    // Uses up one day of the two-day window, so the full two days seen below must come from the
    // prestige starting it again.
    SkipDays(1);
    Here().Prestige(false);
    EXPECT_EQ(Game().ClaimedPrestigePoints.Value(), 0);
    EXPECT_EQ(Game().HistoricalStats->PrestigeHistory.back().Amount, 50);
    EXPECT_EQ(Locations().GetEventLocationData(Festival()).PlayTimeLeft, TimeSpan::FromDays(2));
    EXPECT_EQ(Here().PowerPlant->FuelManager->GetFuel(), 4);
}

TEST_F(LocationTest, ReversePrestigeGrowsDearerWithEachReset) {
    Enter(Twin());
    EXPECT_EQ(ErrorOf([] { Here().GetReversePrestigeCost(); }),
              "Attempt to reverse prestige in a non-reverse prestige location70");
    PrestigeResetSettings& settings = *Twin()->PrestigeSettings;
    settings.PrestigeType = PrestigeType::Reverse;
    settings.BaseReversePrestigeCost = 100;
    settings.BaseReversePrestigeExponentFactor = 0.5;
    Here().IncreaseMoney(100);
    for (int reset = 0; reset < 3; ++reset) Here().Prestige(false);
    Game().HistoricalStats->LogOneTimeBoost(TWIN_ID, {.BoostAttribute = BoostAttribute::ReduceLocationResetCost});

    EXPECT_EQ(Game().ClaimedPrestigePoints.Value(), 0);
    // The cost is 100 x 1.5^n, where n is the resets less the reductions: 3 - 1 = 2 gives 225. The
    // arguments add to either side: one more reset makes n 3 and the cost 337.5, while five more
    // reductions would take n below zero, where it stops at 0 and the cost at 100.
    EXPECT_EQ(Here().GetReversePrestigeCost(), 225);
    EXPECT_EQ(Here().GetReversePrestigeCost(1, 0), 337.5);
    EXPECT_EQ(Here().GetReversePrestigeCost(0, 5), 100);
}

} // namespace
} // namespace zt
