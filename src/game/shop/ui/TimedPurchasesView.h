#pragma once

#include "engine/Prelude.h"

namespace zt {

class UIMenu;
struct OfferSubset;

// The panel of a shop's deals: a row for each, and the countdown to the next ones. It must sit inside a menu.
class TimedPurchasesView : public Component {
public:
    void Describe(Fields& fields) override;

    void SetOffers(const OfferSubset& subset);
    // No time means that no deals will follow.
    void UpdateTime(std::optional<TimeSpan> timeLeft);
    bool IsOpen() const;
    void RequestRefreshDeals() { RefreshDealsRequestAction.Raise(); }

    Event<> RefreshDealsRequestAction;

private:
    void Awake() override;
    void Start() override;

    Ref<UIMenu> _menu;
    Ref<GameObject> _itemRows;
    Prefab _itemRowPrefab;
    Ref<Label> _timeUntilNextDealsLabel;
    Ref<Button> _refreshDealsButton;
    // Shows the refresh button, for whoever is editing a shop.
    bool _isEditing = false;
};

} // namespace zt
