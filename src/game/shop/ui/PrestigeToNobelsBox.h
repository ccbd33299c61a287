#pragma once

#include "engine/Prelude.h"

namespace zt {

class UIMenu;

// Exchanges prestige points for one Nobel at a time, each dearer than the last.
class PrestigeToNobelsBox : public Component {
public:
    void Describe(Fields& fields) override;

    // In prestige points, for one Nobel.
    BigDouble NextPrice() const;
    void OnExchangeClick();

private:
    void Start() override;
    void UpdatePrice();
    void UpdateButton();

    Ref<Label> _prestigeCostLabel;
    Ref<Button> _exchangeButton;
    Ref<UIMenu> _menu;
    BigDouble _startingCost;
    float _multiplierPerConversion = 1;
    BigDouble _prestigeCost;
};

} // namespace zt
