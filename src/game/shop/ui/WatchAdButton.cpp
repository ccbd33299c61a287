/*
 * Runs a button that earns a reward through an advert, a daily free claim or a purchased skip.
 * UpdateState asks the ads manager which of these applies, stores the answer and sets the button's
 * look, and OnClick acts on that stored answer. A successful claim or a reward reply refreshes the
 * button and raises RewardTrigger. Looks are applied through the main thread's queue, not at the
 * moment they are chosen.
 */
#include "game/shop/ui/WatchAdButton.h"

#include "engine/async/MainThread.h"
#include "game/core/Analytics.h"
#include "game/core/PrivacyHelper.h"
#include "game/core/ui/MessagePromptPopup.h"
#include "game/core/ui/UIMenu.h"
#include "game/hud/TMPTags.h"
#include "game/shop/AdsManager.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/shop/config/PremiumUnlockableAsset.h"
#include "platform/Platform.h"

namespace zt {

namespace {

void OnConsentLayerDismissed(const ConsentResponse& response) {
    // Closing the layer without a choice changes nothing, so no restart is asked for and no event
    // is logged.
    if (response.Interaction == ConsentInteraction::NoInteraction) return;
    bool likely = PrivacyHelper::WillLikelyGetRewardedAds(response.Consents);
    std::string text = "Your settings have been updated. Please restart the game for the changes to apply";
    // Players who own the permanent skip do not depend on advertisers, so they get only the
    // restart message.
    if (!PurchasedItemsManager::Instance()->IsRewardOwned(PermanentRewardType::SkipAllAds)) {
        text += likely ? "<br><br>Advertisers are more likely to offer you optional rewarded ads."
                       : "<br><br>Due to the selected privacy settings advertisers are less likely to offer you "
                         "optional rewarded ads.";
    }
    Analytics::LogEvent("watch_ad_button_consent_changed", "consentGiven", likely ? "True" : "False");
    MessagePromptPopup::Instance()->Open("Privacy Settings", text, MessagePromptType::OK);
}

void AskForConsent() {
    MessagePromptPopup::Instance()->Open(
        "Consent Needed",
        "If you would like to watch ads for rewards, make sure you have given marketing and advertisers consent. This "
        "will increase the chances of ad opportunities. Would you like to update your consent?",
        MessagePromptType::YesNo, [](MessagePromptResponse response) {
            if (response == MessagePromptResponse::Yes)
                Platform::Get().Consent().ShowFirstLayer(nullptr, OnConsentLayerDismissed);
        });
}

} // namespace

void WatchAdButton::Describe(Fields& fields) {
    FIELDS(_button, _buttonLabel, _adPlacement, _unlockableAsset, _rewardId);
}

// Identifies the reward by an asset, where the other overload uses an ID; both fields are passed
// on with each claim.
void WatchAdButton::Initialize(AdPlacement adPlacement, PremiumUnlockableAsset* unlockableAsset) {
    _adPlacement = adPlacement;
    _unlockableAsset = unlockableAsset;
}

void WatchAdButton::Initialize(AdPlacement adPlacement, std::string rewardID) {
    _adPlacement = adPlacement;
    _rewardId = std::move(rewardID);
}

void WatchAdButton::Start() {
    PurchasedItemsManager::Instance()->SubscribeToPermanentReward(PermanentRewardType::SkipAllAds, this,
                                                                  &WatchAdButton::UpdateState);
    // The status can change while the menu is closed, for instance when a daily limit ends, so
    // each opening asks again.
    GetObject().GetComponentInParent<UIMenu>()->Opened.Subscribe(this, &WatchAdButton::UpdateState);
    _button->Clicked.Subscribe(this, &WatchAdButton::OnClick);
    UpdateState();
}

void WatchAdButton::UpdateState() {
    // An advert that arrives late must not undo a newer look.
    _waitingForAd.Stop();
    Ref<AdsManager> ads = AdsManager::Instance();
    _requestAdPossibleStatus = ads->GetRequestAdPossibleStatus();
    switch (_requestAdPossibleStatus) {
    case RequestAdPossibleStatus::DailyFree: return QueueLook(true, "Free");
    case RequestAdPossibleStatus::NoConsent: return QueueLook(true, "Consent");
    case RequestAdPossibleStatus::DailyLimitReached: return QueueLook(false, "Daily Cap");
    case RequestAdPossibleStatus::SkipAdsPurchased: return QueueLook(true, ads->GetRemainingAdsText());
    case RequestAdPossibleStatus::NoConnection: return QueueLook(false, TMPTags::NO_CONNECTION);
    // The one status whose look takes two steps: the button stays disabled until an advert has
    // been loaded.
    case RequestAdPossibleStatus::CanRequestAd: _waitingForAd = StartRoutine(WaitForAd());
    }
}

// Checks for the advert once a frame, and runs until it is there or UpdateState stops the routine.
Task<> WatchAdButton::WaitForAd() {
    Ref<AdsManager> ads = AdsManager::Instance();
    QueueLook(false, "Loading");
    ads->LoadAd(_adPlacement);
    while (!ads->GetPreloadedAd(_adPlacement)) co_await NextFrame();
    QueueLook(true, ads->GetRemainingAdsText());
}

void WatchAdButton::QueueLook(bool interactable, std::string text) {
    // Captures the widgets rather than this component, because the queued call may run after the
    // component is gone.
    MainThread::Enqueue([button = _button, label = _buttonLabel, interactable, text = std::move(text)] {
        // The button may have been destroyed while the call was queued.
        if (!button) return;
        button->SetInteractable(interactable);
        label->SetText(text);
    });
}

void WatchAdButton::OnClick() {
    Ref<AdsManager> ads = AdsManager::Instance();
    switch (_requestAdPossibleStatus) {
    case RequestAdPossibleStatus::DailyFree:
        // The reward is triggered only if the manager accepts the claim, which covers a status
        // that has gone stale since the last refresh.
        if (ads->AttemptClaimDailyFree(_unlockableAsset, _rewardId)) TriggerReward();
        break;
    case RequestAdPossibleStatus::SkipAdsPurchased:
        if (ads->AttemptClaimSkipAds(_unlockableAsset, _rewardId)) TriggerReward();
        break;
    case RequestAdPossibleStatus::CanRequestAd:
        // The reply can come long after the click, so it is tied to the life of this component,
        // which its lambda uses.
        ads->AttemptWatchAd(_adPlacement, _unlockableAsset,
                            WhileAlive(this, Reply<AdReward>([this](const AdReward&) { TriggerReward(); })), _rewardId);
        break;
    case RequestAdPossibleStatus::NoConsent: AskForConsent(); break;
    case RequestAdPossibleStatus::DailyLimitReached:
    case RequestAdPossibleStatus::NoConnection: break;
    }
    // Any click may have used up a claim or changed what is possible, so the status is read again
    // even when nothing was granted.
    UpdateState();
}

void WatchAdButton::TriggerReward() {
    // Comes first, so that listeners run after the stored status has been renewed.
    UpdateState();
    RewardTrigger.Raise();
}

} // namespace zt
