/*
 * Passes the offers of one shop to a view and, on game ticks, the time left until the next ones.
 * The constructor starts a routine that waits for the active location, shows the current offers
 * and then subscribes to ticks, offer changes and refresh requests.
 */
#include "game/shop/ui/TimedPurchasesPresenter.h"

#include "game/core/GameClock.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/config/ShopSettings.h"
#include "game/shop/ui/TimedPurchasesView.h"

namespace zt {

TimedPurchasesPresenter::TimedPurchasesPresenter(TimedPurchasesView* view, ShopSettings* shop)
    : _view(view), _shopSettings(shop) {
    // The tick handler works with the stored location, so ticks are dropped as soon as that
    // location starts to be replaced.
    LocationsManager::Instance()->ActiveLocationChanging.Subscribe(
        this, [this] { GameManager::Instance()->GameClock->GameTickPassed.Unsubscribe(this); });
    Routine::Start(this, SetScheduledOffersAsync());
}

Task<> TimedPurchasesPresenter::SetScheduledOffersAsync() {
    _activeLocation = co_await LocationsManager::Instance()->GetActiveLocationAsync();
    Ref<ShopManager> shops = ShopManager::Instance();
    // Filled before the tick subscription, so that the first tick already has an entry to count
    // from.
    OnOffersChanged(shops->GetCurrentOffersSubset(_shopSettings, _activeLocation->ID()));
    GameManager::Instance()->GameClock->GameTickPassed.Subscribe(this, &TimedPurchasesPresenter::OnGameTickPassed);
    shops->SubscribeToShopOffersChange(_shopSettings, this, &TimedPurchasesPresenter::OnOffersChanged);
    _view->RefreshDealsRequestAction.Subscribe(
        this, [this, shops] { shops->ForceRefreshOfferSchedule(_shopSettings, _activeLocation->ID()); });
}

void TimedPurchasesPresenter::OnOffersChanged(const OfferSubset& subset) {
    _currentScheduledOffers = subset;
    _view->SetOffers(subset);
}

void TimedPurchasesPresenter::OnGameTickPassed() {
    if (!_view->IsOpen()) return;
    const ShopManager::Cycle* cycle = ShopManager::Instance()->FindCycle(_shopSettings, _activeLocation->ID());
    const OffersEntry* entry = _currentScheduledOffers.FullOffersEntry;
    // Without a cycle or a full entry no time is passed, and the view shows its final text.
    _view->UpdateTime(cycle && entry ? std::optional(ShopManager::GetTimeToNextOffer(*cycle, *entry)) : std::nullopt);
}

void TimedPurchasesBootstrapper::Describe(Fields& fields) { FIELDS(_view, _shopSettings); }

} // namespace zt
