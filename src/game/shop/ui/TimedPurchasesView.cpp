/*
 * Rebuilds the rows of deals on request and shows the countdown it is given, while the refresh
 * button only raises an event for a listener to act on.
 */
#include "game/shop/ui/TimedPurchasesView.h"

#include "game/core/CalcUtils.h"
#include "game/core/TransformExtensions.h"
#include "game/core/ui/UIMenu.h"
#include "game/shop/OfferSubset.h"
#include "game/shop/ui/PurchaseOfferBox.h"

namespace zt {

void TimedPurchasesView::Describe(Fields& fields) {
    FIELDS(_itemRows, _itemRowPrefab, _timeUntilNextDealsLabel, _refreshDealsButton, _isEditing);
}

// Needed early, because SetOffers hands the menu to each box and IsOpen reads it.
void TimedPurchasesView::Awake() { _menu = GetObject().GetComponentInParent<UIMenu>(); }

void TimedPurchasesView::Start() {
    _refreshDealsButton->SetActive(_isEditing);
    if (_isEditing) _refreshDealsButton->Clicked.Subscribe(this, &TimedPurchasesView::RequestRefreshDeals);
}

void TimedPurchasesView::SetOffers(const OfferSubset& subset) {
    TransformExtensions::DestroyAllChildren(_itemRows);
    for (const PurchaseOfferSettings* offer : subset.ScheduledOffers) {
        Ref<PurchaseOfferBox> box = _itemRowPrefab.Instantiate<PurchaseOfferBox>(_itemRows);
        box->Initialize(offer, _menu);
        // Initialize draws a box only under an open menu, so this call fills the rows while the
        // menu is closed.
        box->UpdateState();
    }
}

void TimedPurchasesView::UpdateTime(std::optional<TimeSpan> timeLeft) {
    _timeUntilNextDealsLabel->SetText(timeLeft ? CalcUtils::FormatTime(*timeLeft) : "Final Offers");
}

bool TimedPurchasesView::IsOpen() const { return _menu->IsOpen(); }

} // namespace zt
