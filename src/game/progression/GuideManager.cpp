/*
 * Looks at the plant twice a second and lights up the elements that a new player should turn to
 * next. Animators sign up under an element, and the polling routine switches each element on or
 * off through them. Before a location changes, the routine stops and the animators are forgotten;
 * once the new location is active, the routine starts again.
 */
#include "game/progression/GuideManager.h"

#include "engine/tween/Animator.h"
#include "game/core/GameFeatures.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/plant/CrankTurbine.h"
#include "game/plant/IWorker.h"
#include "game/plant/PowerPlant.h"

namespace zt {

namespace {

constexpr double FIRST_POLL_SECONDS = 3;
constexpr double POLLING_SECONDS = 0.5;
// The guide stops urging upgrades at this many watts, or at this much cash a tick.
constexpr double ENOUGH_POWER = 120;
constexpr double ENOUGH_EARNINGS = 0.5;
constexpr double JUICE_MONEY = 5;

} // namespace

void GuideManager::Start() {
    Ref<LocationsManager> locations = LocationsManager::Instance();
    locations->ActiveLocationChanging.Subscribe(this, &GuideManager::OnActiveLocationChanging);
    locations->ActiveLocationChanged.Subscribe(this, &GuideManager::OnActiveLocationChanged);
}

void GuideManager::Register(GuideElements element, Animator* animator) {
    _animatorsByGuideElement[element].push_back(animator);
}

void GuideManager::Unregister(GuideElements element, Animator* animator) {
    RemoveFirst(_animatorsByGuideElement[element], animator);
}

void GuideManager::SetGuideState(GuideElements element, bool active) {
    for (const Ref<Animator>& animator : _animatorsByGuideElement[element]) {
        // An empty reference is skipped, so an animator that has gone does not stop the others of
        // its element.
        if (animator) animator->SetBool("GuideActive", active);
    }
}

void GuideManager::OnActiveLocationChanging() {
    _guideCoroutine.Stop();
    // Cleared before the change and not after it, so animators that register between the two
    // events are kept.
    _animatorsByGuideElement.clear();
}

void GuideManager::OnActiveLocationChanged(Location* location) {
    _location = location;
    // Stopped here too, so that two routines do not poll at once if this event comes without the
    // one before it.
    _guideCoroutine.Stop();
    _guideCoroutine = StartRoutine(Poll());
}

Task<> GuideManager::Poll() {
    using enum GuideElements;
    co_await Seconds(FIRST_POLL_SECONDS);
    while (_location && _location->IsBound()) {
        std::vector<GuideElements> highlighted = ElementsToHighlight();
        // Goes through all four elements, not just the chosen ones, so that an element that is no
        // longer wanted goes dark.
        for (GuideElements element : {CrankWheel, MuscleArea, BuyButton, CrankJuiceMachine})
            SetGuideState(element, Contains(highlighted, element));
        co_await Seconds(POLLING_SECONDS);
    }
}

std::vector<GuideElements> GuideManager::ElementsToHighlight() const {
    const auto& turbines = _location->PowerPlant->ActiveTurbines;
    // Only the first active turbine counts; if there is none, or it is no crank turbine, nothing
    // is lit.
    Ref<CrankTurbine> turbine = turbines.empty() ? nullptr : turbines.front().As<CrankTurbine>();
    if (!turbine) return {};

    BigDouble power = _location->CurrentPower.Total();
    if (!GameManager::Instance()->GameFeatures->IsCrankMuscleUnlocked.Value()) {
        // Until muscle is unlocked the wheel is the only hint, and it goes out as soon as there is
        // power.
        if (power == 0) return {GuideElements::CrankWheel};
        return {};
    }
    Ref<IWorker> worker = turbine->AssignedMuscle();
    if (!worker) return {GuideElements::MuscleArea};
    if (worker->CurrentEndurance() > 0) {
        // While the worker has endurance, 119 watts still light the buy button and 120 light
        // nothing.
        if (power < ENOUGH_POWER) return {GuideElements::BuyButton};
        return {};
    }
    if (_location->GetCurrentMoney() >= JUICE_MONEY) return {GuideElements::CrankJuiceMachine};
    // Reached with a worn-out worker and less than 5 money. With an upgrade possible, earnings of
    // 0.2 light the wheel and the button, while 0.5 light the wheel alone.
    if (turbine->IsUpgradePossible() &&
        _location->EarningsPerTick.GetResourceEarnings(ZTResourceTypes::Cash) < ENOUGH_EARNINGS)
        return {GuideElements::CrankWheel, GuideElements::BuyButton};
    return {GuideElements::CrankWheel};
}

} // namespace zt
