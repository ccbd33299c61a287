/*
 * Chooses the next building, prices it, checks whether the city can carry it, and turns a paid
 * claim into a standing building. SetNextConsumerData stores the offer in NextConsumerData,
 * SetConstructionPossibleData weighs that offer against money and spare power, and
 * AttemptClaimConsumer acts on both and then prepares the following offer. Offer and construction
 * both take their zone from GetZoneOfNextConsumer, so they agree as long as nothing is built in
 * between. CreateBuilding only places a building and registers it with the city and its zone; its
 * callers decide what else happens, such as bonuses and events.
 */
#include "game/city/Building.h"
#include "game/city/BuildingZone.h"
#include "game/city/ConsumerAssetsManager.h"
#include "game/city/ConsumerManager.h"
#include "game/city/TownMap.h"
#include "game/city/config/ConsumerPrototype.h"
#include "game/core/Analytics.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/ZTResourcesManager.h"
#include "game/hud/ResourceCollectorManager.h"

namespace zt {
namespace {

BigDouble CostAfter(int alreadyBuilt, const ConsumerCostSettings& settings) {
    if (settings.FirstFree && alreadyBuilt == 0) return 0;
    BigDouble cost = settings.BaseCost * BigDouble::Pow(settings.CostPower, alreadyBuilt);
    bool isWhole = ZTResourcesManager::Instance()->GetZTResourceByType(settings.ResourceType)->IsWholeNumberCurrency;
    return isWhole ? BigDouble::Floor(cost) : cost;
}

} // namespace

void ConsumerManager::SetNextConsumerData(const BuildingZone*, ConsumerPrototype* preselectedPrototype) {
    NextConsumerData = GetNextConsumerData(preselectedPrototype);
    // A copy, since a listener may choose another consumer.
    NextConsumerChanged.Raise(NextConsumer(NextConsumerData));
}

// Changes nothing in the manager, so it can also preview another choice. Returns null when no zone
// has room or the zone offers no prototype, and users of NextConsumerData must test for that.
NextConsumer ConsumerManager::GetNextConsumerData(ConsumerPrototype* preselected) const {
    Ref<BuildingZone> zone = GetZoneOfNextConsumer();
    Ref<ConsumerPrototype> prototype = zone ? ChoosePrototype(*zone, preselected) : Ref<ConsumerPrototype>();
    if (!prototype) return nullptr;

    auto next = std::make_shared<ConsumerConstructionData>();
    next->ConsumerPrototype = prototype;
    next->Load = GetConsumerLoad(prototype, zone->Level.Value());
    // The offer includes the appliances the new household would bring. Where appliances count once
    // for the town, one more house adds none.
    if (!HasTownWideAppliances()) next->Load += GetAppliancesEffectiveLoadForZone(zone, true);
    // Only the first cost setting is used. Without one, type and cost keep the values a new
    // ConsumerConstructionData starts with.
    if (!prototype->CostSettings.empty()) {
        next->CostType = prototype->CostSettings[0].ResourceType;
        // The count is taken within this zone, so the price series starts over in the next zone.
        next->Cost = CostAfter(zone->GetNumberOfConsumersByPrototype(prototype), prototype->CostSettings[0]);
    }
    next->Boosts = prototype->Boosts;
    next->OneTimeBoosts = prototype->OneTimeBoosts;
    next->ZoneId = zone->Id;
    next->ConsumerIndexInZone = zone->GetPlotOccupancy().Occupants;
    next->ZoneCapacity = zone->GetMaximumCapacity();
    return next;
}

Ref<BuildingZone> ConsumerManager::GetZoneOfNextConsumer() const {
    return IsDynamicConsumerLayout() ? TownMap->GetDynamicBuildingZoneToFill() : GetNextBuildingContainer().Zone;
}

// A prototype fixed by the slot beats the player's choice. The candidate counts only if this zone
// offers it, so a choice carried over from an earlier zone falls back to the first one available.
Ref<ConsumerPrototype> ConsumerManager::ChoosePrototype(const BuildingZone& zone, ConsumerPrototype* candidate) const {
    if (!IsDynamicConsumerLayout()) {
        EmptySlot slot = zone.GetNextEmptyStaticContainer();
        if (slot && slot.Container->OverridingPrototype) return slot.Container->OverridingPrototype;
    }
    const std::vector<Ref<ConsumerPrototype>>& available = zone.GetAvailablePrototypes();
    if (candidate && Contains(available, candidate)) return candidate;
    return available.empty() ? Ref<ConsumerPrototype>() : available[0];
}

void ConsumerManager::SetConstructionPossibleData() {
    zt::ConstructionPossibleData data;
    data.TotalPower = _location->CurrentPower.Total();
    data.ExcessPower = data.TotalPower - _location->RuntimeLoad().Total();
    // NaN stays in place when there is no offer to measure against. It compares false with every
    // number, so readers have to test for it explicitly.
    data.PowerRatio = std::numeric_limits<float>::quiet_NaN();
    if (IsBuildingSlotAvailable()) {
        if (const NextConsumer& next = NextConsumerData) {
            // Money and spare power must both suffice, and power that matches exactly is enough.
            // With 100 produced and 70 drawn, 30 is spare: a load of 30 passes, while a load of 40
            // fails with a ratio of 0.75.
            data.IsConstructionPossible = GameManager::Instance()->IsPurchasePossible(next->CostType, next->Cost) &&
                                          data.ExcessPower >= next->Load;
            data.PowerRatio = (data.ExcessPower / next->Load).ToFloat();
        }
    } else if (Ref<BuildingZone> locked = TownMap->GetNextLockedZone()) {
        data.ZoneConstructionLimits = ZoneConstructionLimits::NextZoneLocked;
        data.NextZoneID = locked->Id;
    } else {
        // No slot is free and no zone is locked, so only zone upgrades can be left. A NaN price is
        // the sign that none is.
        data.ZoneConstructionLimits = TownMap->GetNextUpgradZonePrice().Price.IsNaN()
                                          ? ZoneConstructionLimits::AllZonesUnlockedAndUpgraded
                                          : ZoneConstructionLimits::NextZoneUnlockedButUpgradedable;
    }
    ConstructionPossibleData = data;
}

bool ConsumerManager::AttemptClaimConsumer() {
    // The frame's check is stale after a first click in the same frame.
    SetConstructionPossibleData();
    if (!ConstructionPossibleData.IsConstructionPossible) return false;
    // Holds on to the offer being claimed, because NextConsumerData is replaced below and may also
    // be replaced by listeners while the building is added.
    NextConsumer next = NextConsumerData;
    // Payment comes before construction, so a refused purchase leaves the city as it was.
    if (!GameManager::Instance()->AttemptPurchase(next->CostType, next->Cost)) return false;
    AddConsumer(next->ConsumerPrototype);
    Analytics::LogEvent("add_consumer", "consumer_type", ToText(next->ConsumerPrototype->ConsumerType));
    // Asks for the same kind again, so the choice lasts while the zone offers it. This has to
    // follow AddConsumer, since zone, index and price depend on the buildings already there.
    SetNextConsumerData(nullptr, next->ConsumerPrototype);
    // The purchase and the new load have changed the answer, so it is renewed for whoever reads it
    // later in this frame.
    SetConstructionPossibleData();
    return true;
}

// Needs a zone with room, because CreateBuilding uses the zone it finds without testing it. The
// steps that give money or raise events come after the building is in the lists.
void ConsumerManager::AddConsumer(ConsumerPrototype* prototype) {
    Ref<Building> building = CreateBuilding(prototype);
    m_consumers.push_back(building);
    OnConsumersChanged({building});
    building->SetSprites();
    building->StartBuildingAnimation();
    // The new building is already in m_consumers and counts towards its own bonus: at 5 per
    // consumer, the third one pays 15.
    _location->IncreaseMoney(GetRewardBonus());
    PayOneTimeBoosts(*prototype, *building);
    if (!prototype->Boosts.empty()) OnRewardBuildingConstructed.Raise(prototype->Boosts);
    // Called for its effect: it renews the stored load and raises ConsumerLoadChanged if the new
    // building altered it.
    GetCityLoad();
    _lastConstructedBuilding = building;
}

// Cash and research are the only targets handled. A prototype with another kind of one-time boost
// needs its own branch here first, or adding it throws.
void ConsumerManager::PayOneTimeBoosts(const ConsumerPrototype& prototype, Building& building) {
    for (const Boost& boost : prototype.OneTimeBoosts) {
        ZTResourceTypes target = boost.BoostedResourceTarget;
        if (target == ZTResourceTypes::Cash) {
            _location->IncreaseMoney(boost.BaseFloatAmount);
        } else if (target == ZTResourceTypes::Research) {
            _location->IncreaseResearchPoints(boost.BaseFloatAmount);
        } else {
            throw Error(ErrorKind::NotImplemented, Format("Unsupported one time boost currency {0}", target));
        }
        ResourceCollectorManager::Instance()->CollectResource(
            &building.GetObject(), ZTResource::ResourceTypeToReward(target), boost.BaseFloatAmount, true);
    }
}

Ref<Building> ConsumerManager::CreateBuilding(ConsumerPrototype* prototype, BuildingZone* givenZone) {
    // A given zone takes the house itself, even if a damaged save left room in an earlier one.
    Ref<BuildingZone> zone = givenZone ? Ref<BuildingZone>(givenZone) : GetZoneOfNextConsumer();
    Ref<Building> building;
    if (IsDynamicConsumerLayout()) {
        building = zone->CreateNewDynamicHouse(_buildingPrefab, prototype);
    } else {
        // ChoosePrototype looked at this same slot for an overriding prototype, so nothing may
        // fill it between that choice and this call.
        EmptySlot slot = zone->GetNextEmptyStaticContainer();
        building = zone->CreateNewFixedHouse(_buildingPrefab, slot.Container, prototype, slot.Layer);
    }
    _cityBuildings.push_back(building);
    // The subscript creates the zone's list along with its first building.
    _buildingsByBuildingZone[zone->Id].push_back(building);
    // In a tower, the former top loses its unfinished staircase.
    if (_cityBuildings.size() > 1) _cityBuildings[_cityBuildings.size() - 2]->SetSprites();
    return building;
}

Ref<Building> ConsumerManager::CreateBuilding(ConsumerType type, BuildingZone* zone) {
    return CreateBuilding(
        ConsumerAssetsManager::Instance()->GetConsumerPrototypeByLocationAndConsumerType(_location->ID(), type), zone);
}

Ref<Building> ConsumerManager::CreateBuilding(const std::string& prototypeUID, BuildingZone* zone) {
    Ref<ConsumerPrototype> prototype = ConsumerAssetsManager::Instance()->GetConsumerProrotypeByUID(prototypeUID);
    if (!prototype) {
        Log::Warning(
            Format("Unknown consumer {0} in {1}: the zone's first kind stands in", prototypeUID, zone->GetName()));
        // Replacing the unknown kind instead of skipping it keeps the number of buildings in the
        // zone, on which the next slot depends.
        prototype = At(zone->GetAvailablePrototypes(), 0);
    }
    return CreateBuilding(prototype, zone);
}

// Without a mayor's house, a normal first house is added with its bonus and one-time boosts. The
// mayor's house is only registered and pays nothing.
void ConsumerManager::SetMayorOrFirstHouse() {
    if (!m_MayorHouse) {
        AddConsumer(ChoosePrototype(*TownMap->GetZoneByIndex(0), nullptr));
        return;
    }
    m_consumers.push_back(m_MayorHouse);
    OnConsumersChanged({m_MayorHouse});
    _cityBuildings.push_back(m_MayorHouse);
    m_MayorHouse->SetSprites();
}

bool ConsumerManager::IsBuildingSlotAvailable() const { return static_cast<bool>(GetZoneOfNextConsumer()); }

EmptySlot ConsumerManager::GetNextBuildingContainer() const { return TownMap->GetNextEmptyStaticContainer(); }

ZTCost ConsumerManager::GetNextNeighborhoodCost() const {
    Ref<BuildingZone> locked = TownMap->GetNextLockedZone();
    return locked ? locked->GetUnlockCost() : ZTCost{0, RequirementType::Coin};
}

float ConsumerManager::GetRewardBonus() const {
    return m_bonusRewardPerConsumer * static_cast<float>(m_consumers.size());
}

} // namespace zt
