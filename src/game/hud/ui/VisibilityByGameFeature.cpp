/*
 * Shows an object, or makes buttons usable, according to a trigger, the active location and, if
 * one is set, an open menu. Initialize waits for the boot and the first location, then subscribes
 * to the trigger and evaluates the state once. SetVisibility works the state out afresh and can
 * turn it on or off, whereas Show only turns it on, after the delay. Both end in Apply.
 */
#include "game/hud/ui/VisibilityByGameFeature.h"

#include "game/core/GameFeatures.h"
#include "game/core/ServicesBootstrapper.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/GameManager.h"
#include "game/economy/IUpgrade.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/economy/config/LocationAsset.h"
#include "game/hud/animation/AnimationUtils.h"
#include "game/saves/SaveManager.h"

namespace zt {

namespace {

constexpr char INVALID_CAST[] = "InvalidCastException";

} // namespace

void VisibilityByGameFeature::Describe(Fields& fields) {
    FIELDS(_onlyShowInLocations, _dontShowInLocations, m_affectedObject, m_buttons, _secondsDelay,
           _visibilityByTriggerType, _plantUpgradeTrigger, _onShowMeEvent, GameFeature, _inventionPrototypeTrigger,
           _alsoWhileMenuOpen);
}

void VisibilityByGameFeature::Start() { StartRoutine(Initialize()); }

Task<> VisibilityByGameFeature::Initialize() {
    co_await ServicesBootstrapper::Instance()->IsBootCompleted;
    co_await LocationsManager::Instance()->GetActiveLocationAsync();
    SubscribeToTrigger();
    LocationsManager::Instance()->ActiveLocationChanged.Subscribe(this, &VisibilityByGameFeature::SetVisibility);
    SaveManager::Instance()->LoadingCompleted.Subscribe(this, &VisibilityByGameFeature::SetVisibility);
    // Covers what was unlocked before the subscriptions above were made.
    SetVisibility();
    // Runs as its own routine, so that waiting for a menu that is made later holds nothing else
    // back.
    if (_alsoWhileMenuOpen != MenuType::Undefined) StartRoutine(FollowMenu());
}

Task<> VisibilityByGameFeature::FollowMenu() {
    _alsoWhileMenu = co_await UIManager::Instance()->GetMenuByTypeAsync(_alsoWhileMenuOpen);
    _alsoWhileMenu->Opened.Subscribe(this, [this] { SetVisibility(); });
    _alsoWhileMenu->Closed.Subscribe(this, &VisibilityByGameFeature::SetVisibility);
}

void VisibilityByGameFeature::SubscribeToTrigger() {
    auto upgrades = InventionsManager::Instance();
    if (IsGameFeatureTrigger()) {
        Flag().ChangedWithoutVariables.Subscribe(this, &VisibilityByGameFeature::Show);
    } else if (IsInventionPrototypeFeatureTrigger()) {
        upgrades->SubscribeToUpgrade(_inventionPrototypeTrigger->UID, this, &VisibilityByGameFeature::SetVisibility);
    } else if (IsPlantUpgradeFeatureTrigger()) {
        upgrades->SubscribeToPlantUpgrades(_plantUpgradeTrigger, this, &VisibilityByGameFeature::OnPlantUpgradeClaimed);
        // A second subscription to the same upgrade passes its show-me request on to the event set
        // in the fields.
        upgrades->SubscribeToPlantUpgrades(
            _plantUpgradeTrigger, this, [this] { _onShowMeEvent.Raise(); }, UpgradeSubscriptionEvent::ShowMe);
    }
}

Observable<bool>& VisibilityByGameFeature::Flag() const {
    Observable<bool>* flag = GameManager::Instance()->GameFeatures->FindFlag(GameFeature);
    // A misspelt name in the content stops here, with the component and the name in the message,
    // rather than leave the object silently hidden.
    if (!flag) throw Error(ErrorKind::Content, Format("{0}: no game feature is named '{1}'", ToString(), GameFeature));
    return *flag;
}

bool VisibilityByGameFeature::IsUnlocked(const LocationAsset* location) const {
    auto upgrades = InventionsManager::Instance();
    if (IsGameFeatureTrigger()) return Flag().Value();
    if (IsInventionPrototypeFeatureTrigger())
        return upgrades->IsInventionClaimed(_inventionPrototypeTrigger->UID, location);
    // With LocationOnly there is nothing to unlock, so the lists of locations decide alone. Any
    // other value left over at this point counts as locked.
    if (!IsPlantUpgradeFeatureTrigger()) return _visibilityByTriggerType == VisibilityByTriggerType::LocationOnly;

    const PlantUpgradeData* data = upgrades->GetPlantUpgradeData(_plantUpgradeTrigger);
    if (!data)
        throw Error(INVALID_CAST, "plant upgrade " + EnumName(_plantUpgradeTrigger) + " must be a GlobalUpgrade");
    return data->IsActive(UpgradeScope::Either, location);
}

bool VisibilityByGameFeature::IsAllowedIn(const LocationAsset* location) const {
    // An empty first list allows every location. The second list wins, so a location named in both
    // is refused.
    return (_onlyShowInLocations.empty() || Contains(_onlyShowInLocations, location)) &&
           !Contains(_dontShowInLocations, location);
}

void VisibilityByGameFeature::SetVisibility() {
    bool menuOpen = _alsoWhileMenu && _alsoWhileMenu->IsOpen();
    // An open menu overrides both the lock and the lists. Without an active location nothing is
    // applied, and the object stays as it was.
    if (const LocationAsset* location = LocationsManager::Instance()->GetActiveLocationAsset())
        Apply(menuOpen || (IsUnlocked(location) && IsAllowedIn(location)));
}

void VisibilityByGameFeature::OnPlantUpgradeClaimed(IUpgrade* upgrade) {
    auto* global = dynamic_cast<IGlobalUpgrade*>(upgrade);
    if (!global) throw Error(INVALID_CAST, "Upgrade is expected to be a GlobalUpgrade");
    // An upgrade that is not claimed leaves the state alone instead of hiding the object.
    if (global->IsClaimed()) Show();
}

void VisibilityByGameFeature::Show() {
    StartRoutine(AnimationUtils::WaitAndDo(Seconds(_secondsDelay), [this] { Apply(true); }));
}

void VisibilityByGameFeature::Apply(bool shown) {
    for (const Ref<Control>& button : m_buttons) button->SetInteractable(shown);
    // m_affectedObject must be set when there are no buttons, as it is used without a check.
    if (m_buttons.empty()) m_affectedObject->SetActive(shown);
}

} // namespace zt
