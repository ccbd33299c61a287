#pragma once

#include "engine/Prelude.h"

namespace zt {

class UIMenu;

// Exchanges prestige points for one Nobel at a time, each dearer than the last.
class PrestigeToNobelsBox : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void UpdatePrice();
    void UpdateButton();
    void OnExchangeClick();

    Ref<Label> _prestigeCostLabel;
    Ref<Button> _exchangeButton;
    Ref<UIMenu> _menu;
    BigDouble _startingCost;
    float _multiplierPerConversion = 1;
    BigDouble _prestigeCost;
};

} // namespace zt
