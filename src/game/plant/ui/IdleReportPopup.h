#pragma once

#include "game/core/ui/UIMenu.h"
#include "game/shop/IAdLoader.h"
#include "platform/Adverts.h"

namespace zt {

class AdRewardButton;
struct ProgressionData;

// Says what an absence earned, which is already paid, and offers its cash once more for an advert.
class IdleReportPopup : public UIMenu, public IAdLoader {
public:
    void Describe(Fields& fields) override;

    using UIMenu::OpenMenu;
    void OpenMenu(TimeSpan idleWorldTime, const ProgressionData& progressionData);
    void CloseWithAds();
    void CloseWithoutAds() { CloseMenu(); }

    bool CanShowAd() const override { return _ad && _ad->CanShowAd(); }
    void StartLoadAd();
    void DestroyAd();

private:
    void Start() override;
    void OnAdLoaded(RewardedAdPtr ad, std::optional<ServiceError> error);
    void Earn(BigDouble cash);
    Task<> FlyCashShortly(BigDouble cash);
    void FlyCash(BigDouble cash);

    Ref<Label> m_idleTimeLabel;
    Ref<Label> _cashEarnings;
    Ref<Label> _researchEarnings;
    Ref<Label> _moreEarnings;
    Ref<AdRewardButton> m_watchAdButton;
    Ref<GameObject> _rewardSpawn;
    // Optional: why an absence earned no cash.
    Ref<Label> _noEarnings;

    BigDouble m_earnings;
    bool _isOfferTaken = true;
    RewardedAdPtr _ad;
};

} // namespace zt
