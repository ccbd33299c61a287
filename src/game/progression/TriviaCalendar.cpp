/*
 * Keeps the calendar's animation in step with the trivia of the active location. Start subscribes
 * to the show-me event at once, while Initialize waits for a location before it listens to
 * TriviaManager and picks the first animation.
 */
#include "game/progression/TriviaCalendar.h"

#include "engine/tween/AnimationSequencer.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/progression/TriviaManager.h"
#include "game/world/InteractionController.h"

namespace zt {

void TriviaCalendar::Describe(Fields& fields) {
    FIELDS(_activeAnimation, _inactiveAnimation, _triviaUnlockedShowMeAnimation);
}

void TriviaCalendar::Start() {
    InventionsManager::Instance()->SubscribeToPlantUpgrades(PlantUpgrades::Trivia, this, &TriviaCalendar::OnShowMe,
                                                            UpgradeSubscriptionEvent::ShowMe);
    StartRoutine(Initialize());
}

Task<> TriviaCalendar::Initialize() {
    // Refresh reads the active location, so it cannot run before there is one.
    co_await LocationsManager::Instance()->GetActiveLocationAsync();
    Ref<TriviaManager> trivia = TriviaManager::Instance();
    // No query is needed: GameStarted has already recorded the play before it raises this.
    trivia->TriviaStarted.Subscribe(this, [this] { _inactiveAnimation->Play(); });
    trivia->TriviaReset.Subscribe(this, [this] {
        // The category raised is ignored; Refresh uses the active location's.
        Refresh();
        OpenTriviaMenu();
    });
    Refresh();
}

void TriviaCalendar::Refresh() {
    TriviaCategory category = LocationsManager::Instance()->GetActiveLocationAsset()->TriviaCategory;
    (TriviaManager::Instance()->IsTriviaAvailable(category) ? _activeAnimation : _inactiveAnimation)->Play();
}

void TriviaCalendar::OpenTriviaMenu() { TriviaManager::Instance()->OnRequestShowTriviaUI(); }

void TriviaCalendar::OnShowMe() {
    InteractionController::Instance()->MoveToLab();
    _triviaUnlockedShowMeAnimation->Play();
}

} // namespace zt
