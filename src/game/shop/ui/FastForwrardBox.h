#pragma once

#include "game/economy/RequirementType.h"
#include "game/plant/ProgressionData.h"

namespace zt {

class FieldWithIcon;
class UIMenu;

// One row of a fast-forward box.
struct FastForwardRewardState {
    void Describe(Fields& fields);

    Ref<FieldWithIcon> UIField;
    Ref<Label> TimeLabel;
    // In minutes.
    int IdleTime = 0;
    // CashOnly or ResearchOnly.
    zt::FastForwardType FastForwardType = zt::FastForwardType::CashOnly;
    // What the row shows, and so what a purchase pays.
    zt::ProgressionData ProgressionData;
};

// Sells time: what the plant would earn over some minutes at full power, paid at once.
class FastForwrardBox : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void SetState();
    void UpdateBuyButton();
    void OnBuyClick();

    std::vector<FastForwardRewardState> _rewardSettings;
    Ref<Button> _buyButton;
    Ref<UIMenu> _menu;
    // Names the box in analytics.
    FastForwardType _fastForwardType = FastForwardType::CashOnly;
    Ref<Label> _costLabel;
    RequirementType _costType = RequirementType::Nobels;
    BigDouble _cost;
};

} // namespace zt
