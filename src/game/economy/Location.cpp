/*
 * Runs the life of one location: it is built from its asset and save record, bound to a loaded
 * scene, written back to the record and released again. The constructor creates the injected
 * services and restores the balances; SetBehaviours then attaches plant and laboratory, loads the
 * services and subscribes to what changes load and power. Dispose undoes these subscriptions. The
 * record outlasts each binding, and its save time is advanced by a rule that tolerates a clock
 * that was turned back.
 */
#include "game/economy/Location.h"

#include "engine/assets/TypeRegistry.h"
#include "game/city/ConsumerManager.h"
#include "game/core/GameClock.h"
#include "game/economy/GameManager.h"
#include "game/economy/ISaveable.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/LocationSavedProperties.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/lab/Lab.h"
#include "game/lab/LabManager.h"
#include "game/lab/LabSavedProperties.h"
#include "game/plant/PowerPlant.h"
#include "game/shop/config/ShopSettings.h"

namespace zt {
namespace {

std::unique_ptr<ISaveable> CreateInjectable(const TypeReferenceInjectableSettingsPair& pair) {
    std::unique_ptr<Record> record = pair.TypeReference.CreateInstance();
    // Tested while the first pointer still owns the object, so it is destroyed if this throws.
    // Only then is ownership moved to the new type.
    if (!dynamic_cast<ISaveable*>(record.get()))
        throw Error("InvalidCastException", Format("'{0}' is not an ISaveable", pair.TypeReference.TypeName()));
    std::unique_ptr<ISaveable> injectable(dynamic_cast<ISaveable*>(record.release()));
    injectable->SetInjectableSettings(pair.InjectableSettings);
    return injectable;
}

// The key of a service's record in a save.
std::string QualifiedTypeName(const ISaveable& injectable) {
    const TypeRegistry& types = TypeRegistry::Get();
    // Has the form of a .NET assembly-qualified name. SetBehaviours finds saved records by this
    // exact text, so changing any part of it, or renaming a type, cuts existing saves off from
    // their service.
    return Format("{0}, {1}, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", types.NameOf(typeid(injectable)),
                  types.AssemblyName);
}

} // namespace

Location::Location(zt::LocationAsset* asset, std::shared_ptr<LocationSavedProperties> loadedProperties)
    : LocationAsset(asset),
      _savedProperties(loadedProperties ? std::move(loadedProperties) : std::make_shared<LocationSavedProperties>()) {
    for (const TypeReferenceInjectableSettingsPair& pair : LocationAsset->LocationsInjectables) {
        std::unique_ptr<ISaveable> injectable = CreateInjectable(pair);
        const ISaveable& created = *injectable;
        // Both GetSaveable and the save key go by exact type, so a second service of the same type
        // could not be reached and would overwrite the record of the first.
        if (GetSaveable(typeid(created)))
            throw Error(ErrorKind::Argument, Format("'{0}' is injected twice", pair.TypeReference.TypeName()));
        _injectables.push_back(std::move(injectable));
    }
    m_currentMoney = _savedProperties->Money;
    m_researchPoints = _savedProperties->ResearchCurrency;
    UnclaimedPrestigePoints.Reset(_savedProperties->UnclaimedPrestigePoints);
}

// Defined here because the header only declares ISaveable, and destroying the owned services needs
// the full type.
Location::~Location() = default;

int Location::ID() const { return LocationAsset->ID; }

// Usable only once SetBehaviours has set the plant.
ConsumerManager& Location::City() const { return *PowerPlant->ConsumerManager; }

void Location::SetBehaviours(zt::PowerPlant* powerPlant) {
    PowerPlant = powerPlant;
    Lab = PowerPlant->Lab;
    _isBound = true;
    _boundAtElapsed = Time::UnscaledElapsed();
    // The laboratory and then the services are initialised before the subscriptions below are
    // made.
    Lab->Initialize(this);
    for (const auto& injectable : _injectables) {
        auto record = _savedProperties->LocationsSaveablesByType.GetOr(QualifiedTypeName(*injectable));
        injectable->LoadAndInitialize(LocationSaveablePayload(record, this));
    }

    City().ConsumerLoadChanged.Subscribe(this, &Location::OnLoadTrigger);
    Lab->LabManager->LabPower.ChangedWithoutVariables.Subscribe(this, &Location::OnLoadTrigger);
    PowerPlant->PowerChanged.Subscribe(this, &Location::UpdateCurrentPower);
    InventionsManager::Instance()->UpgradeClaimed.Subscribe(this, &Location::OnLoadTrigger);
    // Comes after the subscriptions, so that load changes raised during this call reach
    // OnLoadTrigger.
    City().Initialize(this);
    Routine::Start(this, EarnOnceActive());
}

Task<> Location::EarnOnceActive() {
    // Ticks are subscribed to only after the wait, so none earns before an active location exists.
    co_await LocationsManager::Instance()->GetActiveLocationAsync();
    GameManager::Instance()->GameClock->GameTickPassed.Subscribe(this, &Location::GameClock_GameTickPassed);
}

void Location::Dispose() {
    // A second call, or one without a binding, does nothing. Plant and laboratory must still exist
    // here, as the subscriptions are removed through them.
    if (!std::exchange(_isBound, false)) return;
    // Stopped first, or a routine still waiting could subscribe to the clock after the line below.
    Routine::StopAllOf(this);
    GameManager::Instance()->GameClock->GameTickPassed.Unsubscribe(this);
    City().ConsumerLoadChanged.Unsubscribe(this);
    PowerPlant->PowerChanged.Unsubscribe(this);
    Lab->LabManager->LabPower.ChangedWithoutVariables.Unsubscribe(this);
    InventionsManager::Instance()->UpgradeClaimed.Unsubscribe(this);
    for (const auto& injectable : _injectables) injectable->Dispose();
}

// Returns the location's own record, not a copy: a later call changes what an earlier caller
// holds.
std::shared_ptr<LocationSavedProperties> Location::GetSavedProperties() {
    if (!_isBound) return _savedProperties;
    LocationSavedProperties& record = *_savedProperties;
    record.ID = ID();
    record.PowerPlantSavedProperties = PowerPlant->GetSavedProperties();
    record.LabSavedProperties = Lab->GetSavedProperties();
    record.Consumers = City().GetSavedProperties();
    record.Money = m_currentMoney;
    record.ResearchCurrency = m_researchPoints;
    record.UnclaimedPrestigePoints = UnclaimedPrestigePoints.Value();
    for (const auto& injectable : _injectables)
        record.LocationsSaveablesByType[QualifiedTypeName(*injectable)] = injectable->GetSavedProperties();
    record.LastSave = NextLastSave(record.LastSave);
    return _savedProperties;
}

DateTime Location::LastSaveTime() const { return _savedProperties->LastSave; }

// Not the plain wall clock: one that was turned back would date the save earlier than time already paid, and paid
// again once it returned. While the clock stays behind, the time played here is carried forward instead.
DateTime Location::NextLastSave(DateTime previous) {
    constexpr double CLOCK_SLACK_SECONDS = 1;
    double elapsed = Time::UnscaledElapsed();
    // Adds the time since the last save or binding and restarts that span, so no second is counted
    // twice. Saved at 12:00:00 and played for 60 seconds, this gives 12:01:00.
    DateTime carried = previous.AddSeconds(elapsed - std::exchange(_boundAtElapsed, elapsed));
    DateTime now = Time::Now();
    // With 12:01:00 carried and the clock at 11:30:00, the carried time is kept; at 12:00:59.5 the
    // gap is within the slack and the clock is used. A record that was never saved takes the
    // clock.
    return previous != DateTime() && carried > now.AddSeconds(CLOCK_SLACK_SECONDS) ? carried : now;
}

ISaveable* Location::GetSaveable(const std::type_info& type) const {
    for (const auto& injectable : _injectables) {
        ISaveable& candidate = *injectable;
        // typeid on the reference gives the run-time type; asking for a base class finds nothing.
        if (typeid(candidate) == type) return &candidate;
    }
    return nullptr;
}

void Location::RegisterResourceSpawner(IZTResourceSpawner* spawner) { _resourceSpawners.emplace_back(spawner); }

// Takes out one entry, so a spawner registered twice has to be removed twice.
void Location::UnregisterResourceSpawner(IZTResourceSpawner* spawner) { RemoveFirst(_resourceSpawners, spawner); }

// Returns a copy, so spawners may come and go while the caller walks it.
std::vector<Ref<IZTResourceSpawner>> Location::GetAllResourceSpawners() const { return _resourceSpawners; }

Ref<ShopSettings> Location::GetLocationShop(const zt::LocationAsset* locationAsset) {
    for (const Ref<ShopSettings>& shop : locationAsset->LocationShopSettings) {
        if (shop->LocationShopPrefab) return shop;
    }
    return nullptr;
}

} // namespace zt
