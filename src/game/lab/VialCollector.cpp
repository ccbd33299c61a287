/*
 * Runs the vial counter of one laboratory. Update turns the power in use into progress towards the
 * next vial, and ApplyProgression adds vials in bulk; both stop at the capacity kept in
 * m_maxVials. Collect moves pending vials into the location's research points. Boosts, inventions
 * and staff changes lead to SetMaxVials, and a changed capacity redraws the label through
 * UpdateState. Initialize has to come first, because the other steps use the location and the lab
 * it stores.
 */
#include "game/lab/VialCollector.h"

#include "engine/render/SpriteRenderer.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/UpgradesNotificationService.h"
#include "game/economy/config/LocationAsset.h"
#include "game/lab/Lab.h"
#include "game/lab/LabManager.h"
#include "game/lab/LabSavedProperties.h"
#include "game/lab/LiquidLevel.h"
#include "game/lab/ScientistManager.h"
#include "game/lab/config/LabConfig.h"

namespace zt {

void VialCollector::Describe(Fields& fields) { FIELDS(m_vialsCounterLabel, m_claimButton, m_vialLiquid); }

void VialCollector::Initialize(Location* location, Lab* lab) {
    _lab = lab;
    _location = location;
    m_currentVials = 0;
    m_maxVials.Reset(location->LocationAsset->LabConfig->StartingMaxVials);
    m_maxVials.ChangedWithoutVariables.Subscribe(this, &VialCollector::UpdateState);
    SetLiquidLevel(m_vialLiquid->material, 0);

    for (PlantUpgrades upgrade : {PlantUpgrades::VialExtension, PlantUpgrades::CapacityBoost}) {
        InventionsManager::Instance()->SubscribeToPlantUpgrades(upgrade, this, &VialCollector::SetMaxVials);
    }
    ScientistManager::Instance()->ScientistChagned.Subscribe(this, &VialCollector::SetMaxVials);
    UpgradesNotificationService::Instance()->SubscribeToBoostAttribute(BoostAttribute::VialCapacity, this,
                                                                       &VialCollector::SetMaxVials);
    m_claimButton->Clicked.Subscribe(this, &VialCollector::OnClaim);

    // Not a frame later: the absence is settled right after this event, and clamped to the capacity.
    LocationsManager::Instance()->ActiveLocationChanged.Subscribe(this, [this] {
        SetMaxVials();
        UpdateState();
    });
}

// Restores the two counters only. The label catches up at the next UpdateState, which a change of
// the active location also brings.
void VialCollector::Load(const LabSavedProperties& saved) {
    m_currentVials = saved.PendingVials;
    m_vialProgression = saved.VialProgression;
}

void VialCollector::PrestigeReset() {
    m_vialProgression = 0;
    m_currentVials = 0;
    SetMaxVials();
    // The count has dropped to 0 even if the capacity stays the same, so the redraw can't be left
    // to the capacity's listener.
    UpdateState();
}

float VialCollector::GetWorldTimeGenerationRate() const {
    const LabManager& manager = *_lab->LabManager;
    // With 50 W in use and a divider of 100 this is 0.5, or one vial every two seconds.
    return manager.LabPower.Value().PowerUsage.ToFloat() / static_cast<float>(manager.VialProgressionDivider);
}

BigDouble VialCollector::GetUnconstrainedIdleVialsToAdd(TimeSpan worldTimeSpan) const {
    const BigDouble vials = worldTimeSpan.TotalSeconds() * GetWorldTimeGenerationRate();
    // No power over a divider of 0 would make the rate NaN, and that would stick in the vial count
    // once added.
    return vials.IsNaN() ? 0 : vials;
}

void VialCollector::Collect(BigDouble amountToAttempt) {
    const BigDouble amount = BigDouble::Min(amountToAttempt, m_currentVials);
    m_currentVials -= amount;
    _location->IncreaseResearchPoints(amount);
    UpdateState();
}

void VialCollector::ApplyProgression(BigDouble vialsToAdd) {
    // Whole vials only: 7 pending plus 2.6 with room for 10 gives 9, and the 0.6 doesn't go into
    // m_vialProgression.
    m_currentVials = BigDouble::Floor(Clamp(m_currentVials + vialsToAdd, 0, MaxVials()));
    UpdateState();
}

void VialCollector::SetMaxVials() {
    if (_location->IsBound()) m_maxVials.Set(_lab->LabManager->GetMaxVials());
}

void VialCollector::UpdateState() {
    m_vialsCounterLabel->SetText(Format("{0} / {1}", m_currentVials, MaxVials()));
    m_claimButton->SetInteractable(m_currentVials > 0);
}

void VialCollector::Update() {
    if (!_lab) return;
    if (m_currentVials < MaxVials()) {
        if (m_vialProgression < 1) {
            m_vialProgression += GetWorldTimeGenerationRate() * Time::Delta();
        } else {
            ++m_currentVials;
            // The excess is carried over: progress of 1.03 becomes one vial and 0.03 towards the
            // next.
            m_vialProgression = std::max(m_vialProgression - 1, 0.f);
            UpdateState();
        }
    }
    SetLiquidLevel(m_vialLiquid->material, m_currentVials == MaxVials() ? 1 : m_vialProgression);
}

} // namespace zt
