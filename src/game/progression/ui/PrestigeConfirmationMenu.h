#pragma once

#include "game/core/ui/UIMenu.h"
#include "platform/Adverts.h"

namespace zt {

// The last question before a prestige: the points as they are, or 1.5 times as many for an advert.
class PrestigeConfirmationMenu : public UIMenu {
public:
    void Describe(Fields& fields) override;

    void OpenMenu(const std::any& param = {}) override;

private:
    void Start() override;
    void OnDestroy() override;
    void LoadAd();
    void OnAdLoaded(RewardedAdPtr ad, std::optional<ServiceError> error);
    void DropAd();
    void OnBonusClicked();
    void Prestige(bool isDouble);

    Ref<Label> _regularPointsLabel;
    Ref<Label> _bonusPointsLabel;
    Ref<Button> _regularButton;
    Ref<Button> _bonusButton;

    RewardedAdPtr _rewardedAd;
};

} // namespace zt
