/*
 * Declares the panel that stands in for a turbine until it is paid for. Initialize binds it to a
 * location, a plant and a place, and Unlock swaps it for the real turbine.
 */
#pragma once

#include "engine/Prelude.h"

namespace zt {

class Animator;
class Location;
class PowerPlant;
class PowerSourcePrototype;
struct LockedTurbineSavedProperties;

// The panel on a floor whose turbine is still to be bought.
class LockedTurbine : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(Location* location, PowerPlant* powerPlant, const PowerSourcePrototype* powerSourceConfiguration,
                    int index);
    // Static, so that a price can be had without a panel; `index` must be a valid place in
    // ElementProperties.
    static float GetUnlockCost(const PowerSourcePrototype* powerSourceConfiguration, int index);
    void Unlock();
    LockedTurbineSavedProperties GetSavedProperties() const;
    const Ref<Button>& BuyButton() const { return m_buyButton; }

    // For the floor's own fanfare.
    Event<> Unlocked;
    // Shared by all panels, so a listener hears of purchases in any plant.
    static inline Event<LockedTurbine*> TurbineUnlocked;

private:
    void Start() override;
    Task<> WakeSpider(std::string parameter, float delay);
    void UpdateButtonState();

    Ref<Label> m_buyCostLabel;
    Prefab m_unlockedTurbinePrefab;
    Ref<GameObject> m_unlockedTurbineWrapper;
    Ref<Button> m_buyButton;
    Ref<Animator> m_spiderAnimationsAnimator;

    Ref<Location> _location;
    Ref<PowerPlant> _powerPlant;
    float m_cost = 0;
    // The place among the plant's turbines, and all that GetSavedProperties stores.
    int m_index = 0;
};

} // namespace zt
