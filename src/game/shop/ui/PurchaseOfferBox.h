#pragma once

#include "engine/Prelude.h"
#include "game/core/LocalizationArguments.h"
#include "game/shop/config/PurchaseOfferSettings.h"

namespace zt {

class UIMenu;

ZT_ENUM(PurchaseOfferBoxCachedFields, CachedTooltip = 0, CachedRewardString);

// Shows one offer of a shop, and sells it.
class PurchaseOfferBox : public Component {
public:
    void Describe(Fields& fields) override;

    // The offer must outlive the box, as those of the configuration do.
    void Initialize(const PurchaseOfferSettings* offer, UIMenu* menu);
    void UpdateState();
    void OnPurchaseClick();
    void OnInfoClick();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe();
    void Unsubscribe();
    void OnMenuOpened();

    void ShowReward();
    std::string GetAmountText() const;
    std::string GetTooltipText();
    // None unless the first boost has a one-time description.
    std::optional<std::string> DescribeOneTimeBoost(PurchaseOfferBoxCachedFields field);
    bool TakesLevels() const;

    CachedLocalizationArgs<PurchaseOfferBoxCachedFields> _cachedFields;
    Ref<Button> _iconButton;
    Ref<Image> _rewardIcon;
    // May be none.
    Ref<Label> _headerLabel;
    Ref<Label> _rewardAmountLabel;
    Ref<Label> _costLabel;
    Ref<Button> _purchaseButton;
    Ref<UIMenu> _menu;
    const PurchaseOfferSettings* _purchaseOfferSettings = nullptr;
    bool _overridePurchaseOffer = false;
    PurchaseOfferSettings _overridePurchaseOfferSettings;
};

} // namespace zt
