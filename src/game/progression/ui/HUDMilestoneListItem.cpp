/*
 * Shows one milestone as a badge that slides open to its description and, once the goal is
 * reached, to a claim button. SetMilestoneData moves the progress subscription to the new
 * milestone and fades the texts over. SetMilestoneProgress then receives each report, updates the
 * bars and remembers the values in _lastProgress, which Expand uses to choose the width. Opening
 * and closing share the _slide tween, so each cancels the other. A claim starts the reward's
 * presentation before it tells MilestonesManager.
 */
#include "game/progression/ui/HUDMilestoneListItem.h"

#include "engine/tween/Tweens.h"
#include "game/core/config/UISettings.h"
#include "game/economy/GameManager.h"
#include "game/hud/animation/SequencerSteps.h"
#include "game/inventory/config/InventoryItemPrototype.h"
#include "game/inventory/ui/RewardGrantedMenu.h"
#include "game/progression/MilestonesManager.h"
#include "game/progression/RewardPresentation.h"
#include "game/progression/config/MilestonePrototype.h"

namespace zt {

namespace {

// The badge is measured in units of this many pixels.
constexpr float UNIT = 3.5f;
// This is 752.5 by 140 pixels. With the claim button the width grows to 840, and the collapsed
// badge is 140 by 140.
constexpr Vec2 EXPANDED_SIZE{215 * UNIT, 40 * UNIT};
constexpr Vec2 EXPANDED_TO_CLAIM_SIZE{240 * UNIT, 40 * UNIT};
constexpr Vec2 COLLAPSED_SIZE{40 * UNIT, 40 * UNIT};
constexpr float SLIDE_SECONDS = 0.5f;
constexpr float FADE_SECONDS = 0.2f;
constexpr float SHOW_SECONDS = 0.1f;
constexpr float OPEN_ICON_DEGREES = -30;
constexpr double SHAKE_PAUSE_SECONDS = 1;
constexpr float SHAKE_SECONDS = 0.5f;
constexpr float SHAKE_STRENGTH = 1;
constexpr int SHAKE_SWINGS = 10;

} // namespace

void HUDMilestoneListItem::Describe(Fields& fields) {
    FIELDS(_goalLabel, _rewardAmountLabel, _progressAmountLabel, _rewardIcon, _iconProgressBar, _descriptionProgressBar,
           _iconButton, _claimButton, _canvasGroup, _descriptionWrapper, _claimGroup, _expandableContent,
           _rewardResourceSpawn);
}

void HUDMilestoneListItem::Awake() {
    _iconButton->Clicked.Subscribe(this, [this] { _isExpanded ? Collapse() : Expand(); });
    _claimButton->Clicked.Subscribe(this, &HUDMilestoneListItem::OnClaimClicked);
    // Starts closed without a visible slide, whatever the prefab looks like.
    HideExpandableContent();
}

void HUDMilestoneListItem::HideExpandableContent() {
    Collapse();
    // Jumps to the end of the collapse that was just started.
    _slide.Complete();
}

void HUDMilestoneListItem::SetShown(bool shown) {
    // Without this, a hide soon after a show would leave two tweens pulling at the same alpha.
    _fade.Kill();
    _fade = Tweens::Fade(_canvasGroup, shown ? 1 : 0, SHOW_SECONDS).OnComplete([this, shown] {
        _canvasGroup->SetBlocksRaycasts(shown);
    });
}

void HUDMilestoneListItem::Expand() {
    _isExpanded = true;
    // Progress may have been reported while the badge was closed, so the last report decides
    // whether there is room for the claim button.
    SlideOpen(_lastProgress.IsComplete());
}

void HUDMilestoneListItem::SlideOpen(bool withClaim) {
    // Remembered so that SetMilestoneProgress slides again only when completeness differs from
    // what is on show.
    _isClaimExpanded = withClaim;
    _claimGroup->SetBlocksRaycasts(withClaim);
    // The new sequence starts from wherever the old one stopped, so a change of mind midway does
    // not jump.
    _slide.Kill();
    _slide =
        Tweens::NewSequence(this)
            .Append(Tweens::Fade(_goalLabel, 1, FADE_SECONDS))
            .Join(Tweens::Size(_expandableContent, withClaim ? EXPANDED_TO_CLAIM_SIZE : EXPANDED_SIZE, SLIDE_SECONDS)
                      .SetEase(Ease::OutBack))
            .Join(Tweens::Rotate(_rewardIcon, OPEN_ICON_DEGREES, 1).SetEase(Ease::OutElastic))
            .Join(Tweens::Fade(_claimGroup, withClaim ? 1 : 0, FADE_SECONDS));
}

void HUDMilestoneListItem::Collapse() {
    _isExpanded = false;
    _isClaimExpanded = false;
    // Taps are refused at once, not when the fade ends, so the vanishing claim button cannot be
    // pressed.
    _claimGroup->SetBlocksRaycasts(false);
    _slide.Kill();
    _slide = Tweens::NewSequence(this)
                 .Append(Tweens::Size(_expandableContent, COLLAPSED_SIZE, SLIDE_SECONDS).SetEase(Ease::InBack))
                 .Join(Tweens::Rotate(_rewardIcon, 0, FADE_SECONDS).SetEase(Ease::OutBounce))
                 .Join(Tweens::Fade(_goalLabel, 0, FADE_SECONDS))
                 .Join(Tweens::Fade(_claimGroup, 0, FADE_SECONDS));
}

// The milestone itself changes at once, so that a tap during the fade cannot reach the one before.
void HUDMilestoneListItem::SetMilestoneData(MilestonePrototype* milestone, std::string goalDescription,
                                            std::string rewardAmount, Sprite icon) {
    Ref<MilestonesManager> milestones = MilestonesManager::Instance();
    // Otherwise reports for the old milestone would keep overwriting the bars of the new one.
    if (_milestone) milestones->UnsubscribeFromMilestone(_milestone, this);
    _milestone = milestone;
    milestones->SubscribeToMilestone(milestone, this, &HUDMilestoneListItem::SetMilestoneProgress);
    // A swap still waiting for its fade would later write the old texts over the new ones.
    _swap.Stop();
    _swap = StartRoutine(SwapDescription(std::move(goalDescription), std::move(rewardAmount), icon));
}

Task<> HUDMilestoneListItem::SwapDescription(std::string goalDescription, std::string rewardAmount, Sprite icon) {
    // Stopping the routine does not stop a fade it has already started, and that one would work
    // against the fade-out below.
    Tweens::Kill(&_descriptionWrapper->GetObject());
    // The badge shows the old reward until the old description has faded.
    LeanExtensions::SetActiveTransition(_rewardIcon, icon, FADE_SECONDS);
    // The texts change only when the wrapper is invisible, 0.2 seconds after the start.
    co_await Tweens::Fade(_descriptionWrapper, 0, FADE_SECONDS);
    _goalLabel->SetText(goalDescription);
    _rewardAmountLabel->SetText(rewardAmount);
    // Still the milestone the texts belong to, as a newer one stops this routine. The icon of a
    // prestige multiplier sits 3.5 pixels off the position of the others.
    _rewardIcon->GetObject().SetAnchoredPosition(
        {0, _milestone->RewardType == RewardType::PrestigeMultiplier ? UNIT : 0});
    Tweens::Fade(_descriptionWrapper, 1, FADE_SECONDS);
}

void HUDMilestoneListItem::SetMilestoneProgress(const MilestoneProgressData& progress) {
    const UISettings& settings = *GameManager::Instance()->UISettings;
    // Taken from this report, because _lastProgress still holds the previous one until the end of
    // the method.
    bool complete = progress.IsComplete();
    _progressAmountLabel->SetText(Format("{0}/{1}", progress.CurrentAmountString, progress.GoalAmountString));
    // The ring is a half circle.
    _iconProgressBar->SetFillAmount(Clamp01(progress.Progress) * 0.5f);
    _descriptionProgressBar->SetFillAmount(progress.Progress);
    for (FilledGraphic* bar : {_iconProgressBar, _descriptionProgressBar})
        bar->SetColor(complete ? settings.SliderCompleteColor : settings.SliderInProgressColor);

    // An open badge widens from 752.5 to 840 pixels when the goal is reached, and narrows again if
    // the next milestone is incomplete. A closed one waits for Expand.
    if (_isExpanded && _isClaimExpanded != complete) SlideOpen(complete);
    _claimButton->SetInteractable(complete);
    // The icon shakes only when progress rises after more than a second without a report. Reports
    // every 0.2 seconds shake it at the first rise at most, not continuously.
    if (progress.Progress > _lastProgress.Progress && Time::Elapsed() - _lastProgressTime > SHAKE_PAUSE_SECONDS)
        Tweens::PunchScale(_rewardIcon, SHAKE_STRENGTH, SHAKE_SECONDS, SHAKE_SWINGS);
    // Must follow the comparison above, which needs the previous value.
    _lastProgress = progress;
    _lastProgressTime = Time::Elapsed();
}

void HUDMilestoneListItem::OnClaimClicked() {
    Ref<MilestonesManager> milestones = MilestonesManager::Instance();
    // A second tap could arrive before the badge has moved on, and would present the reward again.
    if (milestones->IsClaimed(_milestone)) return;
    RewardPresentation reward = RewardPresentation::Of(*_milestone);
    // The flight starts at the badge's own spawn point.
    reward.FlyFrom(_rewardResourceSpawn);
    // An item also gets the reward menu; other rewards have only the flight.
    if (_milestone->IsInventoryItemReward())
        RewardGrantedMenu::Instance()->Open(reward.item, reward.amount, true, false);
    // Claimed last, so that the steps above still speak of this milestone even if claiming gives
    // the badge another.
    milestones->ClaimMilestone(_milestone);
}

} // namespace zt
