/*
 * Fills a card with an upgrade's name, icon and reward, slides it in at a corner and slides it out
 * some seconds later. Show places the card and starts ShowSequence, which holds the timing; a new
 * upgrade or a click on the button stops that routine first. While it runs, LateUpdate keeps
 * placing and sizing the card by what shows around it. _lastOpenedPosition ties these together, as
 * it tells the slide out and the placing which corner is in use.
 */
#include "game/hud/ui/SideNotification.h"

#include "engine/render/Screen.h"
#include "engine/tween/AnimationSequencer.h"
#include "game/core/RewardDescriptionSettings.h"
#include "game/core/ui/UIManager.h"
#include "game/economy/Invention.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/hud/TMPTags.h"
#include "game/progression/Ability.h"
#include "game/progression/TreeClaimeable.h"
#include "game/progression/config/TreeClaimeablePrototype.h"

namespace zt {

namespace {

constexpr RewardDescriptionSettings rewardFormatSettings{true, false, false};
// Longer than any menu takes to close.
constexpr double MENU_CLOSING_SECONDS = 1;

struct Card {
    std::string header;
    Sprite icon;
    std::string description;
};

bool IsOnTheLeft(SideNotificationPosition position) {
    return position == SideNotificationPosition::TopLeft || position == SideNotificationPosition::BottomLeft;
}

std::string DescriptionOf(const Invention& invention) {
    std::string reward = invention.GetRewardDescription();
    if (invention.GetInventionType() != InventionType::Products) return TMPTags::NEW_LINE + reward;
    int year = invention.YearOfInvention();
    // Only products reach this line, and a year of 0 or less leaves the date out.
    return (year > 0 ? Format("Invented in: {0}<br>", year) : "") +
           TMPTags::GetOutlineMaterialTag(TMPTags::GetColoredTextTag("FFF", reward));
}

// Inventions are tried first, then nodes of the tree. Any other upgrade, or null, gives no card,
// and UpdateText then leaves the old contents in place.
std::optional<Card> CardOf(IUpgrade* upgrade) {
    if (auto* invention = dynamic_cast<Invention*>(upgrade))
        return Card{invention->Name(), invention->GetIcon(), DescriptionOf(*invention)};
    auto* node = dynamic_cast<TreeClaimeable*>(upgrade);
    if (!node) return {};

    const TreeClaimeablePrototype& prototype = *node->Prototype();
    const InventionPrototype* granted = prototype.LocalResearchInvention;
    bool isAbility = dynamic_cast<Ability*>(node) != nullptr;
    // A node that grants levels of an invention borrows that invention's name and picture: a
    // reward amount of 5 reads "+5 levels". An ability is kept out of this, so that it appears
    // under its own name.
    if (granted && !isAbility)
        return Card{granted->Name, granted->MenuSprite, Format("+{0} levels", prototype.RewardAmount)};
    // An ability shows its own picture, even where its node in the tree shows the reward's.
    return Card{upgrade->Name(), isAbility ? prototype.Sprite : upgrade->GetIcon(),
                TMPTags::NEW_LINE + upgrade->GetRewardDescription(rewardFormatSettings)};
}

} // namespace

void SideNotification::Describe(Fields& fields) {
    FIELDS(_leftSlideInAnimation, _leftSlideOutAnimation, _rightSlideInAnimation, _rightSlideOutAnimation, _headerLabel,
           _descriptionLabel, _icon, _button, _positionsArray, _rectTransform, _card, _hangBelow, _hangBelowInMenus);
}

void SideNotification::Start() {
    // Read before FitBesideBoards can narrow the card, as this is the width it may grow back to.
    _fullWidth = _rectTransform->Size().x;
    _button->Clicked.Subscribe(this, &SideNotification::OnShowMeClicked);
    // Completing the animation at once puts the card in its slid out state without a visible
    // slide.
    _leftSlideOutAnimation->Play().Complete();
}

// The parts of the HUD come and go while the card shows, and it follows them.
void SideNotification::LateUpdate() {
    if (!_showSequence.IsRunning()) return;
    _rectTransform->SetAnchoredPosition(PlaceOf(_lastOpenedPosition));
    FitBesideBoards();
}

void SideNotification::FitBesideBoards() {
    if (!_card || !_clearance) return;
    Rect card = _card->WorldRect();
    float clearance = IsOnTheLeft(_lastOpenedPosition) ? _clearance->RightClearance(card.Max().y, card.y) : 0;
    // With a full width of 600, a card that starts at 20, a screen that ends at 1080 and a
    // clearance of 500, 560 remain, so the card narrows to 560. With no clearance it takes its
    // full 600 again.
    float width = std::min(_fullWidth, Screen::BOUNDS.Max().x - _rectTransform->WorldRect().x - clearance);
    // Differences below half a unit are ignored, which spares the sizes from being set again in
    // each frame.
    if (std::abs(_rectTransform->Size().x - width) < 0.5f) return;
    _rectTransform->SetSize({width, _rectTransform->Size().y});
    _card->SetSize({width, _card->Size().y});
}

std::optional<Rect> SideNotification::Place() const {
    if (!_card || !_card->IsActiveInHierarchy()) return {};
    // A card that has slid wholly off the screen has an empty intersection, and so covers nothing.
    Rect shown = _card->WorldRect().Intersection(Screen::BOUNDS);
    if (shown.IsEmpty()) return {};
    return shown;
}

bool SideNotification::HasShownThisSession(const IUpgrade* upgrade) const {
    return upgrade && _shownUpgrades.contains(upgrade->UID());
}

void SideNotification::UpdateText(IUpgrade* upgrade) {
    std::optional<Card> card = CardOf(upgrade);
    if (!card) return;
    _headerLabel->SetText(card->header);
    _icon->SetSprite(card->icon);
    _descriptionLabel->SetText(card->description);
}

void SideNotification::Show(IUpgrade* upgrade, std::optional<SideNotificationPosition> position) {
    if (!upgrade) return;
    _shownUpgrades.Add(upgrade->UID());
    _currentUpgrade = upgrade;
    UpdateText(upgrade);
    _button->SetActive(upgrade->HasShowMe());

    SideNotificationPosition place = position.value_or(upgrade->GetSideNotificationPosition());
    // Both top and bottom positions hang from an upper corner, so the offsets in _positionsArray
    // are measured from the parent's top edge. The pivot and anchors are set before the position,
    // which is relative to them.
    Vec2 corner{IsOnTheLeft(place) ? 0.f : 1.f, 1};
    _rectTransform->SetPivot(corner);
    _rectTransform->SetAnchors(corner, corner);
    _rectTransform->SetAnchoredPosition(PlaceOf(place));

    // An older sequence left running would slide the new card out too early.
    _showSequence.Stop();
    _showSequence = StartRoutine(ShowSequence(place));
}

bool SideNotification::IsAtTheTop(SideNotificationPosition position) {
    return position == SideNotificationPosition::TopLeft || position == SideNotificationPosition::TopRight;
}

Vec2 SideNotification::PlaceOf(SideNotificationPosition position) {
    Vec2 place = At(_positionsArray, static_cast<int>(position));
    GameObject* parent = _rectTransform->Parent();
    if (!IsAtTheTop(position) || !parent) return place;
    if (!_clearance) _clearance.emplace(_hangBelow, _hangBelowInMenus, "");
    // Over a menu the card keeps above its title, right below the currencies lit beside it.
    float top = parent->WorldRect().Max().y;
    float highest = HudClearance::IsGameDimmed() ? top : top + place.y;
    // Turns a height on the screen back into an offset from the parent's top. With the top at 1000
    // and an offset of -40, the search starts at 960; if the HUD leaves room only below 850, the
    // result is -150.
    return {place.x, _clearance->TopBelow(highest) - top};
}

Task<> SideNotification::ShowSequence(SideNotificationPosition position) {
    // Set before the first wait, because LateUpdate already places the card by it while the menu
    // closes.
    _lastOpenedPosition = position;
    // A claim may close its menu, which would slide away under the card, its title covered for a moment.
    co_await Until([] { return !UIManager::Instance()->IsAnyMenuClosing(); }, MENU_CLOSING_SECONDS);
    (IsOnTheLeft(position) ? _leftSlideInAnimation : _rightSlideInAnimation)->Play();
    Ref<Ability> ability = _currentUpgrade.As<Ability>();
    // An ability that is not yet claimed stays for 5 seconds, anything else for 3.
    co_await Seconds(ability && !ability->IsClaimed() ? 5 : 3);
    SlideOut();
}

void SideNotification::SlideOut() {
    (IsOnTheLeft(_lastOpenedPosition) ? _leftSlideOutAnimation : _rightSlideOutAnimation)->Play();
}

void SideNotification::OnShowMeClicked() {
    UIManager::Instance()->CloseCurrentlyOpenMenu();
    InventionsManager::Instance()->NotifyShowMe(_currentUpgrade);
    // Otherwise the sequence would wake later and play the slide out a second time.
    _showSequence.Stop();
    SlideOut();
}

} // namespace zt
