#pragma once

#include "engine/Prelude.h"
#include "game/shop/AdPlacement.h"

namespace zt {

class PremiumUnlockableAsset;
enum class RequestAdPossibleStatus;

// Earns a reward within the daily cap: free once a day, then for an advert. It must sit inside a menu.
class WatchAdButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(AdPlacement adPlacement, PremiumUnlockableAsset* unlockableAsset);
    void Initialize(AdPlacement adPlacement, std::string rewardID);

    Event<> RewardTrigger;

private:
    void Start() override;
    void UpdateState();
    void QueueLook(bool interactable, std::string text);
    Task<> WaitForAd();
    void OnClick();
    void TriggerReward();

    Ref<Button> _button;
    Ref<Label> _buttonLabel;
    AdPlacement _adPlacement = AdPlacement::Undefined;
    Ref<PremiumUnlockableAsset> _unlockableAsset;
    std::string _rewardId;
    // As of the last update: a click does what the button showed.
    RequestAdPossibleStatus _requestAdPossibleStatus{};
    Routine _waitingForAd;
};

} // namespace zt
