/*
 * Fills a row from a milestone, its location and its progress. Nothing is subscribed, so later
 * progress shows only after another call of Initialize.
 */
#include "game/progression/ui/OverworldMilestoneListItem.h"

#include "game/core/config/UISettings.h"
#include "game/economy/GameManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/progression/MilestonesManager.h"
#include "game/progression/config/MilestonePrototype.h"

namespace zt {

void OverworldMilestoneListItem::Describe(Fields& fields) {
    FIELDS(_locationLabel, _goalLabel, _progressLabel, _goalIcon, _progessBarFill, _checkmark);
}

// Static, so that the wording can be had without a row.
std::string OverworldMilestoneListItem::GetGoalText(const MilestonePrototype* milestone) {
    return MilestonesManager::GetGoalText(milestone, false);
}

void OverworldMilestoneListItem::Initialize(const MilestonePrototype* milestone) {
    _locationLabel->SetText(milestone->LocationAsset->Name);
    _goalLabel->SetText(GetGoalText(milestone));
    // A goal type without UI settings leaves the icon as it was.
    if (const auto* look =
            GameManager::Instance()->UISettings->GetMilestoneGoalUISettingsByGoalType(milestone->GoalType))
        _goalIcon->SetSprite(look->Sprite);

    MilestoneProgressData progress = MilestonesManager::Instance()->GetMilestoneProgress(milestone);
    // Hired scientists are a count and not a level: 3 of 10 reads "3/10" for them and "LVL 3/10"
    // for the other goals.
    _progressLabel->SetText(
        Format(milestone->GoalType == MilestoneGoalType::ScientistsHired ? "{0}/{1}" : "LVL {0}/{1}",
               progress.CurrentAmountString, progress.GoalAmountString));
    _progessBarFill->SetValue(progress.Progress);
    _checkmark->SetActive(progress.IsComplete());
}

} // namespace zt
