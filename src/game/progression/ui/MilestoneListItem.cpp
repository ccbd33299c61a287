/*
 * Fills one row with a milestone's goal, reward and progress, and lets the player claim it.
 * Initialize sets the texts that stay fixed and subscribes to the milestone, while UpdateState
 * redraws what depends on the claim and the progress. UpdateState reads both anew from
 * MilestonesManager on every run, so the row stores nothing but the milestone itself.
 */
#include "game/progression/ui/MilestoneListItem.h"

#include "game/economy/config/ZTResource.h"
#include "game/hud/TMPTags.h"
#include "game/inventory/config/InventoryItemPrototype.h"
#include "game/progression/MilestonesManager.h"
#include "game/progression/RewardPresentation.h"
#include "game/progression/config/MilestonePrototype.h"

namespace zt {

void MilestoneListItem::Describe(Fields& fields) {
    FIELDS(_goalLabel, _progressBar, _progressLabel, _rewardHeader, _rewardLabel, _claimButton, _rewardSpawn,
           _claimedBackground, _unclaimedGoalColor, _claimedGoalColor);
}

void MilestoneListItem::Initialize(MilestonePrototype* milestone) {
    // Has to come first, since RewardText and UpdateState read _milestone.
    _milestone = milestone;
    _claimButton->Clicked.Subscribe(this, &MilestoneListItem::OnClaimClicked);
    _goalLabel->SetText(MilestonesManager::GetGoalText(milestone, true));
    _rewardLabel->SetText(TMPTags::GetMaterialPresetTag(RewardText(), TMPTags::LANA_GOLD_PRESET));
    MilestonesManager::Instance()->SubscribeToMilestone(milestone, this, &MilestoneListItem::UpdateState);
    UpdateState();
}

// An item reward puts the amount before the item's name; for the other kinds TMPTags does the
// wording, with RewardType as the fallback when neither test holds.
std::string MilestoneListItem::RewardText() const {
    BigDouble amount = _milestone->RewardAmount;
    if (_milestone->IsInventoryItemReward()) return Format("{0} {1}", amount, _milestone->InventoryItemReward->Name);
    if (_milestone->IsZTResourceReward()) return TMPTags::GetRewardString(amount, _milestone->ZTResource);
    return TMPTags::GetRewardString(amount, _milestone->RewardType);
}

void MilestoneListItem::UpdateState() {
    Ref<MilestonesManager> milestones = MilestonesManager::Instance();
    bool claimed = milestones->IsClaimed(_milestone);
    _goalLabel->SetColor(claimed ? _claimedGoalColor : _unclaimedGoalColor);
    _claimedBackground->SetActive(claimed);
    _rewardHeader->SetText(
        TMPTags::GetMaterialPresetTag("Reward", claimed ? TMPTags::LANA_GREEN_PRESET : TMPTags::LANA_SILVER_PRESET));
    _progressBar->SetActive(!claimed);
    _claimButton->SetActive(!claimed);
    // The bar and the button are hidden by now, so a claimed row needs no progress.
    if (claimed) return;

    MilestoneProgressData progress = milestones->GetMilestoneProgress(_milestone);
    // Amount strings of 30 and 50 read "LVL 30/50".
    _progressLabel->SetText(Format("LVL {0}/{1}", progress.CurrentAmountString, progress.GoalAmountString));
    _progressBar->SetValue(progress.Progress);
    _claimButton->SetInteractable(progress.IsComplete());
}

void MilestoneListItem::OnClaimClicked() {
    MilestonesManager::Instance()->ClaimMilestone(_milestone);
    RewardPresentation::Of(*_milestone).FlyFrom(_rewardSpawn);
    // Comes after the claim, so that the row is redrawn from the state the claim left behind.
    UpdateState();
}

} // namespace zt
