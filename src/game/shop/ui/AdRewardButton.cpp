/*
 * Drives a button that offers an advert, or its reward without one to owners of SkipAllAds.
 * Initialize ties it to a loader and a callback, and the loader's status event then reruns
 * SetState, which sets both the label and whether a click is possible.
 */
#include "game/shop/ui/AdRewardButton.h"

#include "game/core/NetworkService.h"
#include "game/hud/TMPTags.h"
#include "game/shop/PurchasedItemsManager.h"

namespace zt {

void AdRewardButton::Describe(Fields& fields) {
    Button::Describe(fields);
    FIELDS(_buttonLabel, _watchAdCTA, skipAdsCTA);
}

void AdRewardButton::Awake() {
    Button::Awake();
    // A button that starts out inactive is initialized before it wakes.
    if (!_adLoader) _buttonLabel->SetText("Not Initialized");
}

void AdRewardButton::Initialize(IAdLoader* adLoader, std::function<void()> onClickCallback) {
    // Lets go of the former loader first, or its status changes would still redraw this button.
    if (_adLoader) _adLoader->CanShowAdStatusChanged.Unsubscribe(this);
    _adLoader = adLoader;
    _adLoader->CanShowAdStatusChanged.Subscribe(this, &AdRewardButton::SetState);
    _onClickAction = std::move(onClickCallback);
    SetState();
}

void AdRewardButton::OnClicked() {
    if (_adLoader) _onClickAction();
}

void AdRewardButton::SetState() {
    bool skipsAds = PurchasedItemsManager::Instance()->IsRewardOwned(PermanentRewardType::SkipAllAds);
    // Ownership is tested first, so an owner's button works whatever the loader has ready.
    SetInteractable(skipsAds || _adLoader->CanShowAd());
    if (IsInteractable()) {
        _buttonLabel->SetText(skipsAds ? skipAdsCTA : _watchAdCTA);
    } else {
        _buttonLabel->SetText(NetworkService::IsConnected().Value() ? "Loading Ad"
                                                                    : TMPTags::NO_CONNECTION + "<br>No Connection");
    }
}

} // namespace zt
