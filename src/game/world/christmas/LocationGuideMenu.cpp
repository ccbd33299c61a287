/*
 * Fills the guide with a location's name, description, remaining time and reward tiles each time
 * its menu opens. OnOpened settles which location is meant, and Open passes it on to ShowWindow
 * and ShowRewards. The tiles are built anew on each pass.
 */
#include "game/world/christmas/LocationGuideMenu.h"

#include "game/core/CalcUtils.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/inventory/config/InventoryItemPrototype.h"
#include "game/shop/ui/FeaturedRewardBox.h"

namespace zt {

void LocationGuideMenu::Describe(Fields& fields) {
    FIELDS(_featuredRewards, _rewardsTransform, _featuredRewardPrefab, _titleLabel, _descriptionLabel, _windowLabel,
           _windowWrapper);
}

// A location's first start opens the guide in the frame that makes it.
void LocationGuideMenu::Awake() {
    _uiMenu = GetComponent<UIMenu>();
    _uiMenu->Opened.Subscribe(this, &LocationGuideMenu::OnOpened);
}

// Opened with a location, or for the one that is active.
void LocationGuideMenu::OnOpened(const std::any& param) {
    // The cast matches a parameter that holds exactly a Ref<LocationAsset>; anything else gives
    // null and falls through to the active location. A Ref that is itself null still matches, and
    // Open then returns without changing the guide.
    if (const auto* location = std::any_cast<Ref<LocationAsset>>(&param)) return Open(*location);
    if (Ref<Location> active = LocationsManager::Instance()->ActiveLocation) Open(active->LocationAsset);
}

void LocationGuideMenu::Open(Ref<LocationAsset> location) {
    if (!location) return;
    if (_titleLabel) _titleLabel->SetText(location->Name);
    if (_descriptionLabel) _descriptionLabel->SetText(location->Description);
    // ShowWindow writes to the label without a check of its own, so this test must stay in front
    // of it.
    if (_windowLabel) ShowWindow(*location);
    ShowRewards(*location);
}

void LocationGuideMenu::ShowWindow(const LocationAsset& location) {
    if (_windowWrapper) _windowWrapper->SetActive(location.IsEvent);
    if (!location.IsEvent) return _windowLabel->SetText("");
    EventLocationAvailabilityData data = LocationsManager::Instance()->GetEventLocationData(&location);
    // An event that was never started, or whose play time has run out, shows its full span. With a
    // span of 14 days, a first look gives 14 days, and a started event with 3 days left gives 3
    // days.
    TimeSpan left = data.TimesStarted == 0 || data.PlayTimeLeft.Ticks() <= 0
                        ? TimeSpan::FromDays(location.EventDaysSpan)
                        : data.PlayTimeLeft;
    _windowLabel->SetText(Format("Ends in {0}", CalcUtils::FormatTime(left)));
}

void LocationGuideMenu::ShowRewards(const LocationAsset& location) {
    for (const Ref<GameObject>& tile : _rewardsTransform->Children()) tile->Destroy();
    std::vector<Ref<Asset>> rewards;
    for (const InventoryItemClaimData& claim : location.GetFeaturedRewards())
        rewards.emplace_back(static_cast<Asset*>(claim.ItemPrototype));
    for (const Ref<Asset>& reward : _featuredRewards) {
        // Checked against the growing list, so an extra reward appears once, even if it is
        // repeated. Location rewards A and B with extras B and C give A, B, C.
        if (!Contains(rewards, reward)) rewards.push_back(reward);
    }
    for (const Ref<Asset>& reward : rewards) {
        Ref<FeaturedRewardBox> tile = _featuredRewardPrefab.Instantiate<FeaturedRewardBox>(_rewardsTransform);
        tile->SetReward(reward);
    }
}

} // namespace zt
