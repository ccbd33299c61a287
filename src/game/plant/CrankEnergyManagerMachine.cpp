/*
 * Runs the visible side of the juice machine: its picture, stock label, sounds, guide animation
 * and click. Awake draws the stock and starts listening to it, while InitializeMachine hooks up
 * the worker, guide and invention services. ShowStock and SetSpriteByCapacity write to the same
 * sprite renderer, each only when its own list of pictures has something to show.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Animator.h"
#include "game/core/GameFeatures.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/hud/AudioManager.h"
#include "game/plant/CrankEnergyManager.h"
#include "game/plant/CrankTurbine.h"
#include "game/plant/PowerPlant.h"
#include "game/plant/WorkersManager.h"
#include "game/progression/GuideManager.h"

namespace zt {

namespace {

constexpr double SECONDS_BETWEEN_GULPS = 30;

} // namespace

void CrankEnergyManager::Describe(Fields& fields) {
    FIELDS(m_spriteRenderer, _juiceQuantitySprites, _levelToSprites, _showQuantityLabel, m_quantityLabel,
           m_visualWrapper, m_gameFeatures, _guideAnimator, m_doroziSprite);
}

void CrankEnergyManager::Awake() {
    _lastBottleUsedEffectPlayTime = Time::Now();
    m_visualWrapper->SetActive(false);
    m_quantityLabel->SetActive(_showQuantityLabel);
    ShowStock();
    BottlesChanged.Subscribe(this, &CrankEnergyManager::OnBottlesChanged);
    // Shows the machine when the unlock happens during play; InitializeMachine covers a feature
    // that is already unlocked by then.
    m_gameFeatures->IsCrankJuiceUnlocked.Changed.Subscribe(this, [this] { m_visualWrapper->SetActive(true); });
}

void CrankEnergyManager::InitializeMachine() {
    WorkersManager::Instance()->WorkerHired.Subscribe(this, &CrankEnergyManager::UpdateDorozi);
    _guideManager = GuideManager::Instance();
    _guideManager->Register(GuideElements::CrankJuiceMachine, _guideAnimator);
    if (m_gameFeatures->IsCrankJuiceUnlocked.Value()) m_visualWrapper->SetActive(true);
    UpdateDorozi();
    SetSpriteByCapacity();
    for (auto upgrade : {PlantUpgrades::CrankJuiceCapacityMultiplier, PlantUpgrades::CrankJuiceCapacityExtension})
        InventionsManager::Instance()->SubscribeToPlantUpgrades(upgrade, this,
                                                                &CrankEnergyManager::SetSpriteByCapacity);
}

void CrankEnergyManager::OnDestroy() {
    // The guide manager is null if InitializeMachine never ran, and then there is nothing to
    // unregister.
    if (_guideManager) _guideManager->Unregister(GuideElements::CrankJuiceMachine, _guideAnimator);
}

void CrankEnergyManager::OnBottlesChanged(const VariableChangedEventArgs<BigDouble>& change) {
    ShowStock();
    _guideAnimator->SetTrigger("StockChanged");
    if (change.NewValue > change.PreviousValue) {
        // Every gain is heard, but drinking sounds at most once in 30 seconds. Awake starts that
        // clock, so the first half minute has no drinking sound.
        AudioManager::Instance()->PlayAudioClipByTag(AudioAssetTag::CrankJuiceAdded);
    } else if ((Time::Now() - _lastBottleUsedEffectPlayTime).TotalSeconds() > SECONDS_BETWEEN_GULPS) {
        _lastBottleUsedEffectPlayTime = Time::Now();
        AudioManager::Instance()->PlayAudioClipByTag(AudioAssetTag::CrankJuiceUsed);
    }
}

void CrankEnergyManager::ShowStock() {
    // A stock past the last picture keeps the last one: with 5 pictures, 3 bottles show index 3
    // and 12 bottles show index 4.
    if (int pictures = static_cast<int>(_juiceQuantitySprites.size()))
        m_spriteRenderer->sprite = _juiceQuantitySprites[Clamp(ToInt(m_bottles.ToDouble()), 0, pictures - 1)];
    // 99 is still written out; 100 becomes "99+".
    if (_showQuantityLabel) m_quantityLabel->SetText(m_bottles > 99 ? "99+" : m_bottles.ToString());
}

int CrankEnergyManager::GetLevel() const {
    BigDouble capacity = GetMaxCapacity();
    // Searches from the end, so the list must be sorted by rising Level. With levels 0, 50 and 200
    // and a capacity of 120, index 2 is passed over and 1 is returned. An empty list gives -1.
    int level = static_cast<int>(_levelToSprites.size()) - 1;
    while (level >= 0 && _levelToSprites[level].Level > capacity) --level;
    return level;
}

void CrankEnergyManager::SetSpriteByCapacity() {
    if (int level = GetLevel(); level >= 0) m_spriteRenderer->sprite = _levelToSprites[level].Sprite;
}

void CrankEnergyManager::UpdateDorozi() { m_doroziSprite->SetActive(!AreMusclesHired()); }

void CrankEnergyManager::OnClick() {
    Ref<UIManager> menus = UIManager::Instance();
    if (AreMusclesHired()) {
        menus->GetMenuByType(MenuType::JuiceManagementMenu)->OpenMenu(false);
        return;
    }
    // The muscle menu opens for a turbine, so the first one is looked up on the first such click
    // and kept.
    if (!m_firstTurbine) m_firstTurbine = At(_location->PowerPlant->ActiveTurbines, 0).As<CrankTurbine>();
    menus->GetMenuByType(MenuType::MuscleManagementMenu)->OpenMenu(m_firstTurbine);
}

} // namespace zt
