/*
 * Shows the points waiting in the active location and prestiges it, plainly or with the bonus. The
 * bonus goes through a rewarded advert, or straight to Prestige for a player who owns the reward
 * that skips adverts. One advert at a time is held in _rewardedAd: LoadAd requests it, OnAdLoaded
 * stores it and enables the button, and DropAd releases it.
 */
#include "game/progression/ui/PrestigeConfirmationMenu.h"

#include "game/core/Analytics.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/hud/TMPTags.h"
#include "game/shop/AdmobService.h"
#include "game/shop/PurchasedItemsManager.h"

namespace zt {

namespace {

// Scales the points on the bonus label alone. Prestige passes on just a flag, so a change here
// doesn't alter what is granted.
constexpr double BONUS_FACTOR = 1.5;

bool SkipsAds() { return PurchasedItemsManager::Instance()->IsRewardOwned(PermanentRewardType::SkipAllAds); }

} // namespace

void PrestigeConfirmationMenu::Describe(Fields& fields) {
    UIMenu::Describe(fields);
    FIELDS(_regularPointsLabel, _bonusPointsLabel, _regularButton, _bonusButton);
}

void PrestigeConfirmationMenu::Start() {
    UIMenu::Start();
    // The buttons stay in reach while the menu slides away, and a second tap must not prestige again.
    _regularButton->Clicked.Subscribe(this, [this] {
        if (m_isOpen) Prestige(false);
    });
    _bonusButton->Clicked.Subscribe(this, [this] {
        if (m_isOpen) OnBonusClicked();
    });
    // Without the skip reward the button waits for OnAdLoaded to enable it.
    _bonusButton->SetInteractable(SkipsAds());
    if (!SkipsAds()) LoadAd();
    // Its points are of the location that is going.
    LocationsManager::Instance()->ActiveLocationChanging.Subscribe(this, [this] { CloseMenu(); });
}

void PrestigeConfirmationMenu::OnDestroy() {
    DropAd();
    UIMenu::OnDestroy();
}

void PrestigeConfirmationMenu::OpenMenu(const std::any& param) {
    // Between two locations there is nothing to prestige.
    Ref<Location> location = LocationsManager::Instance()->ActiveLocation;
    if (!location) return;
    UIMenu::OpenMenu(param);
    // Rounded down before the bonus is worked out: 10.8 points give 10 and 15, not 16.2.
    BigDouble points = BigDouble::Floor(location->UnclaimedPrestigePoints.Value());
    _regularPointsLabel->SetText(TMPTags::PRESTIGE_POINTS + points.ToString("A0"));
    _bonusPointsLabel->SetText(TMPTags::PRESTIGE_POINTS + (points * BONUS_FACTOR).ToString("A0"));
    // The skip reward may have been gained since Start ran.
    if (SkipsAds()) _bonusButton->SetInteractable(true);
}

void PrestigeConfirmationMenu::LoadAd() {
    DropAd();
    AdmobService::Instance()->LoadRewardedAd(
        AdPlacement::Prestige, this,
        [this](RewardedAdPtr ad, std::optional<ServiceError> error) { OnAdLoaded(std::move(ad), std::move(error)); });
}

void PrestigeConfirmationMenu::OnAdLoaded(RewardedAdPtr ad, std::optional<ServiceError> error) {
    if (!ad || error)
        return Log::Error("Rewarded ad failed to load an ad with error : " + (error ? error->Message : ""));
    _rewardedAd = std::move(ad);
    _rewardedAd->Paid.Subscribe(this, &Analytics::LogAdPaidEverywhere);
    _bonusButton->SetInteractable(true);
}

void PrestigeConfirmationMenu::DropAd() {
    if (!_rewardedAd) return;
    _rewardedAd->Paid.Unsubscribe(this);
    // Empties the member before the advert is destroyed, so _rewardedAd never points at a
    // destroyed one.
    std::exchange(_rewardedAd, nullptr)->Destroy();
}

void PrestigeConfirmationMenu::OnBonusClicked() {
    if (SkipsAds()) return Prestige(true);
    // An advert that can't be shown leaves the menu open and the tap without effect.
    if (!_rewardedAd || !_rewardedAd->CanShowAd()) return;
    _rewardedAd->Show(this, [this](AdReward) {
        Prestige(true);
        // Drops the advert just watched and requests one for the next time.
        LoadAd();
    });
}

void PrestigeConfirmationMenu::Prestige(bool isDouble) {
    // Closing comes first, so that the m_isOpen tests in the button handlers turn away further
    // taps.
    CloseMenu();
    // An advert can end after the location has gone.
    if (Ref<Location> location = LocationsManager::Instance()->ActiveLocation) location->Prestige(isDouble);
}

} // namespace zt
