/*
 * Ties the parts of one location's laboratory together: it initializes them, creates their menus,
 * restores and saves their state, and works out what vials a span of time brings. Initialize must
 * run before Load and the other methods that use the location, since it stores the location and
 * collects the areas that Load visits. LabManager supplies the collection rate and VialCollector
 * the filling, and GetPotentialIdleProgression weighs one against the other.
 */
#include "game/lab/Lab.h"

#include "game/core/GameClock.h"
#include "game/core/GameFeatures.h"
#include "game/core/ui/MainCanvas.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/config/LocationAsset.h"
#include "game/lab/AutoVialCollector.h"
#include "game/lab/LabManager.h"
#include "game/lab/LabSavedProperties.h"
#include "game/lab/ScientistManager.h"
#include "game/lab/VialCollector.h"
#include "game/lab/config/LabConfig.h"
#include "game/lab/ui/LabArea.h"
#include "game/lab/ui/LabPowerController.h"
#include "game/lab/ui/ScientistArea.h"
#include "game/plant/ProgressionData.h"

namespace zt {

void Lab::Describe(Fields& fields) {
    FIELDS(MaximumBottom, LabManager, VialCollector, AutoVialCollector, LabPowerController, _varnockMorvikFightGO);
}

void Lab::Awake() {
    // Inactive areas are included, so a scientist whose area is hidden is still registered and
    // gets initialized later.
    for (Ref<ScientistArea> area : GetObject().GetComponentsInChildren<ScientistArea>(Search::IncludeInactive)) {
        _scientistAreas.Add(area->AssignedScientist->UID, area);
    }
}

void Lab::OnDestroy() {
    // The menus are created through MainCanvas, not under the lab, so they have to be destroyed
    // here. One that is already gone is skipped.
    std::vector<Ref<GameObject>> menus = _objectsToDestroy.Values();
    for (auto menu = menus.rbegin(); menu != menus.rend(); ++menu) {
        if (*menu) (*menu)->Destroy();
    }
}

void Lab::Initialize(Location* location) {
    _location = location;
    LabManager->Initialize(location);
    VialCollector->Initialize(location, this);
    LabPowerController->Initialize(location);
    _labAreas = GetObject().GetComponentsInChildren<LabArea>();
    AutoVialCollector->Initialize(location, this);
    SetVarnockMorvikFightGO();
    ScientistManager::Instance()->ScientistChagned.Subscribe(this, &Lab::SetVarnockMorvikFightGO);
    CreateMenus();
    for (const auto& [uid, area] : _scientistAreas) area->Initialize(location);
}

void Lab::CreateMenus() {
    for (const MenuTypeToPrefab& pair : _location->LocationAsset->LabConfig->MenuTypesToPrefabs) {
        Ref<GameObject> menu = MainCanvas::Instance()->InstantiateInSafeArea(pair.MenuPrefab);
        // Each menu prefab must carry an ILocationInitializable, as the result is used without a
        // check.
        menu->GetComponent<ILocationInitializable>()->Initialize(_location);
        _objectsToDestroy.Add(pair.MenuType, menu);
    }
}

void Lab::SetVarnockMorvikFightGO() {
    _varnockMorvikFightGO->SetActive(ScientistManager::Instance()->IsVarnockMorvikFightActive(_location->ID()));
}

// Without a save the manager and the collector keep their initial state, but the areas are still
// loaded. They come last, when the saved values are already in place.
void Lab::Load(const std::shared_ptr<LabSavedProperties>& saved) {
    if (saved) {
        LabManager->Load(*saved);
        VialCollector->Load(*saved);
    }
    for (Ref<LabArea> area : _labAreas) area->Load();
}

std::shared_ptr<LabSavedProperties> Lab::GetSavedProperties() {
    // The same object is refilled on each call, so a caller that kept an earlier pointer sees the
    // new values too.
    if (!_savedProperties) _savedProperties = std::make_shared<LabSavedProperties>();
    _savedProperties->PowerUsage = LabManager->LabPower.Value().PowerUsage.ToFloat();
    _savedProperties->PendingVials = VialCollector->GetCurrentVials();
    _savedProperties->VialProgression = VialCollector->GetVialProgression();
    return _savedProperties;
}

// Returns the vials left pending, then those collected. Modes other than idle progression leave
// none pending and count just what the automatic collector would gather.
LabProgressionData Lab::GetPotentialIdleProgression(TimeSpan gameTimeSpan, FastForwardType fastForwardType) const {
    const float autoRate = LabManager->GetAutoVialCollectionRate();
    if (fastForwardType != FastForwardType::IdleProgression) {
        // Research sold before the laboratory opens could be spent on nothing, so a fast-forward brings none then.
        if (!GameManager::Instance()->GameFeatures->IsLabUnlocked.Value()) return {0, 0};
        // A player without the collector is paid as if it were at its first level.
        const std::optional<int> level = autoRate <= 0 ? std::optional(0) : std::nullopt;
        return {0, LabManager->GetAutoCollectorPotentialIdleProgression(gameTimeSpan, level)};
    }

    // The filling runs on world time: 600 game seconds at 0.5 seconds per game second count as
    // 300.
    const double worldSeconds = gameTimeSpan.TotalSeconds() * GameManager::Instance()->GameClock->SecondsPerGameSecond;
    const BigDouble filled = VialCollector->GetUnconstrainedIdleVialsToAdd(TimeSpan::FromSeconds(worldSeconds));
    // A collector at least as fast as the filling leaves nothing behind, so whatever was filled
    // counts as collected, rounded down: 12.7 gives 12.
    if (autoRate / VialCollector->GetWorldTimeGenerationRate() >= 1) return {0, BigDouble::Floor(filled)};
    const BigDouble collected = LabManager->GetAutoCollectorPotentialIdleProgression(gameTimeSpan, {}, filled);
    // What was not collected waits up to the collector's capacity, and the rest is lost. With 50
    // filled, 20 collected and room for 25, the remaining 30 are cut to 25.
    return {BigDouble::Floor(Clamp(filled - collected, 0, VialCollector->MaxVials())), collected};
}

void Lab::OnManagementClick() { UIManager::Instance()->GetMenuByType(MenuType::LabStaffMenu)->OpenMenu(); }

} // namespace zt
