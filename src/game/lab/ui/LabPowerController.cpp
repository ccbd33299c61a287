/*
 * Refreshes the power panel every frame from the laboratory's LabPower, so it needs no
 * subscription for the figures. The one event it listens to, a claimed power extension, merely
 * makes the usage label bounce.
 */
#include "game/lab/ui/LabPowerController.h"

#include "engine/tween/Tweens.h"
#include "game/core/CalcUtils.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/hud/TMPTags.h"
#include "game/lab/Lab.h"
#include "game/lab/LabManager.h"
#include "game/lab/ScientistManager.h"

namespace zt {

void LabPowerController::Describe(Fields& fields) { FIELDS(m_powerSlider, m_powerUsageLabel, _fillRateLabel); }

void LabPowerController::Initialize(Location* location) {
    _location = location;
    InventionsManager::Instance()->SubscribeToPlantUpgrades(PlantUpgrades::ResearchPowerExtension, this,
                                                            &LabPowerController::OnResearchPowerClaimed);
}

void LabPowerController::OnResearchPowerClaimed() {
    // An earlier bounce is stopped first, so that two tweens don't fight over the label's scale.
    m_researchPowerClaimedSequence.Kill();
    m_researchPowerClaimedSequence = Tweens::Scale(m_powerUsageLabel, 1.3f, 0.3f).From(1.f).SetLoops(2, LoopType::Yoyo);
}

void LabPowerController::Update() {
    // There is nothing to show before Initialize, or while the location has no lab.
    if (!_location || !_location->Lab) return;
    const LabManager& manager = *_location->Lab->LabManager;
    const auto [usage, max] = manager.LabPower.Value();
    // Without usage the division is skipped, which avoids 0/0 when there is no power either.
    m_powerSlider->SetValue(usage == 0 ? 0 : (usage / max).ToFloat());
    if (max == 0) {
        m_powerUsageLabel->SetText("No Power");
        return;
    }
    m_powerUsageLabel->SetText(Format("{0}/{1}W", usage, max));
    if (ScientistManager::Instance()->GetActiveScientists(_location->ID()).empty()) {
        _fillRateLabel->SetText("No Active Scientists");
    } else {
        // The rate is per second and the label per minute: 0.5 becomes 30.
        _fillRateLabel->SetText(
            Format("+{0}{1}/m", TMPTags::RESEARCH, CalcUtils::ShortFormat(manager.GetFillPerSecond() * 60)));
    }
}

} // namespace zt
