#pragma once

#include "engine/Prelude.h"

namespace zt {

class MilestonePrototype;

// A row of the prestige menu's milestones tab.
class MilestoneListItem : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(MilestonePrototype* milestone);
    void UpdateState();

private:
    std::string RewardText() const;
    void OnClaimClicked();

    Ref<Label> _goalLabel;
    Ref<Slider> _progressBar;
    Ref<Label> _progressLabel;
    Ref<Label> _rewardHeader;
    Ref<Label> _rewardLabel;
    Ref<Button> _claimButton;
    Ref<GameObject> _rewardSpawn;
    // Shown over the row's background once it is claimed.
    Ref<GameObject> _claimedBackground;
    Color _unclaimedGoalColor;
    Color _claimedGoalColor;

    Ref<MilestonePrototype> _milestone;
};

} // namespace zt
