/*
 * Runs the city's houses as a whole: it restores and clears them, keeps rewards, load and the next
 * consumer's data up to date, and shows power trouble and celebrations on them. Initialize sets up
 * the town map and events, after which Load may restore a save; the zones call back into
 * LoadConsumers to have their houses rebuilt. Update then passes the power ratio to the buildings
 * each frame. Whatever changes the houses must refresh the rewards before the next consumer's
 * data.
 */
#include "game/city/ConsumerManager.h"

#include "game/city/Building.h"
#include "game/city/BuildingZone.h"
#include "game/city/TownMap.h"
#include "game/city/config/ConsumerPrototype.h"
#include "game/city/config/EmojisConfig.h"
#include "game/core/GameFeatures.h"
#include "game/economy/GameManager.h"
#include "game/economy/Invention.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/config/LocationAsset.h"
#include "game/lab/ScientistManager.h"

namespace zt {
namespace {

constexpr float CELEBRATION_PARTICLE_SECONDS = 2;
constexpr double WAVE_STEP_SECONDS = 0.05;
constexpr double WAVE_HOLD_SECONDS = 3;

} // namespace

void ConsumerManager::Describe(Fields& fields) {
    FIELDS(TownMap, m_MayorHouse, _buildingPrefab, m_emojisConfig, m_bonusRewardPerConsumer, m_minimumConsumers);
}

void ConsumerManager::Initialize(Location* location) {
    _location = location;
    m_savedProperties = std::make_shared<ConsumerManagerSavedProperties>();
    InventionsManager::Instance()->UpgradeClaimed.Subscribe(this, &ConsumerManager::OnUpgradeClaimed);
    BuildingZone::ZoneUpgraded.Subscribe(this, &ConsumerManager::OnZoneUpgraded);
    ScientistManager::Instance()->ScientistChagned.Subscribe(this, &ConsumerManager::OnScientistChanged);
    // The zones must be set up before the sprites, rewards and next consumer below, which ask the
    // town map for the zone to fill.
    TownMap->Initialize(location);
    GetCityLoad();
    for (const Ref<Building>& building : _cityBuildings) building->SetSprites();
    SetConsumerRewards();
    SetNextConsumerData(TownMap->GetZoneToFill(), nullptr);
}

void ConsumerManager::Load(const std::shared_ptr<ConsumerManagerSavedProperties>& savedProperties) {
    // Without a save the city stays as Initialize left it.
    if (!savedProperties) return;
    if (m_MayorHouse) {
        m_MayorHouse->SetSprites();
        // The mayor's house goes in ahead of the saved houses, so it heads the list;
        // OnConsumersChanged counts on that.
        m_consumers.push_back(m_MayorHouse);
        _cityBuildings.push_back(m_MayorHouse);
    }
    TownMap->LoadZones(savedProperties->BuildingZones);
    // Saved houses are appended in order, so the last in the list stands in for the one built most
    // recently.
    _lastConstructedBuilding = m_consumers.empty() ? Ref<Building>() : m_consumers.back();
    // The next consumer's load depends on the rewards.
    SetConsumerRewards();
    SetNextConsumerData(TownMap->GetZoneToFill(), nullptr);
    GetCityLoad();
}

void ConsumerManager::LoadConsumers(BuildingZone* zone, const std::vector<ConsumerSavedProperties>& consumers) {
    for (const ConsumerSavedProperties& consumer : consumers) {
        // Tested before each house, as a save may hold more than the zone now has room for: with 5
        // saved and room for 3, the first 3 are rebuilt and 2 skipped. Other zones are not
        // affected.
        if (zone->IsFull()) {
            Log::Warning(
                Format("{0} is full: the rest of its {1} saved houses are skipped", zone->GetName(), consumers.size()));
            return;
        }
        Ref<Building> building = CreateBuilding(consumer.ProrotypeGUID, zone);
        m_consumers.push_back(building);
        building->SetSprites();
        // Restored houses are put straight into the built state, as they were finished before the
        // save.
        building->SetInBuiltState();
    }
}

std::shared_ptr<ConsumerManagerSavedProperties> ConsumerManager::GetSavedProperties() {
    // The zones are read anew at each call but the object is shared, so whoever holds an earlier
    // result sees it change.
    m_savedProperties->BuildingZones = TownMap->GetBuildingZoneSavedProperties();
    return m_savedProperties;
}

void ConsumerManager::Reset() {
    // The map of houses by zone goes first, so that nothing run while the zones are cleared finds
    // houses through it.
    _buildingsByBuildingZone.clear();
    TownMap->Clear();
    m_consumers.clear();
    _cityBuildings.clear();
    // Raised after the lists are emptied, so listeners see a city without consumers. It also
    // refreshes the rewards that the next consumer's data needs.
    OnConsumersChanged({});
    GetCityLoad();
    SetNextConsumerData(TownMap->GetZoneToFill(), nullptr);
}

void ConsumerManager::Update() {
    // Nothing can be worked out until Initialize has set the location.
    if (!_location) return;
    SetConstructionPossibleData();
    float ratio = _location->GetPowerRatio(false);
    for (const Ref<Building>& building : _cityBuildings) {
        building->SetPowerEffects(ratio);
        // The bubble is opened or closed just when the state changes, not on each frame. Asking
        // for LowPower in particular keeps returning power from closing a bubble shown for another
        // reason.
        bool complains = building->IsEmojiShowing(Emojis::LowPower);
        if (ratio < 1) {
            if (!complains) building->ShowEmoji(Emojis::LowPower, "");
        } else if (complains) {
            building->HideEmoji();
        }
    }
}

const ConsumerManager::Buildings* ConsumerManager::GetBuildingsByZone(const BuildingZone* zone) const {
    // Gives null for a zone without an entry. The pointer leads into the map, so it shouldn't be
    // kept across a Reset.
    return _buildingsByBuildingZone.Find(zone->Id);
}

int ConsumerManager::GetNumberOfConsumersByType(ConsumerType type) const {
    return CountIf(m_consumers, [&](const Ref<Building>& building) { return building->GetConsumerType() == type; });
}

int ConsumerManager::GetHouseHolds() const { return TownMap->GetHouseHolds(); }

bool ConsumerManager::IsLastBuilding(const Building* building) const {
    return IndexOf(m_consumers, building) + 1 == static_cast<int>(_cityBuildings.size());
}

Ref<GameObject> ConsumerManager::GetLastBuildingTransform() const {
    return _lastConstructedBuilding ? &_lastConstructedBuilding->GetObject() : nullptr;
}

bool ConsumerManager::IsDynamicConsumerLayout() const {
    // The tower is the layout without fixed plots; zones use this answer to choose their capacity.
    return _location->LocationAsset->ConsumerPerspectiveType == ConsumerPerspectiveType::Tower;
}

const ConsumerZoneSettings& ConsumerManager::GetScaffoldSprite(int zoneLevel) const {
    return At(_location->LocationAsset->ConsumerZonesSettings, zoneLevel);
}

void ConsumerManager::OnUpgradeClaimed(const UpgradeClaimedEventArgs& claim) {
    auto* invention = dynamic_cast<Invention*>(claim.Upgrade.Get());
    // The cast gives null for upgrades that aren't inventions. Those, and inventions without a
    // load requirement, neither refresh the load nor start a celebration.
    if (!invention || !invention->HasLoadRequirement()) return;
    GetCityLoad();
    StartRoutine(ShowCelebration(invention->GetIcon(), CELEBRATION_PARTICLE_SECONDS));
}

void ConsumerManager::OnZoneUpgraded() {
    // The zone has already raised its level when this runs, so both steps work with the new one.
    SetConsumerRewards();
    GetCityLoad();
}

void ConsumerManager::OnConsumersChanged(Buildings added) {
    SetConsumerRewards();
    // With the mayor's house at the head of the list, a size of 2 means that the first house has
    // just been built.
    if (m_consumers.size() == 2) GameManager::Instance()->GameFeatures->OnFirstHouseBuilt();
    ConsumersChanged.Raise({std::move(added)});
}

Task<> ConsumerManager::ShowCelebration(Sprite sprite, float particleDuration) {
    return RunEmojiWave(sprite, "", particleDuration);
}

Task<> ConsumerManager::ShowEmoji(Sprite sprite, std::string text) { return RunEmojiWave(sprite, std::move(text), 0); }

Task<> ConsumerManager::ShowEmoji(Emojis emoji, std::string text) {
    // An emoji without a picture in the configuration ends at once, with no wave and no waiting.
    if (Sprite sprite = m_emojisConfig->GetSprite(emoji)) co_await ShowEmoji(sprite, text);
}

Task<> ConsumerManager::RunEmojiWave(Sprite sprite, std::string text, float particleDuration) {
    // Houses may be built or cleared while the wave runs.
    Buildings buildings = _cityBuildings;
    // With 10 houses the bubbles open over 0.5 seconds, stay for 3 and close over another 0.5 in
    // the same order, so each is up for about 3.5 seconds.
    for (const Ref<Building>& building : buildings) {
        // A house can be destroyed during any of the waits, so each reference is tested again on
        // its turn, here and in the closing loop.
        if (!building) continue;
        building->ShowEmoji(sprite, text);
        // ShowEmoji passes 0 to get the wave without particles.
        if (particleDuration > 0) building->ShowParticles(particleDuration);
        co_await Seconds(WAVE_STEP_SECONDS);
    }
    co_await Seconds(WAVE_HOLD_SECONDS);
    for (const Ref<Building>& building : buildings) {
        if (!building) continue;
        building->HideEmoji();
        co_await Seconds(WAVE_STEP_SECONDS);
    }
}

} // namespace zt
