/*
 * Shows one resource's balance, its rate and a signed fill along the reward tree, and picks the
 * particles that suit the balance and its direction. Two paths drive it: Update redraws the label,
 * rate and bar while the menu is open, and UpdateParticles answers events of the game manager and
 * the envirometer even while it is closed. Start builds the two bars before it listens to the
 * menu, because opening already needs GetFill. The particles wait for BeginOnceActive, which finds
 * the envirometer service once a location is active. Balance is read from the active location, so
 * its callers check for one first.
 */
#include "game/world/christmas/ChsristmasGoalsMenu.h"

#include "game/core/ui/UIMenu.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/TickRate.h"
#include "game/economy/config/ZTResource.h"
#include "game/hud/TMPTags.h"
#include "game/hud/animation/UIFrameAnimator.h"
#include "game/progression/ui/SnapTreeScrollView.h"
#include "game/progression/ui/TreeGenerator.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/world/envirometer/EnvirometerService.h"
#include "game/world/ui/GoalsMenuOpening.h"

namespace zt {
namespace {

// Animation numbers that ShowRate hands to the animators for a rate of zero, above zero and below
// zero.
constexpr int NEUTRAL = 0;
constexpr int RISING = 1;
constexpr int FALLING = 2;
constexpr float POINTS_SPRITE_SIZE = 12;

} // namespace

void ChsristmasGoalsMenu::Describe(Fields& fields) {
    FIELDS(_ztResourceToTrack, _pointsLabel, _pointsEarningRateLabel, _pointsLabelGreenWrapper,
           _pointsLabelPollutingWrapper, _pointsFill, _pointsFillImage, _greenFillColor, _pollutionFillColor,
           _flipTilingMaterial, _fillEdgeAnimator, _arrowAnimator, _treeGenerator, _menuBorderImage, _dividerImage,
           _scoreBorderImage, _currencyIcon, _neutralBorder, _greenBorder, _pollutionBorder, _neutralScoreBox,
           _greenScoreBox, _pollutionScoreBox, _neutralDivider, _greenDivider, _pollutionDivider, _greenCurrencyIcon,
           _pollutionCurrencyIcon, _menu, _scrollView, _greenProgressionParticles, _greenRegressionParticles,
           _pollutionProgressionParticles, _pollutionRegressionParticles);
}

// Without a points label, this component's own object serves as the destination.
GameObject* ChsristmasGoalsMenu::Destination() const {
    return _pointsLabel ? &_pointsLabel->GetObject() : &GetObject();
}

// A negative number brings its own minus, so 5 gives "+5/s" and -5 gives "-5/s". Zero takes the
// plus as well.
std::string ChsristmasGoalsMenu::RateText(BigDouble perSecond) {
    return Format(perSecond < 0 ? "{0}/s" : "+{0}/s", perSecond);
}

void ChsristmasGoalsMenu::Start() {
    _locationsManager = LocationsManager::Instance();
    // Gathered in one list so that UpdateParticles can switch one on and the rest off in a single
    // pass.
    _particles = {_greenProgressionParticles, _greenRegressionParticles, _pollutionProgressionParticles,
                  _pollutionRegressionParticles};
    _positiveCostsList = GoalsBar(*_treeGenerator, GoalsBar::Side::Positive);
    _negativeCostsList = GoalsBar(*_treeGenerator, GoalsBar::Side::Negative);
    _menu->Opened.Subscribe(this, &ChsristmasGoalsMenu::OnOpened);
    _menu->Closed.Subscribe(this, &ChsristmasGoalsMenu::OnClosed);
    StartRoutine(BeginOnceActive());
}

// The menus of a location are made before it becomes active.
Task<> ChsristmasGoalsMenu::BeginOnceActive() {
    co_await _locationsManager->GetActiveLocationAsync();
    // Can be null for a location without an envirometer; UpdateParticles then takes the direction
    // as Neutral.
    _envirometerService = _locationsManager->GetLocationService<EnvirometerService>();
    GameManager::Instance()->ResourceChanged.Subscribe(this, &ChsristmasGoalsMenu::UpdateParticles);
    if (_envirometerService)
        _envirometerService->Direction.ChangedWithoutVariables.Subscribe(this, &ChsristmasGoalsMenu::UpdateParticles);
    // Has to be set before the call below, since UpdateParticles returns at once while it is
    // false.
    _isReady = true;
    UpdateParticles();
}

void ChsristmasGoalsMenu::OnDestroy() {
    if (Application::IsQuitting()) return;
    if (_menu) {
        _menu->Opened.Unsubscribe(this);
        _menu->Closed.Unsubscribe(this);
    }
    if (_envirometerService) _envirometerService->Direction.ChangedWithoutVariables.Unsubscribe(this);
    // The game manager may be gone before this menu is, so the instance is checked before it is
    // used.
    if (Ref<GameManager> game = GameManager::Instance()) game->ResourceChanged.Unsubscribe(this);
}

// Direction picks the side and the sign of the balance picks the effect. With a Polluting
// direction, -5 shows the pollution progression and 5 the pollution regression; with a Green one,
// 5 shows the green progression and -5 the green regression. A balance of 0 takes the regression
// in both cases, and a Neutral direction leaves no effect chosen.
void ChsristmasGoalsMenu::UpdateParticles() {
    if (!_isReady || !_locationsManager->ActiveLocation) return;
    BigDouble balance = Balance();
    auto direction = _envirometerService ? _envirometerService->Direction.Value() : EnvirometerDirection::Neutral;
    GameObject* chosen = nullptr;
    if (direction == EnvirometerDirection::Polluting)
        chosen = balance < 0 ? _pollutionProgressionParticles : _pollutionRegressionParticles;
    else if (direction == EnvirometerDirection::Green)
        chosen = balance > 0 ? _greenProgressionParticles : _greenRegressionParticles;
    for (const Ref<GameObject>& particles : _particles) {
        // When nothing was chosen, no existing effect equals null, so the loop switches them all
        // off.
        if (particles) particles->SetActive(particles == chosen);
    }
}

void ChsristmasGoalsMenu::OnOpened() {
    if (!_locationsManager->ActiveLocation) return;
    GoalsMenuOpening::Open(*this, *_ztResourceToTrack, *_scrollView, GetFill(Balance()), _treeGenerator->IsTwoSided());
}

void ChsristmasGoalsMenu::OnClosed() { GoalsMenuOpening::Close(*this, *_ztResourceToTrack); }

void ChsristmasGoalsMenu::Update() {
    if (!_menu->IsOpen() || !_locationsManager->ActiveLocation) return;
    BigDouble balance = Balance();
    if (_pointsLabel)
        _pointsLabel->SetText(
            TMPTags::GetResourceText(_ztResourceToTrack, balance, true, true, POINTS_SPRITE_SIZE, "F1"));
    ShowRate();
    // The sign of the fill carries the side. For -0.4 the bar is given the size 0.4, its direction
    // coming from the scale set in ShowSide, while the scroll view receives -0.4 itself.
    float fill = GetFill(balance);
    // A one-sided tree skips this, so its frame, icon and bar colours stay as they were set up.
    if (_treeGenerator->IsTwoSided()) ShowSide(balance);
    _treeGenerator->IsVertical() ? _pointsFill->SetHeight(std::abs(fill)) : _pointsFill->SetWidth(std::abs(fill));
    _scrollView->SetProgress(fill, _treeGenerator->IsTwoSided());
}

void ChsristmasGoalsMenu::ShowRate() {
    BigDouble perTick =
        _locationsManager->ActiveLocation->EarningsPerTick.GetResourceEarnings(_ztResourceToTrack->ResourceType);
    if (perTick > 0) {
        if (_fillEdgeAnimator) _fillEdgeAnimator->StartAnimation(RISING, true);
        if (_arrowAnimator) _arrowAnimator->StartAnimation(RISING, true);
    } else if (perTick < 0) {
        if (_fillEdgeAnimator) _fillEdgeAnimator->StartAnimation(FALLING, true);
        if (_arrowAnimator) _arrowAnimator->StartAnimation(FALLING, true);
    } else if (_arrowAnimator) {
        _arrowAnimator->StartAnimation(NEUTRAL, false);
    }
    if (!_pointsEarningRateLabel) return;
    // Earnings are kept per tick and shown per second, hence the factor.
    std::string text = RateText(perTick * TICKS_PER_SECOND);
    // An owned points boost shows in the rate of Santa points alone: the finished text is wrapped
    // in the gold material tag, and its number stays the same.
    if (_ztResourceToTrack->ResourceType == ZTResourceTypes::ChristmasSantaPoints &&
        PurchasedItemsManager::Instance()->GetOwnedBoost(BoostAttribute::ChristmasPointsMultiplier))
        text = TMPTags::GetMaterialPresetTag(text, TMPTags::LANA_STRONG_GOLD_PRESET);
    _pointsEarningRateLabel->SetText(text);
}

void ChsristmasGoalsMenu::ShowSide(BigDouble balance) {
    // A balance of exactly 0 belongs to neither side. The early return leaves the label's parent
    // and the bar's pivot, scale, material and colour as the last side set them.
    if (balance == 0) {
        _currencyIcon->SetActive(false);
        ShowLook({_neutralBorder, _neutralScoreBox, _neutralDivider});
        return;
    }
    bool nice = balance > 0;
    _currencyIcon->SetActive(true);
    _currencyIcon->SetSprite(nice ? _greenCurrencyIcon : _pollutionCurrencyIcon);
    ShowLook(nice ? SideLook{_greenBorder, _greenScoreBox, _greenDivider}
                  : SideLook{_pollutionBorder, _pollutionScoreBox, _pollutionDivider});
    if (_pointsLabel) {
        GameObject* wrapper = nice ? _pointsLabelGreenWrapper : _pointsLabelPollutingWrapper;
        // This runs on each frame while the menu is open, so the label is moved only when its
        // parent really changes.
        if (wrapper && _pointsLabel->GetObject().Parent() != wrapper) _pointsLabel->GetObject().SetParent(wrapper);
    }
    // The pivot sits on the bar's edge at y 0, so a y scale of -1 mirrors the bar about that edge
    // and it grows the other way from the same starting point.
    _pointsFill->SetPivot({0.5f, 0});
    _pointsFill->SetScale({1, nice ? 1.f : -1.f});
    // The mirrored bar takes the flip material; the nice side goes back to an empty one, which
    // removes it again after a change of side.
    _pointsFillImage->GetMaterial() = nice ? Material{} : _flipTilingMaterial;
    _pointsFillImage->SetColor(nice ? _greenFillColor : _pollutionFillColor);
}

void ChsristmasGoalsMenu::ShowLook(const SideLook& look) {
    _menuBorderImage->SetSprite(look.border);
    _scoreBorderImage->SetSprite(look.scoreBox);
    _dividerImage->SetSprite(look.divider);
}

BigDouble ChsristmasGoalsMenu::Balance() const {
    return _locationsManager->ActiveLocation->GetBalance(_ztResourceToTrack->ResourceType);
}

// Each side has its own costs, so the balance is measured against the bar of its side, and the
// negative side's result is negated. A Fill of 0.4 for a negative balance returns -0.4; a balance
// of 0 goes to the positive bar.
float ChsristmasGoalsMenu::GetFill(BigDouble balance) const {
    return balance < 0 ? -_negativeCostsList.Fill(balance) : _positiveCostsList.Fill(balance);
}

} // namespace zt
