/*
 * Turns what the lab offers at the active location into wishes, each with a price, a weight and an
 * action to run later. AddLabWishes takes the scientists first, then goes through the listed
 * inventions and sets aside the products that cost cash, of which a single one is passed on once
 * all have been seen. Fortifications are wished for invention by invention, except for products at
 * events, which are handled together at the end. The actions capture by copy, as they run after
 * these functions have returned.
 */
#include "game/core/GameFeatures.h"
#include "game/economy/Invention.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/economy/config/LocationAsset.h"
#include "game/lab/Lab.h"
#include "game/lab/LabManager.h"
#include "game/lab/Scientist.h"
#include "game/lab/ScientistManager.h"
#include "game/lab/config/ScientistPrototype.h"
#include "player/Staff.h"
#include "player/Wish.h"

namespace zt {
namespace {

bool IsLearned(const AbilityPrototype* ability) {
    return InventionsManager::Instance()->GetGlobalUpgradeByAbilityPrototype(ability)->IsClaimed();
}

bool IsOnOffer(const ScientistPrototype& prototype) {
    // A scientist tied to another location is not on offer here. Where there is a related ability,
    // learning it decides alone and StartsHireable is ignored.
    if (prototype.ExclusiveLocation && prototype.ExclusiveLocation != Here().LocationAsset) return false;
    return prototype.RelatedAbility ? IsLearned(prototype.RelatedAbility) : prototype.StartsHireable;
}

bool IsLabAtItsLimit() {
    // Being at the limit shifts two weights: training a scientist goes from 2 to 6 and
    // ResearchPowerExtension from 4 to 0.3, so extending the power comes to the fore while
    // training steps back.
    const LabPowerData& power = Here().Lab->LabManager->LabPower.Value();
    return power.PowerUsage >= power.MaxPower;
}

void AddScientistWish(Wishes& wishes, Ref<Scientist> scientist) {
    const ScientistPrototype& prototype = *scientist->Prototype();
    if (!scientist->IsHired()) {
        if (!IsOnOffer(prototype) || !Staff::HasRoomFor(*scientist)) return;
        ResourceCost cost = InResource({prototype.HireCost, prototype.CostType});
        // Hires only once the payment has gone through; the staff are arranged in either case.
        auto hire = [=] {
            if (Pay(cost)) ScientistManager::Instance()->HireScientist(scientist, &Here());
            Staff::Arrange();
        };
        bool isFirst = ScientistManager::Instance()->GetActiveScientists(Here().ID()).empty();
        wishes.push_back(
            {.Name = "scientist " + prototype.AssetId(), .Cost = cost, .Buy = hire, .Weight = isFirst ? 0.2 : 1});
        return;
    }
    ZTCost cost = scientist->GetUpgradeCost();
    // Below LevelsPerTier only UpgradeableScientists is needed, and from there on ScientistsTier3
    // as well. If a tier had 10 levels, level 9 could still train to 10, while level 10 would need
    // the second upgrade.
    bool isInFirstTier = scientist->Level() < ScientistManager::Instance()->LevelsPerTier();
    bool canTrain = Has(PlantUpgrades::UpgradeableScientists) && (isInFirstTier || Has(PlantUpgrades::ScientistsTier3));
    if (!canTrain || !scientist->IsInLocation(Here().ID()) || cost.Amount.IsNaN()) return;
    wishes.push_back({.Name = "scientist trained",
                      .Cost = InResource(cost),
                      .Buy = [=] { ScientistManager::Instance()->UpgradeScientist(scientist); },
                      .Weight = IsLabAtItsLimit() ? 6. : 2.,
                      .Raises = "scientist " + prototype.AssetId(),
                      .Level = scientist->Level() + 1});
}

bool IsListed(const Invention& invention) {
    const InventionSettingsByLocation* settings = invention.GetInventionSettingsByLocation(Here().LocationAsset);
    // Without settings for this location an invention is not listed here. Products also wait for
    // ProductsResearch, and whatever has an unlocking ability waits until that is learned.
    if (!settings || settings->LocationSettingsAsset->ExcludeFromInventionsMenu) return false;
    if (invention.GetInventionType() == InventionType::Products && !Has(PlantUpgrades::ProductsResearch)) return false;
    Ref<AbilityPrototype> ability = invention.GetUnlockingAbilityPrototype();
    return !ability || IsLearned(ability);
}

double WeightOf(const Invention& invention) {
    // Lower weights go to what is wanted sooner. Outside research a first claim gets 0.5 and later
    // levels 1; research is ranked by the upgrade it brings, with 2.5 for those not named.
    if (invention.GetInventionType() != InventionType::Research)
        return invention.IsClaimed(Here().LocationAsset) ? 1 : 0.5;
    switch (invention.GetPlantUpgrade()) {
    case PlantUpgrades::ProductsResearch:
    case PlantUpgrades::CrankFloorExtension:
    case PlantUpgrades::Transformers: return 0.4;
    case PlantUpgrades::ResearchPowerExtension: return IsLabAtItsLimit() ? 0.3 : 4;
    case PlantUpgrades::AutoCrankJuiceBuyer:
    case PlantUpgrades::OtherRewards: return 1;
    default: return 2.5;
    }
}

bool IsPaidInCash(const Invention& invention, const ResourceCost& cost) {
    return invention.GetInventionType() == InventionType::Products && cost.ResourceType == ZTResourceTypes::Cash;
}

// Of the products paid in cash, the largest level that is ready and pays back within a few times the soonest, or else
// the cheapest to save for: the smaller appliance's levels one by one would take hundreds of taps a visit.
void AddCashProductWish(Wishes& wishes, const Wishes& products) {
    constexpr double PAYBACK_SLACK = 3;
    const BigDouble spare = Here().CurrentPower.Total() - Here().RuntimeLoad().Total();
    auto isReady = [&](const Wish& wish) { return wish.IsAffordable() && wish.Load <= spare; };
    // Cost per unit of load, with the load taken as at least 1 so that a product without load does
    // not divide by zero.
    auto payback = [](const Wish& wish) { return wish.Cost.Amount / BigDouble::Max(wish.Load, 1); };
    const Wish* soonest = nullptr;
    const Wish* cheapest = nullptr;
    for (const Wish& wish : products) {
        if (isReady(wish) && (!soonest || payback(wish) < payback(*soonest))) soonest = &wish;
        if (!cheapest || wish.Cost.Amount < cheapest->Cost.Amount) cheapest = &wish;
    }
    // Say the ready products cost 100, 1,000 and 7,000 for loads of 50, 200 and 1,000, so they pay
    // back in 2, 5 and 7. The limit is 2 * 3 = 6, which lets the second replace the first and
    // shuts out the third. If none is ready the cheapest stands, whatever its load, and without
    // products nothing is added.
    const Wish* choice = soonest ? soonest : cheapest;
    for (const Wish& wish : products) {
        if (soonest && isReady(wish) && payback(wish) <= payback(*soonest) * PAYBACK_SLACK && wish.Load > choice->Load)
            choice = &wish;
    }
    if (choice) wishes.push_back(*choice);
}

bool CanFortify(const Invention& invention) {
    const LocationAsset* location = Here().LocationAsset;
    return Has(PlantUpgrades::FortifyResearchUpgrades) && !location->Excludes(PlantUpgrades::FortifyResearchUpgrades) &&
           invention.GetInventionType() != InventionType::Factory;
}

void AddFortificationWish(Wishes& wishes, Ref<Invention> invention, double weight) {
    LocationAsset* location = Here().LocationAsset;
    FortificationCostItem next = invention->GetFortificationCost(location);
    // The suffix keeps the count of tiers apart from the invention's own level, which goes by the
    // bare UID.
    wishes.push_back({.Name = "fortification",
                      .Cost = InResource({next.Cost, next.CostType}),
                      .Buy = [=] { invention->AttemptFortify(location); },
                      .Weight = weight,
                      .Raises = Local(invention->UID() + " fortified"),
                      .Level = invention->GetFortifiedTier(location) + 1});
}

// The load of a product at a level, nothing below its first.
double LoadAt(const Invention& product, int level) {
    return level < 0 ? 0
                     : product.GetApplianceBaseLoad() * product.GetApplianceDistribution(Here().LocationAsset, level);
}

// An event's end takes back every level that is not fortified. So there a player saves up for a product's next tier as
// soon as its level is reached, and feels its price for each level of the largest product that it keeps, rather than
// buying the cheapest tiers of the smallest toys first.
void AddEventProductFortifications(Wishes& wishes, const std::vector<Ref<Invention>>& products) {
    const LocationAsset* location = Here().LocationAsset;
    double largestLevel = 0;
    for (const Ref<Invention>& product : products) largestLevel = std::max(largestLevel, LoadAt(*product, 0));
    for (const Ref<Invention>& product : products) {
        FortificationCostItem next = product->GetFortificationCost(location);
        // A negative next level, or one that the product has not reached yet, is passed over.
        if (!CanFortify(*product) || next.Level < 0 || product->GetLevel(location) < next.Level) continue;
        // Only the load gained beyond the fortified level counts. If the largest first level is
        // 800 and a tier lifts the kept load from 100 to 300, the weight is 800 / 200 = 4; a tier
        // that keeps 800 more gets 1. Without a gain there is no wish, which also keeps the
        // divisor above zero.
        double kept = LoadAt(*product, next.Level) - LoadAt(*product, product->GetFortifiedLevel(location));
        if (kept > 0) AddFortificationWish(wishes, product, largestLevel / kept);
    }
}

void AddInventionWishes(Wishes& wishes, Wishes& cashProducts, Ref<Invention> invention) {
    LocationAsset* location = Here().LocationAsset;
    if (!invention->IsMaxLevel(location)) {
        ResourceCost cost = InResource(invention->GetCost(location));
        auto claim = [=] {
            if (Pay(cost)) InventionsManager::Instance()->ClaimUpgrade(invention.Get(), location);
        };
        (IsPaidInCash(*invention, cost) ? cashProducts : wishes)
            .push_back({.Name = Local(invention->UID()),
                        .Cost = cost,
                        .Buy = claim,
                        .Weight = WeightOf(*invention),
                        .Load = Here().ExtraPowerNeededForInventionUpgrade(invention),
                        .Raises = Local(invention->UID()),
                        .Level = invention->GetLevel(location) + 1});
    }
    // Event products get theirs from AddEventProductFortifications and would otherwise be wished
    // for twice. For the rest, the weight is four times that of a claim.
    bool isEventProduct = location->IsEvent && invention->GetInventionType() == InventionType::Products;
    if (!isEventProduct && CanFortify(*invention) && invention->IsFortificationPossible(location))
        AddFortificationWish(wishes, invention, 4 * WeightOf(*invention));
}

} // namespace

void AddLabWishes(Wishes& wishes) {
    if (!Features().IsLabUnlocked.Value()) return;
    for (const auto& [uid, scientist] : ScientistManager::Instance()->ScientistByUID)
        AddScientistWish(wishes, scientist.get());
    if (!Features().IsLabUpgradesUnlocked.Value()) return;
    Wishes cashProducts;
    std::vector<Ref<Invention>> products;
    for (const Ref<IUpgrade>& upgrade : InventionsManager::Instance()->Upgrades) {
        Ref<Invention> invention = upgrade.As<Invention>();
        if (!invention || !IsListed(*invention)) continue;
        AddInventionWishes(wishes, cashProducts, invention);
        // Products at their highest level are kept as well, since they can still have tiers to
        // fortify.
        if (invention->GetInventionType() == InventionType::Products) products.push_back(invention);
    }
    AddCashProductWish(wishes, cashProducts);
    if (Here().LocationAsset->IsEvent) AddEventProductFortifications(wishes, products);
}

} // namespace zt
