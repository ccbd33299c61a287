/*
 * Offers the ways a town can grow: another consumer, the next locked zone, or a higher level for a
 * zone that is full. Consumers and zone levels also carry the load they need, which lets
 * ChooseWish hold them back until the plant has that much to spare.
 */
#include "game/city/BuildingZone.h"
#include "game/city/ConsumerManager.h"
#include "game/city/TownMap.h"
#include "game/city/config/ConsumerPrototype.h"
#include "game/core/GameFeatures.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/plant/PowerPlant.h"
#include "player/Wish.h"

namespace zt {
namespace {

// Kinds other than commercial and industrial need no upgrade.
bool CanBeChosen(ConsumerType type) {
    if (type == ConsumerType::Commercial) return Has(PlantUpgrades::CommercialConsumers);
    return type != ConsumerType::Industrial || Has(PlantUpgrades::IndustrialConsumers);
}

// Every kind is wished for, and their rising prices make a mixed town.
void AddBuildingWishes(Wishes& wishes, Ref<ConsumerManager> city) {
    // Asked without a kind, the city names its own next consumer. That one sets the zone whose
    // kinds are offered, is itself exempt from CanBeChosen, and gives the load that the weights
    // are measured against.
    NextConsumer first = city->GetNextConsumerData(nullptr);
    if (!first) return;
    for (Ref<ConsumerPrototype> kind : city->TownMap->GetZoneByIndex(first->ZoneId)->GetAvailablePrototypes()) {
        if (kind != first->ConsumerPrototype && !CanBeChosen(kind->ConsumerType)) continue;
        NextConsumer next = city->GetNextConsumerData(kind);
        auto build = [=] {
            // The kind must be set first, because the claim takes no argument to say what to
            // build.
            city->SetNextConsumerData(nullptr, kind);
            city->AttemptClaimConsumer();
        };
        // Heavier consumers feel cheaper, within limits. If the first has a load of 10, one of 20
        // weighs 0.5, one of 50 gives 0.2 and is raised to 0.4, and one of 5 gives 2 and is cut to
        // 1. The floor of 1 under the divisor prevents division by zero.
        wishes.push_back({.Name = Local(Format("first {0}", next->ConsumerPrototype->ConsumerType)),
                          .Cost = {next->Cost, next->CostType},
                          .Buy = build,
                          .Weight = Clamp(first->Load / std::max(1.f, next->Load), 0.4f, 1.f),
                          .Load = next->Load});
    }
}

void AddUnlockWish(Wishes& wishes, const ConsumerManager& city) {
    Ref<BuildingZone> zone = city.TownMap->GetNextLockedZone();
    if (!zone) return;
    bool isByRate = zone->GetUnlockRate().has_value();
    // A zone with an unlock rate is offered, at no cost, once its unlock is possible. One with a
    // price is offered only when no building slot is left.
    if (isByRate ? !zone->IsUnlockPossible() : city.IsBuildingSlotAvailable()) return;
    wishes.push_back({.Name = Local(Format("zone {0}", zone->Id + 1)),
                      .Cost = isByRate ? ResourceCost{0, ZTResourceTypes::Cash} : InResource(zone->GetUnlockCost()),
                      .Buy = [=] { zone->AttemptUnlock(); }});
}

void AddUpgradeWish(Wishes& wishes, Ref<BuildingZone> zone) {
    if (!zone->IsUnlocked.Value()) return;
    ZoneUpgradePossibleResult upgrade = zone->GetIsUpgradeableResult();
    if (!upgrade.IsFull || !upgrade.MissingUpgrades.empty()) return;
    wishes.push_back({.Name = Local(Format("zone {0} level {1}", zone->Id + 1, zone->GetNextLevel() + 1)),
                      .Cost = InResource(zone->GetNextLevelCost()),
                      .Buy = [=] { zone->OnUpgradeClick(); },
                      .Load = upgrade.RequiredPower});
}

} // namespace

void AddTownWishes(Wishes& wishes) {
    if (!Features().IsAddNewConsumersUnlocked.Value()) return;
    Ref<ConsumerManager> city = Here().PowerPlant->ConsumerManager;
    AddBuildingWishes(wishes, city);
    AddUnlockWish(wishes, *city);
    for (int id = 0; id < city->TownMap->ZoneCount(); ++id) AddUpgradeWish(wishes, city->TownMap->GetZoneByIndex(id));
}

} // namespace zt
