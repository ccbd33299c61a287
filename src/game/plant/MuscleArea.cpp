/*
 * Connects a muscle to the plant's juice stock and to its pictures, slider and emoji bubble.
 * Initialize supplies the managers, SetMuscle moves the subscriptions to the new muscle, and
 * events drive the rest: a change of endurance or a delivery of bottles leads to Recharge.
 * SetSpriteState redraws everything, ShowState just the condition. The upgrade hint is refreshed
 * apart from them, once a location is active.
 */
#include "game/plant/MuscleArea.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Animator.h"
#include "game/city/ConsumerManager.h"
#include "game/city/ui/EmojiBubble.h"
#include "game/core/config/UISettings.h"
#include "game/economy/GameManager.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/hud/AudioManager.h"
#include "game/plant/CrankEnergyManager.h"
#include "game/plant/IWorker.h"
#include "game/plant/IWorkersManager.h"
#include "game/plant/PowerPlant.h"
#include "game/plant/config/MusclePrototype.h"

namespace zt {

void MuscleArea::Describe(Fields& fields) {
    Interactable::Describe(fields);
    FIELDS(_characterRenderer, m_enduranceSlider, m_sliderAnimator, m_muscleAnimator, m_emojiBubble);
}

void MuscleArea::Initialize(Location* location, PowerPlant* powerPlant) {
    _location = location;
    _powerPlant = powerPlant;
    // The plant's fuel manager has to be a CrankEnergyManager: the result is used on the next line
    // without a check.
    _crankEnergyManager = powerPlant->FuelManager.As<CrankEnergyManager>();
    _crankEnergyManager->BottlesChanged.Subscribe(this, &MuscleArea::OnBottlesChanged);
    location->MoneyChanged.Subscribe(this, &MuscleArea::SetAnimatorIsUpgradeAvailableState);
    powerPlant->ConsumerManager->OnRewardBuildingConstructed.Subscribe(this, &MuscleArea::OnRewardBuildingConstructed);
}

void MuscleArea::Start() {
    // A tap and the ShowMe event of the upgrade end in the same AreaClicked, so listeners need not
    // tell them apart.
    auto raiseClicked = [this] { AreaClicked.Raise(); };
    OnTouchPhaseTap.Subscribe(this, raiseClicked);
    GameManager::Instance()->ClaimedPrestigePoints.Changed.Subscribe(this,
                                                                     &MuscleArea::SetAnimatorIsUpgradeAvailableState);
    Ref<InventionsManager> upgrades = InventionsManager::Instance();
    upgrades->SubscribeToPlantUpgrades(PlantUpgrades::UpgradeableMuscles, this,
                                       &MuscleArea::SetAnimatorIsUpgradeAvailableState);
    upgrades->SubscribeToPlantUpgrades(PlantUpgrades::UpgradeableMuscles, this, raiseClicked,
                                       UpgradeSubscriptionEvent::ShowMe);
    SetSpriteState();
}

void MuscleArea::OnDestroy() {
    // The manager is empty if the area is destroyed before Initialize.
    if (_crankEnergyManager) _crankEnergyManager->RemoveMuscle(this);
}

// Null empties the seat. Initialize must have run, since both branches use the energy manager.
void MuscleArea::SetMuscle(IWorker* muscle) {
    // The old muscle is let go first; otherwise its endurance would go on driving this area.
    if (m_activeMuscle) {
        m_activeMuscle->CurrentEnduranceChanged.Unsubscribe(this);
        m_activeMuscle->Upgraded.Unsubscribe(this);
        m_activeMuscle->UpdateStateRequest.Unsubscribe(this);
    }
    m_activeMuscle = muscle;
    if (muscle) {
        _crankEnergyManager->AddMuscle(this);
        // Drinks before subscribing, so this change does not come back through OnEnduranceChanged;
        // SetSpriteState below shows the result.
        if (muscle->IsThirsty()) Recharge();
        muscle->Upgraded.Subscribe(this, &MuscleArea::SetSpriteState);
        muscle->CurrentEnduranceChanged.Subscribe(this, &MuscleArea::OnEnduranceChanged);
        muscle->UpdateStateRequest.Subscribe(this, &MuscleArea::OnUpdateStateRequest);
    } else {
        _crankEnergyManager->RemoveMuscle(this);
    }
    SetSpriteState();
    m_muscleAnimator->SetEnabled(true);
}

bool MuscleArea::IsThirsty() const { return m_activeMuscle && m_activeMuscle->IsThirsty(); }

bool MuscleArea::Recharge() {
    // A loaded muscle has no maximum until its location is active, and a bottle would give it nothing.
    if (!m_activeMuscle || m_activeMuscle->MaxEndurance() <= 0 || !_crankEnergyManager->ConsumeBottles(1)) return false;
    m_muscleAnimator->SetTrigger("Drink");
    // Added rather than set, so that an overshoot is carried over: -2 s with a maximum of 60 s
    // becomes 58 s.
    m_activeMuscle->ChangeCurrentEndurance(m_activeMuscle->MaxEndurance());
    return true;
}

void MuscleArea::OpenCrankJuiceMenu() { _crankEnergyManager->OnClick(); }

void MuscleArea::OnBottlesChanged(const VariableChangedEventArgs<BigDouble>& change) {
    // Reacts to a rise alone, because a drink lowers the stock and must not set off another.
    if (change.NewValue > change.PreviousValue && IsThirsty()) Recharge();
}

void MuscleArea::OnEnduranceChanged() {
    ShowEndurance();
    // Recharge runs only for a thirsty muscle, so no bottle goes to one that can still crank.
    // Tired means that the drink was refused as well.
    bool isTired = IsThirsty() && !Recharge();
    if (isTired) AudioManager::Instance()->PlayAudioClipByTag(AudioAssetTag::MuscleTired);
    ShowState(isTired ? MuscleAreaStates::Tired : MuscleAreaStates::Spinning);
}

void MuscleArea::OnUpdateStateRequest() {
    // Tries for a drink as OnEnduranceChanged does, but without the tired sound if there is none.
    if (IsThirsty()) Recharge();
    SetSpriteState();
}

void MuscleArea::OnRewardBuildingConstructed(const std::vector<Boost>& boosts) {
    for (const Boost& boost : boosts) {
        // Other boosts do not concern a muscle and show nothing here.
        if (boost.BoostAttribute != BoostAttribute::SpinBoost && boost.BoostAttribute != BoostAttribute::Endurance)
            continue;
        AudioManager::Instance()->PlayAudioClipByTag(AudioAssetTag::MuscleUpgrade, 0.2f);
        StatDisplayData shown = GameManager::Instance()->UISettings->GetBoostDisplayData(boost, false, true);
        m_emojiBubble->ShowAndHideEmojis(shown.SmallIcon, shown.Text, 3000);
    }
}

// Needs a muscle in the seat: SetSpriteState checks for one, and OnEnduranceChanged is subscribed
// only while there is one.
void MuscleArea::ShowEndurance() {
    m_enduranceSlider->SetMaxValue(m_activeMuscle->MaxEndurance());
    m_enduranceSlider->SetValue(m_activeMuscle->CurrentEndurance());
}

void MuscleArea::SetSpriteState() {
    if (m_activeMuscle) {
        const std::vector<Sprite>& pictures = m_activeMuscle->GetSkinSettings().SkinsByTier;
        int tier = m_activeMuscle->GetTier();
        // Tiers beyond the last picture reuse it: with 3 pictures, tier 5 shows index 2. The list
        // must not be empty, or the index would be -1.
        _characterRenderer->sprite = At(pictures, std::min(tier, static_cast<int>(pictures.size()) - 1));
        m_muscleAnimator->SetInteger("Tier", tier);
        ShowEndurance();
        ShowState(IsThirsty() ? MuscleAreaStates::Tired : MuscleAreaStates::Spinning);
    } else {
        _characterRenderer->sprite = {};
        // Tells the animator that the seat is empty, apart from any real tier.
        m_muscleAnimator->SetInteger("Tier", -1);
        ShowState(MuscleAreaStates::Unassigned);
    }
    SetAnimatorIsUpgradeAvailableState();
}

void MuscleArea::ShowState(MuscleAreaStates state) {
    if (state == MuscleAreaStates::Tired) {
        // The bubble is shared with the boost messages, so the other states hide it only while it
        // shows the juice machine.
        m_emojiBubble->ShowEmoji(Emojis::CrankJuiceMachine, "");
    } else if (m_emojiBubble->IsEmojiShowing(Emojis::CrankJuiceMachine)) {
        m_emojiBubble->HideEmoji();
    }
    m_sliderAnimator->SetBool("ShowSlider", state == MuscleAreaStates::Spinning);
    // The animator receives the bare number, so reordering MuscleAreaStates would change what it
    // plays.
    m_muscleAnimator->SetInteger("State", static_cast<int>(state));
}

void MuscleArea::SetAnimatorIsUpgradeAvailableState() { StartRoutine(ShowUpgradeOnceActive()); }

Task<> MuscleArea::ShowUpgradeOnceActive() {
    co_await LocationsManager::Instance()->GetActiveLocationAsync();
    // Evaluated after the wait, so it goes by the muscle seated then, not by the one at the time
    // of the call.
    m_muscleAnimator->SetBool("IsUpgradeAvailable", IsUpgradeAvailable());
}

bool MuscleArea::IsUpgradeAvailable() const {
    // An empty seat or a locked upgrade ends it here, before a cost is asked for.
    if (!m_activeMuscle || !m_activeMuscle->IsNextUpgradeUnlocked()) return false;
    ZTCost cost = _powerPlant->WorkerManager->GetWorkerUpgradeCost(_location->LocationAsset, m_activeMuscle);
    return GameManager::Instance()->IsPurchasePossible(cost.CostType, cost.Amount);
}

} // namespace zt
