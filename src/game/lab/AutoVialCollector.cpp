#include "game/lab/AutoVialCollector.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Animator.h"
#include "game/core/CalcUtils.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/lab/Lab.h"
#include "game/lab/LabManager.h"
#include "game/lab/LiquidLevel.h"
#include "game/lab/VialCollector.h"

namespace zt {

void AutoVialCollector::Describe(Fields& fields) {
    FIELDS(_vialCollector, m_animator, m_bottleLiquid, m_timeLeftLabel);
}

void AutoVialCollector::Initialize(Location* location, Lab* lab) {
    _lab = lab;
    m_isUnlocked.Changed.Subscribe(this, [this](bool unlocked) { m_animator->SetBool("IsActive", unlocked); });
    SetLiquidLevel(m_bottleLiquid->material, 0);

    // Grease unlocks it when claimed, so at start-up too: a reload would otherwise stop a collector that ran.
    Ref<InventionsManager> inventions = InventionsManager::Instance();
    for (PlantUpgrades upgrade : {PlantUpgrades::AutoVialCollector, PlantUpgrades::AutoVialCollectorGrease}) {
        if (inventions->IsPlantUpgradeActive(upgrade, UpgradeScope::Either, location->LocationAsset))
            m_isUnlocked.Set(true);
        inventions->SubscribeToPlantUpgrades(upgrade, this, [this] { m_isUnlocked.Set(true); });
    }
}

void AutoVialCollector::Update() {
    if (!m_isUnlocked.Value()) return;
    const float rate = _lab->LabManager->GetAutoVialCollectionRate();
    if (_collectionProgression < 1) {
        _collectionProgression += rate * Time::Delta();
    } else {
        _vialCollector->Collect(1);
        _collectionProgression = 0;
    }
    SetLiquidLevel(m_bottleLiquid->material, _collectionProgression);
    // Past a thousand a minute the plain figure no longer fits on the collector's plate.
    const float perMinute = rate * 60;
    m_timeLeftLabel->SetText(
        Format("+{0}/m", perMinute < 1000 ? ToText(perMinute, "F1") : CalcUtils::FormatNumber(perMinute, 1)));
}

} // namespace zt
