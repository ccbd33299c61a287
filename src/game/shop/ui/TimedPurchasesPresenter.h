#pragma once

#include "game/shop/OfferSubset.h"

namespace zt {

class Location;
class ShopSettings;
class TimedPurchasesView;

// Keeps a view's rows and countdown in step with one shop at the active location, for as long as it exists.
class TimedPurchasesPresenter : public Object {
public:
    TimedPurchasesPresenter(TimedPurchasesView* view, ShopSettings* shop);

private:
    Task<> SetScheduledOffersAsync();
    void OnOffersChanged(const OfferSubset& subset);
    void OnGameTickPassed();

    Ref<TimedPurchasesView> _view;
    Ref<ShopSettings> _shopSettings;
    Ref<Location> _activeLocation;
    OfferSubset _currentScheduledOffers;
};

// Gives the view beside it a presenter.
class TimedPurchasesBootstrapper : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override { _presenter = std::make_unique<TimedPurchasesPresenter>(_view, _shopSettings); }
    void OnDestroy() override { _presenter.reset(); }

    Ref<TimedPurchasesView> _view;
    Ref<ShopSettings> _shopSettings;
    std::unique_ptr<TimedPurchasesPresenter> _presenter;
};

} // namespace zt
