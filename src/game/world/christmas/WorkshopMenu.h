#pragma once

#include "game/core/ui/UIMenu.h"

namespace zt {

class GameManager;
class Location;
class PurchaseOfferSettings;
class ShopManager;
class ShopSettings;

// Santa's workshop: its shop's conversions between gifts and tampered gifts on one shelf, and its gear on another.
class WorkshopMenu : public UIMenu {
public:
    enum class Shelf { None, Conversion, Gear };

    void Describe(Fields& fields) override;

    // Where an offer goes. Offers of other kinds stay off the shelves.
    static Shelf ShelfOf(const PurchaseOfferSettings& offer);
    static std::string TimeUntilNextDealsText();

private:
    void Start() override;
    void OnDestroy() override;
    Task<> FillOnceActive();
    void CreateBoxes();
    void RefreshScheduledOffers();
    void OnGameTick();

    Ref<ShopSettings> _shopSettings;
    Ref<GameObject> _conversionOfferList;
    Prefab _conversionOfferListPrefab;
    Prefab _purchaseOfferBoxPrefab;
    Ref<GameObject> _dailyMissionsList;
    Ref<Label> _timeUntilNextDealsLabel;
    Ref<GameObject> _ultimateGearList;

    Ref<GameManager> _gameManager;
    Ref<ShopManager> _shopManager;
    Ref<Location> _activeLocation;
};

} // namespace zt
