/*
 * Shows the gramophone once its plant upgrade is owned and ties its animation and notes to the
 * music's pitch. Start launches InitializeOnceActive, which waits for the active location because
 * ownership is asked for that location. Until it finishes, _initialized keeps Update idle.
 */
#include "game/plant/visuals/Gramophone.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Animator.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/hud/AudioManager.h"
#include "game/world/InteractionController.h"

namespace zt {

void Gramophone::Describe(Fields& fields) { FIELDS(_visualWrapper, _animator, _musicNotesParticles); }

void Gramophone::Start() { StartRoutine(InitializeOnceActive()); }

Task<> Gramophone::InitializeOnceActive() {
    Ref<Location> location = co_await LocationsManager::Instance()->GetActiveLocationAsync();
    Ref<InventionsManager> upgrades = InventionsManager::Instance();
    bool isOwned =
        upgrades->IsPlantUpgradeActive(PlantUpgrades::Gramophone, UpgradeScope::Either, location->LocationAsset);
    _visualWrapper->SetActive(isOwned);
    // An owned upgrade needs no subscriptions. Otherwise one shows the gramophone when the upgrade
    // arrives, and the other answers ShowMe by moving to the crank.
    if (!isOwned) {
        upgrades->SubscribeToPlantUpgrades(PlantUpgrades::Gramophone, this,
                                           [this] { _visualWrapper->SetActive(true); });
        upgrades->SubscribeToPlantUpgrades(
            PlantUpgrades::Gramophone, this, [] { InteractionController::Instance()->MoveToCrank(); },
            UpgradeSubscriptionEvent::ShowMe);
    }
    _initialized = true;
}

void Gramophone::Update() {
    if (!_initialized) return;
    float pitch = AudioManager::Instance()->Pitch();
    // From 0.8 up to just below 1 the flag keeps its last value, so a sliding pitch does not flip
    // it: 1 sets it, 0.9 leaves it set and 0.7 clears it.
    if (pitch == 1 || pitch < 0.8f) _animator->SetBool("IsFast", pitch == 1);
    // Notes thin out with the pitch: 5 at pitch 1, 4 at 0.8.
    _musicNotesParticles->rate = pitch * 5;
    _animator->speed = pitch;
}

void Gramophone::OpenMenu() { AudioManager::Instance()->OnRequestOpenMusicPlayerMenu(); }

} // namespace zt
