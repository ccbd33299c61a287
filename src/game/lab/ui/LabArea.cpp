/*
 * Drives one clickable piece of the laboratory. Its material follows IsUnlocked, which asks the
 * game features or the inventions depending on the menu type; other menu types count as unlocked.
 * Start waits for an active location, paints the area and then subscribes to the unlocking events
 * that concern its menu. Unlocking goes through OnUnlock, which celebrates, while other changes
 * only repaint.
 */
#include "game/lab/ui/LabArea.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameFeatures.h"
#include "game/core/ZTTag.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/GameManager.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/hud/AudioManager.h"
#include "game/world/InteractionController.h"

namespace zt {

void LabArea::Describe(Fields& fields) {
    FIELDS(_menuType, m_spriteRenderer, m_enabledMaterial, m_disabledMaterial, m_unlockParticles, _tags);
}

void LabArea::Start() { StartRoutine(Subscribe()); }

// Only repaints. The subscriptions belong to Start, so loading again doesn't add listeners.
void LabArea::Load() { StartRoutine(SetMaterialOnceActive()); }

Task<> LabArea::Subscribe() {
    co_await SetMaterialOnceActive();
    if (_menuType == MenuType::LabUpgradesMenu) {
        GameManager::Instance()->GameFeatures->IsLabUpgradesUnlocked.Changed.Subscribe(this, &LabArea::OnUnlock);
    } else if (_menuType == MenuType::LabProductsMenu) {
        Ref<InventionsManager> inventions = InventionsManager::Instance();
        inventions->SubscribeToPlantUpgrades(PlantUpgrades::ProductsResearch, this,
                                             &LabArea::OnProductsResearchClaimed);
        inventions->SubscribeToPlantUpgrades(PlantUpgrades::ProductsResearch, this, &LabArea::OnShowMe,
                                             UpgradeSubscriptionEvent::ShowMe);
        // A prestige takes the research away again.
        inventions->ResetCompleted.Subscribe(this, &LabArea::SetMaterial);
    }
}

Task<> LabArea::SetMaterialOnceActive() {
    // The products check in IsUnlocked depends on the active location and would say locked without
    // one.
    co_await LocationsManager::Instance()->GetActiveLocationAsync();
    SetMaterial();
}

bool LabArea::IsUnlocked() const {
    if (_menuType == MenuType::LabUpgradesMenu)
        return GameManager::Instance()->GameFeatures->IsLabUpgradesUnlocked.Value();
    if (_menuType != MenuType::LabProductsMenu) return true;
    const LocationAsset* location = LocationsManager::Instance()->GetActiveLocationAsset();
    return location && InventionsManager::Instance()->IsPlantUpgradeActive(PlantUpgrades::ProductsResearch,
                                                                           UpgradeScope::Either, location);
}

void LabArea::OnClick() {
    if (IsUnlocked()) UIManager::Instance()->GetMenuByType(_menuType)->OpenMenu(_tags);
}

void LabArea::SetMaterial() { m_spriteRenderer->material = IsUnlocked() ? m_enabledMaterial : m_disabledMaterial; }

void LabArea::OnProductsResearchClaimed(IUpgrade* upgrade) {
    // The cast gives null for an upgrade that isn't global; that case, like an unclaimed one, ends
    // in a plain repaint without the celebration.
    auto* global = dynamic_cast<IGlobalUpgrade*>(upgrade);
    if (global && global->IsClaimed()) {
        OnUnlock();
    } else {
        SetMaterial();
    }
}

void LabArea::OnUnlock() {
    // Set directly, without asking IsUnlocked: whoever calls this has already established the
    // unlock.
    m_spriteRenderer->material = m_enabledMaterial;
    InteractionController::Instance()->MoveToLab();
    if (m_unlockParticles) m_unlockParticles->Emit(100);
    AudioManager::Instance()->PlayAudioClipByTag(AudioAssetTag::Celebration);
}

void LabArea::OnShowMe() {
    // A repeated request restarts the pulse instead of leaving two tweens on the same outline.
    _showMeSequence.Kill();
    // Six passes of one second, alternately up and down, make three pulses. The even number brings
    // the outline back to 0 at the end.
    _showMeSequence =
        Tweens::MaterialFloat(m_spriteRenderer, "_OutlineAlpha", 1, 1).From(0.f).SetLoops(6, LoopType::Yoyo);
}

} // namespace zt
