#include "game/plant/ui/NewFloorWelcome.h"

#include "game/core/GameFeatures.h"
#include "game/economy/GameManager.h"
#include "game/hud/DialogueService.h"
#include "game/plant/CrankTurbine.h"
#include "game/plant/LockedTurbine.h"
#include "game/plant/PowerPlant.h"

namespace zt {
namespace {

constexpr int LINE_SECONDS = 7;

} // namespace

void NewFloorWelcome::Describe(Fields&) {}

void NewFloorWelcome::Start() {
    _plant = GetComponent<PowerPlant>();
    LockedTurbine::TurbineUnlocked.Subscribe(this, [this](LockedTurbine* slot) {
        if (slot) StartRoutine(Welcome());
    });
}

Task<> NewFloorWelcome::Welcome() {
    // The new turbine joins the plant's list as the slot is bought; the slot's panel goes at the end of the frame.
    Ref<PowerSourceElement> turbine =
        _plant && !_plant->ActiveTurbines.empty() ? _plant->ActiveTurbines.back() : nullptr;
    co_await NextFrame();
    if (!turbine) co_return;
    Ref<CrankTurbine> crank = turbine.As<CrankTurbine>();
    if (!crank || crank->AssignedMuscle() || !GameManager::Instance()->GameFeatures->IsCrankMuscleUnlocked.Value())
        co_return;
    DialogueService::Instance()->ShowDialogue(
        0, nullptr, "A new turbine! It makes no watts until a muscle cranks it: tap its empty seat to hire one.",
        LINE_SECONDS);
}

} // namespace zt
