#pragma once

#include "game/core/MenuType.h"
#include "game/core/Observable.h"
#include "game/economy/PlantUpgrades.h"

namespace zt {

class IUpgrade;
class InventionPrototype;
class LocationAsset;
class UIMenu;

ZT_ENUM(VisibilityByTriggerType, GameFeature = 0, PlantUpgrade, InventionPrototype, LocationOnly);

// Shows an object, or makes buttons usable, once a flag, a plant upgrade or an invention unlocks it.
class VisibilityByGameFeature : public Component {
public:
    void Describe(Fields& fields) override;

    void SetVisibility();

    bool IsGameFeatureTrigger() const { return _visibilityByTriggerType == VisibilityByTriggerType::GameFeature; }
    bool IsPlantUpgradeFeatureTrigger() const {
        return _visibilityByTriggerType == VisibilityByTriggerType::PlantUpgrade;
    }
    bool IsInventionPrototypeFeatureTrigger() const {
        return _visibilityByTriggerType == VisibilityByTriggerType::InventionPrototype;
    }

    // The name of a flag of GameFeatures.
    std::string GameFeature;

private:
    void Start() override;
    Task<> Initialize();
    void SubscribeToTrigger();
    Observable<bool>& Flag() const;
    bool IsUnlocked(const LocationAsset* location) const;
    bool IsAllowedIn(const LocationAsset* location) const;
    void OnPlantUpgradeClaimed(IUpgrade* upgrade);
    // After the delay, and whatever the location.
    void Show();
    void Apply(bool shown);
    Task<> FollowMenu();

    std::vector<Ref<LocationAsset>> _onlyShowInLocations;
    std::vector<Ref<LocationAsset>> _dontShowInLocations;
    Ref<GameObject> m_affectedObject;
    // With any of these, the object is left alone.
    std::vector<Ref<Control>> m_buttons;
    float _secondsDelay = 0;
    VisibilityByTriggerType _visibilityByTriggerType = VisibilityByTriggerType::GameFeature;
    PlantUpgrades _plantUpgradeTrigger = PlantUpgrades::Undefined;
    Event<> _onShowMeEvent;
    Ref<InventionPrototype> _inventionPrototypeTrigger;
    // Optional: the object also shows while this menu is open, which may come before the trigger.
    MenuType _alsoWhileMenuOpen = MenuType::Undefined;
    Ref<UIMenu> _alsoWhileMenu;
};

} // namespace zt
