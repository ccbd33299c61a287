#pragma once

#include "engine/Prelude.h"
#include "engine/tween/Tween.h"
#include "game/progression/MilestoneGoals.h"

namespace zt {

// A milestone's badge in the HUD, which slides open to show its goal and, once that is met, the claim button.
class HUDMilestoneListItem : public Component {
public:
    void Describe(Fields& fields) override;

    // The texts change behind a short fade.
    void SetMilestoneData(MilestonePrototype* milestone, std::string goalDescription, std::string rewardAmount,
                          Sprite icon);
    void SetMilestoneProgress(const MilestoneProgressData& progress);

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void Expand();
    void Collapse();
    bool IsExpanded() const { return _isExpanded || _isClaimExpanded; }
    // The badge that opens and shuts the goal, which stands in the HUD while the goal is shut.
    const GameObject& Badge() const { return _iconButton->GetObject(); }
    void ExpandClaim() { SlideOpen(true); }
    void CollapseClaim() { SlideOpen(false); }
    // At once.
    void HideExpandableContent();

private:
    void Awake() override;
    Task<> SwapDescription(std::string goalDescription, std::string rewardAmount, Sprite icon);
    void SetShown(bool shown);
    void SlideOpen(bool withClaim);
    void OnClaimClicked();

    Ref<Label> _goalLabel;
    Ref<Label> _rewardAmountLabel;
    Ref<Label> _progressAmountLabel;
    Ref<Image> _rewardIcon;
    Ref<FilledGraphic> _iconProgressBar;
    Ref<FilledGraphic> _descriptionProgressBar;
    Ref<Button> _iconButton;
    Ref<Button> _claimButton;
    Ref<CanvasGroup> _canvasGroup;
    Ref<CanvasGroup> _descriptionWrapper;
    Ref<CanvasGroup> _claimGroup;
    Ref<GameObject> _expandableContent;
    Ref<GameObject> _rewardResourceSpawn;

    Ref<MilestonePrototype> _milestone;
    bool _isExpanded = false;
    bool _isClaimExpanded = false;
    MilestoneProgressData _lastProgress;
    double _lastProgressTime = 0;
    Routine _swap;
    Sequence _slide;
    Tween _fade;
};

} // namespace zt
