/*
 * Binds a toggle to one consumer prototype and keeps its look in step with its state. Initialize
 * resets the toggle, stores the prototype, callback and sprites, then decides whether the button
 * can be pressed. Later changes of the toggle, and the claim of a missing upgrade, end in Refresh,
 * which picks the sprites and reports the prototype while the toggle is on.
 */
#include "game/city/ui/ZTToggleButton.h"

#include "game/city/config/ConsumerPrototype.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"

namespace zt {

void ZTToggleButton::Describe(Fields& fields) {
    FIELDS(_toggle, _button, _iconImage, _buttonImage, _nameLabel, _offButtonSprite, _disabledIconSprite);
}

void ZTToggleButton::Initialize(ConsumerPrototype* prototype, const ConsumerUISettings& settings, Callback onOn, bool,
                                bool startsOn) {
    // Not in Awake, which comes late for a toggle that is made on the menu's hidden page.
    _toggle->ValueChanged.Unsubscribe(this);
    // Done while unsubscribed, so that the reset can't run Refresh with the prototype and callback
    // of an earlier Initialize.
    _toggle->SetIsOn(false);
    _toggle->ValueChanged.Subscribe(this, &ZTToggleButton::Refresh);

    _consumerPrototype = prototype;
    _externalOnOn = std::move(onOn);
    _onIconSprite = settings.ToggleIconOnSprite;
    _onButtonSprite = settings.ToggleButtonBackgrounOnSprite;
    _offIconSprite = settings.ToggleIconOffSprite;
    if (_nameLabel) _nameLabel->SetText(prototype->Name);

    bool isAvailable = CheckAvailability();
    _button->SetInteractable(isAvailable);
    Log::Info(Format("ZT Toggle Button Interactable {0}{1}", prototype->ConsumerType, isAvailable ? "True" : "False"));
    // The toggle was switched off above, so TurnOn is a real change and reaches Refresh through
    // ValueChanged. Without it nothing has drawn the toggle yet, so Refresh is called directly.
    if (startsOn) {
        TurnOn();
    } else {
        Refresh();
    }
}

bool ZTToggleButton::CheckAvailability() {
    ConsumerType type = _consumerPrototype->ConsumerType;
    if (type == ConsumerType::Industrial) return IsActiveOrAwaited(PlantUpgrades::IndustrialConsumers);
    if (type != ConsumerType::Commercial) {
        Log::Info(Format("ZT Toggle Default true {0}", type));
        return true;
    }
    Log::Info("ZT Toggle Commercial");
    bool isActive = IsActiveOrAwaited(PlantUpgrades::CommercialConsumers);
    Log::Info(isActive ? "ZT Toggle Commercial is active" : "ZT Toggle Commercial is not active");
    return isActive;
}

// Not a plain query: when the upgrade is inactive, it also subscribes to it, and OnUpgradeClaimed
// later enables the button.
bool ZTToggleButton::IsActiveOrAwaited(PlantUpgrades upgrade) {
    Ref<InventionsManager> inventions = InventionsManager::Instance();
    Ref<LocationAsset> location = LocationsManager::Instance()->GetActiveLocationAsset();
    if (inventions->IsPlantUpgradeActive(upgrade, UpgradeScope::Either, location)) return true;
    inventions->SubscribeToPlantUpgrades(upgrade, this, &ZTToggleButton::OnUpgradeClaimed);
    return false;
}

void ZTToggleButton::OnUpgradeClaimed() {
    _button->SetInteractable(true);
    Refresh();
}

void ZTToggleButton::Refresh() {
    // A disabled toggle never reaches the callback, even when it is on. If it was started on, the
    // callback first runs from OnUpgradeClaimed.
    if (!_button->IsInteractable()) {
        _iconImage->SetSprite(_disabledIconSprite);
        return;
    }
    bool isOn = _toggle->IsOn();
    _buttonImage->SetSprite(isOn ? _onButtonSprite : _offButtonSprite);
    _iconImage->SetSprite(isOn ? _onIconSprite : _offIconSprite);
    if (isOn && _externalOnOn) _externalOnOn(_consumerPrototype);
}

} // namespace zt
