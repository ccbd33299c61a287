#pragma once

#include "game/core/ui/UIMenu.h"
#include "game/world/ui/GoalsBar.h"

namespace zt {

class LocationsManager;
class MilestoneTreeGenerator;
class SnapTreeScrollView;
class UIFrameAnimator;

// Manhattan's goals: the business reputation on Morvik's side and the science reputation on Varnock's, each as a
// number and as a bar along the goal tree, with each side's figure showing whether it leads.
class ManhattanGoalsMenu : public UIMenu {
public:
    // The animation of each side's figure.
    enum RaceAnimation { Behind = 0, LevelRace = 2, Leading = 4 };
    struct RaceAnimations {
        RaceAnimation Morvik;
        RaceAnimation Varnock;
    };

    void Describe(Fields& fields) override;

    // A side leads only when it is ahead by more than a tenth of the larger reputation.
    static RaceAnimations GetRaceAnimations(BigDouble business, BigDouble science);

private:
    void Start() override;
    void Update() override;
    void OnOpened();
    // Along the tree, where the side that is further on stands.
    float Progress() const;
    void ShowSide(BigDouble reputation, Label& pointsLabel, GameObject& bar, UIFrameAnimator& animator,
                  RaceAnimation animation) const;

    Ref<Label> _morvikPointsLabel;
    Ref<Label> _varnockPointsLabel;
    // Their pivots are at the start of the tree.
    Ref<GameObject> _morvikBar;
    Ref<GameObject> _varnockBar;
    Ref<UIFrameAnimator> _morvikAnimator;
    Ref<UIFrameAnimator> _varnockAnimator;
    Ref<MilestoneTreeGenerator> _treeGenerator;
    Ref<SnapTreeScrollView> _scrollView;

    Ref<LocationsManager> _locationsManager;
    // Both bars measure against the costs of the whole tree.
    GoalsBar _costsList;
};

} // namespace zt
