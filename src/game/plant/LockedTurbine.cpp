/*
 * Sells a floor's turbine. Initialize prices the panel and enters it in the plant's list, and the
 * buy button then follows the location's money. Unlock takes the payment, puts a
 * PowerSourceElement in the wrapper and announces it, so it needs Initialize to have run.
 */
#include "game/plant/LockedTurbine.h"

#include "base/Random.h"
#include "engine/tween/Animator.h"
#include "game/core/CalcUtils.h"
#include "game/economy/Location.h"
#include "game/plant/PowerPlant.h"
#include "game/plant/PowerPlantSavedProperties.h"
#include "game/plant/PowerSourceElement.h"

namespace zt {

void LockedTurbine::Describe(Fields& fields) {
    FIELDS(m_buyCostLabel, m_unlockedTurbinePrefab, m_unlockedTurbineWrapper, m_buyButton, m_spiderAnimationsAnimator,
           Unlocked);
}

void LockedTurbine::Initialize(Location* location, PowerPlant* powerPlant,
                               const PowerSourcePrototype* powerSourceConfiguration, int index) {
    _location = location;
    _powerPlant = powerPlant;
    // LockedWall reads this list to learn whether a floor is waiting; Unlock takes the panel out
    // again.
    powerPlant->LockedTurbines.push_back(this);
    m_index = index;
    m_cost = GetUnlockCost(powerSourceConfiguration, index);
    m_buyCostLabel->SetText(R"(<sprite="Coin" index=0>)" + CalcUtils::FormatNumber(m_cost, 2));
    location->MoneyChanged.Subscribe(this, &LockedTurbine::UpdateButtonState);
}

float LockedTurbine::GetUnlockCost(const PowerSourcePrototype* powerSourceConfiguration, int index) {
    return At(powerSourceConfiguration->ElementProperties, index).StartingCost;
}

// The index in the seed sets apart panels that start in the same millisecond.
void LockedTurbine::Start() {
    // A source of its own, so that decoration never disturbs the game's.
    Random random(Time::Now().Millisecond() + m_index);
    StartRoutine(WakeSpider("CrankWheelSpiderStart", random.Range(0.f, 4.f)));
    StartRoutine(WakeSpider("BigSpiderStart", random.Range(1.f, 5.f)));
    UpdateButtonState();
}

// The parameter is taken by value because the routine resumes after Start has returned.
Task<> LockedTurbine::WakeSpider(std::string parameter, float delay) {
    co_await Seconds(delay);
    m_spiderAnimationsAnimator->SetBool(parameter, true);
}

void LockedTurbine::UpdateButtonState() {
    // Without a location the button stays disabled, which covers a call before Initialize.
    m_buyButton->SetInteractable(_location && _location->IsPurchasePossible(RequirementType::Coin, m_cost));
}

void LockedTurbine::Unlock() {
    // The doomed test comes first, since MakePurchase already takes the money. A refused payment
    // changes nothing.
    if (GetObject().IsDoomed() || !_location->MakePurchase(m_cost)) return;
    RemoveFirst(_powerPlant->LockedTurbines, this);
    m_unlockedTurbinePrefab.Instantiate<PowerSourceElement>(m_unlockedTurbineWrapper)
        ->Initialize(_location, _powerPlant, m_index);
    // Raised last, so that listeners find the list updated and the new turbine initialized.
    Unlocked.Raise();
    TurbineUnlocked.Raise(this);
}

LockedTurbineSavedProperties LockedTurbine::GetSavedProperties() const { return {m_index}; }

} // namespace zt
