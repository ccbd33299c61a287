/*
 * Shows one line each time the crank juice runs out. Watch loops for as long as its routine runs:
 * it waits for HasRunOut, speaks or stays silent, then waits for the shortage to end before it can
 * speak again. CrankEnergyManager has to be found by GetComponent in Start, since all the tests
 * read it.
 */
#include "game/plant/ui/JuiceRunOutLine.h"

#include "game/core/GameFeatures.h"
#include "game/economy/GameManager.h"
#include "game/hud/DialogueService.h"
#include "game/plant/CrankEnergyManager.h"
#include "game/plant/MuscleArea.h"

namespace zt {
namespace {

constexpr double POLL_SECONDS = 0.5;
constexpr int LINE_SECONDS = 7;

} // namespace

void JuiceRunOutLine::Describe(Fields&) {}

void JuiceRunOutLine::Start() {
    _juice = GetComponent<CrankEnergyManager>();
    StartRoutine(Watch());
}

bool JuiceRunOutLine::HasRunOut() const {
    if (!GameManager::Instance()->GameFeatures->IsCrankJuiceUnlocked.Value()) return false;
    const auto& seats = _juice->ActiveMuscles();
    // Without the test for empty seats, a plant with no muscles would match too, as zero thirsty
    // muscles equal zero seats.
    return !seats.empty() && _juice->GetFuel() < 1 &&
           _juice->GetThirstyMusclesCount() == static_cast<int>(seats.size());
}

Task<> JuiceRunOutLine::Watch() {
    while (true) {
        co_await Until([this] { return HasRunOut(); });
        // An active auto-buyer with an amount of zero orders nothing, so it still gets a line, the
        // one that mentions +.
        bool isOrdered = _juice->IsAutoBuyerActive() && _juice->AutoBuyAmount.Value() > 0;
        if (!isOrdered) {
            std::string line = _juice->IsAutoBuyerActive()
                                   ? "Out of crank juice, so the muscles rest and the town goes dark. Tap the juice "
                                     "machine and order bottles with +."
                                   : "Out of crank juice, so the muscles rest and the town goes dark. Tap the juice "
                                     "machine for bottles.";
            DialogueService::Instance()->ShowDialogue(0, nullptr, std::move(line), LINE_SECONDS);
        }
        // Waits after a silent shortage too, so each one is judged once, at its start.
        co_await Until([this] { return !HasRunOut(); });
        co_await Seconds(POLL_SECONDS);
    }
}

} // namespace zt
