/*
 * Shows two reputations on each frame while the menu is open, each as a number, a bar length and a
 * figure's animation, and keeps the scroll view at the further of the two. Both sides are measured
 * by the same GoalsBar, so equal reputations give equal lengths. Start builds that bar before it
 * subscribes to the opening, whose handler already asks for the progress.
 */
#include "game/world/manhattan/ManhattanGoalsMenu.h"

#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/hud/animation/UIFrameAnimator.h"
#include "game/progression/ui/SnapTreeScrollView.h"
#include "game/progression/ui/TreeGenerator.h"

namespace zt {
namespace {

constexpr float BAR_WIDTH = 14;

} // namespace

void ManhattanGoalsMenu::Describe(Fields& fields) {
    UIMenu::Describe(fields);
    FIELDS(_morvikPointsLabel, _varnockPointsLabel, _morvikBar, _varnockBar, _morvikAnimator, _varnockAnimator,
           _treeGenerator, _scrollView);
}

// With 100 against 85 the margin is 10, and 85 + 10 is below 100, so the first side leads. With
// 100 against 90 the sum only equals 100, which counts as level, as does 0 against 0.
ManhattanGoalsMenu::RaceAnimations ManhattanGoalsMenu::GetRaceAnimations(BigDouble business, BigDouble science) {
    BigDouble margin = BigDouble::Max(business, science) * 0.1;
    if (business + margin < science) return {Behind, Leading};
    if (science + margin < business) return {Leading, Behind};
    return {LevelRace, LevelRace};
}

void ManhattanGoalsMenu::Start() {
    UIMenu::Start();
    _locationsManager = LocationsManager::Instance();
    // The tree was laid out when it woke, so its nodes and their registry states exist by now.
    _costsList = GoalsBar(*_treeGenerator);
    Opened.Subscribe(this, &ManhattanGoalsMenu::OnOpened);
}

void ManhattanGoalsMenu::OnOpened() {
    // Set before the scroll is triggered, because the last progress passed on may date from an
    // earlier opening.
    _scrollView->SetProgress(Progress(), false);
    _scrollView->TriggerAutoScroll();
}

float ManhattanGoalsMenu::Progress() const {
    const Location& location = *_locationsManager->ActiveLocation;
    return std::max(_costsList.Fill(location.GetZTResource(ZTResourceTypes::ManhattanBusinessRep)),
                    _costsList.Fill(location.GetZTResource(ZTResourceTypes::ManhattanScienceRep)));
}

void ManhattanGoalsMenu::Update() {
    // The location is used unchecked below and in Progress, so a frame without one ends here.
    if (!IsOpen() || !_locationsManager->ActiveLocation) return;
    const Location& location = *_locationsManager->ActiveLocation;
    BigDouble business = location.GetZTResource(ZTResourceTypes::ManhattanBusinessRep);
    BigDouble science = location.GetZTResource(ZTResourceTypes::ManhattanScienceRep);
    RaceAnimations race = GetRaceAnimations(business, science);
    ShowSide(business, *_morvikPointsLabel, *_morvikBar, *_morvikAnimator, race.Morvik);
    ShowSide(science, *_varnockPointsLabel, *_varnockBar, *_varnockAnimator, race.Varnock);
    _scrollView->SetProgress(Progress(), false);
}

void ManhattanGoalsMenu::ShowSide(BigDouble reputation, Label& pointsLabel, GameObject& bar, UIFrameAnimator& animator,
                                  RaceAnimation animation) const {
    pointsLabel.SetText(reputation.ToString());
    bar.SetSize({BAR_WIDTH, _costsList.Fill(reputation)});
    animator.StartAnimation(animation, true);
}

} // namespace zt
