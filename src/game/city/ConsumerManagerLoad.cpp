/*
 * Works out how much power the buildings and their appliances draw, and how much the buildings
 * produce. The city total comes from the town map; GetCityLoad keeps the last one only to notice a
 * change and report it. The other methods compute single shares from prototypes, claimed products
 * and scientist bonuses, and store nothing.
 */
#include "game/city/BuildingZone.h"
#include "game/city/ConsumerManager.h"
#include "game/city/TownMap.h"
#include "game/city/config/ConsumerPrototype.h"
#include "game/economy/Invention.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/config/LocationAsset.h"
#include "game/lab/Scientist.h"
#include "game/lab/ScientistManager.h"
#include "game/lab/config/ScientistPrototype.h"

namespace zt {

BigDouble ConsumerManager::GetCityLoad() {
    // The new total is stored before the event, so a listener that calls GetCityLoad again finds
    // no difference and does not set off a second event.
    BigDouble previous = std::exchange(_cityLoad, TownMap->GetCityLoad());
    if (previous != _cityLoad) ConsumerLoadChanged.Raise({previous, _cityLoad});
    return _cityLoad;
}

// Levels count from 0, hence the added 1. A base load of 10 at level 2 gives 30, and a residential
// building with a products demand of 0.5 draws 45. That demand is as fresh as the last
// SetConsumerRewards.
float ConsumerManager::GetConsumerLoad(const ConsumerPrototype* prototype, int level) const {
    float factor = prototype->ConsumerType == ConsumerType::Residential ? 1 + _productsPowerDemand : 1;
    return prototype->BaseLoad * static_cast<float>(level + 1) * factor;
}

float ConsumerManager::GetAppliancesEffectiveLoadForZone(const BuildingZone* zone, bool forNextConsumer) const {
    auto capacity = static_cast<float>(zone->GetMaximumCapacity());
    auto households = static_cast<float>(forNextConsumer ? 1 : zone->GetCurrentZoneHouseholds());
    float sum = 0;
    for (const Ref<Invention>& appliance : GetAppliances()) {
        float load = appliance->GetApplianceBaseLoad() * appliance->GetApplianceDistribution(_location->LocationAsset);
        bool isPerHouse = appliance->GetApplianceLoadDistributionType() == ApplianceLoadDistributionType::House;
        // A per-house appliance counts once per household, any other is spread over the zone's
        // capacity. For the next consumer in a zone of 4, a house load of 2 and a zone load of 8
        // give 2 + 2 = 4.
        sum += isPerHouse ? load * households : load / capacity;
    }
    return sum * GetProductsUsageFactor();
}

float ConsumerManager::GetAppliancesEffectiveLoad() const {
    float sum = 0;
    for (const Ref<Invention>& appliance : GetAppliances())
        sum += appliance->GetApplianceBaseLoad() * appliance->GetApplianceDistribution(_location->LocationAsset);
    return sum * GetProductsUsageFactor();
}

bool ConsumerManager::HasTownWideAppliances() const { return _location->ID() == CHRISTMAS_LOCATION_ID; }

float ConsumerManager::GetInventionExpectedLoadForTown(const Invention* invention, int productLevel) const {
    ApplianceLoadDistributionType type = invention->GetApplianceLoadDistributionType();
    if (type != ApplianceLoadDistributionType::Zone && type != ApplianceLoadDistributionType::House) {
        throw Error(ErrorKind::InvalidOperation,
                    Format("Appliance Distribution type if of unsupported type {0}", type));
    }
    float load =
        invention->GetApplianceBaseLoad() * invention->GetApplianceDistribution(_location->LocationAsset, productLevel);
    // A house load of 2 in a town of 30 households gives 60; a zone load is returned as it is.
    return type == ApplianceLoadDistributionType::House ? load * static_cast<float>(GetHouseHolds()) : load;
}

BigDouble ConsumerManager::GetCityPowerProduction() const {
    // The boost is applied to 0 because the city has no production of its own before its buildings
    // add some.
    return GetConsumerBoostByAttribute(BoostAttribute::PassiveBasePower).ApplyBoost(0);
}

std::vector<Ref<Invention>> ConsumerManager::GetAppliances() const {
    return InventionsManager::Instance()->GetClaimedProducts(_location->LocationAsset);
}

float ConsumerManager::GetProductsUsageFactor() const {
    // The floor of 1 means scientists can only raise usage: a reward of 0 leaves loads unchanged,
    // 1.25 adds a quarter.
    return std::max(
        1.f, ScientistManager::Instance()->GetScientistsReward(ScientistBonus::IncreasedProductsUsage, _location));
}

void ConsumerManager::OnScientistChanged(const Scientist* scientist) {
    // Other bonuses do not enter the appliance load, so only this one calls for a new total.
    if (Contains(scientist->Prototype()->ScientistBonuses, ScientistBonus::IncreasedProductsUsage)) GetCityLoad();
}

} // namespace zt
