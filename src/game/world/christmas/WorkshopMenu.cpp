/*
 * Fills the workshop's two shelves from the shop settings once a location is active, and keeps its
 * refresh label written. ShelfOf sorts each offer, CreateBoxes makes a box for those that have a
 * shelf, and the rest are passed over. Later changes of the shop's offers reach
 * RefreshScheduledOffers, which clears the daily missions list and leaves the shelves alone.
 */
#include "game/world/christmas/WorkshopMenu.h"

#include "game/core/CalcUtils.h"
#include "game/core/GameClock.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/ZTResource.h"
#include "game/shop/ShopManager.h"
#include "game/shop/config/ShopSettings.h"
#include "game/shop/ui/PurchaseOfferBox.h"

namespace zt {
namespace {

// The workshop never refreshes.
constexpr double REFRESH_DAYS = 9999;

// Accepts a null container, so a list that is not set up is simply skipped.
void DestroyChildren(GameObject* container) {
    if (!container) return;
    for (const Ref<GameObject>& child : container->Children()) child->Destroy();
}

} // namespace

void WorkshopMenu::Describe(Fields& fields) {
    UIMenu::Describe(fields);
    FIELDS(_shopSettings, _conversionOfferList, _conversionOfferListPrefab, _purchaseOfferBoxPrefab, _dailyMissionsList,
           _timeUntilNextDealsLabel, _ultimateGearList);
}

// Only constant offers can get a shelf. An inventory item needs its prototype to count as gear,
// and a resource offer needs its resource, which must be Santa gifts or Grinch currency. A
// constant offer of some other resource gives None.
WorkshopMenu::Shelf WorkshopMenu::ShelfOf(const PurchaseOfferSettings& offer) {
    if (offer.PurchaseOfferType != PurchaseOfferType::Constant) return Shelf::None;
    if (offer.IsInventoryItem() && offer.InventoryItemPrototype) return Shelf::Gear;
    if (!offer.IsZTResource() || !offer.Resource) return Shelf::None;
    ZTResourceTypes type = offer.Resource->ResourceType;
    bool converts = type == ZTResourceTypes::ChristmasSantaGifts || type == ZTResourceTypes::ChristmasGrinchCurrency;
    return converts ? Shelf::Conversion : Shelf::None;
}

// The span is a constant, so the text is the same on each tick and counts nothing down.
std::string WorkshopMenu::TimeUntilNextDealsText() {
    return Format("Refreshes in: \n{0}", CalcUtils::FormatTime(TimeSpan::FromDays(REFRESH_DAYS)));
}

void WorkshopMenu::Start() {
    UIMenu::Start();
    _gameManager = GameManager::Instance();
    _shopManager = ShopManager::Instance();
    StartRoutine(FillOnceActive());
}

Task<> WorkshopMenu::FillOnceActive() {
    _activeLocation = co_await LocationsManager::Instance()->GetActiveLocationAsync();
    DestroyChildren(_conversionOfferList);
    DestroyChildren(_ultimateGearList);
    // Without settings the shelves stay empty after the clearing above, but the label below still
    // works.
    if (_shopSettings) {
        CreateBoxes();
        RefreshScheduledOffers();
        _shopManager->SubscribeToShopOffersChange(_shopSettings, this, &WorkshopMenu::RefreshScheduledOffers);
    }
    _gameManager->GameClock->GameTickPassed.Subscribe(this, &WorkshopMenu::OnGameTick);
    // Writes the label now instead of leaving it until the first tick.
    OnGameTick();
}

void WorkshopMenu::CreateBoxes() {
    for (const PurchaseOfferSettings& offer : _shopSettings->PurchaseOffers) {
        Ref<PurchaseOfferBox> box;
        switch (ShelfOf(offer)) {
        case Shelf::Conversion:
            box = _conversionOfferListPrefab.Instantiate<PurchaseOfferBox>(_conversionOfferList);
            break;
        case Shelf::Gear: box = _purchaseOfferBoxPrefab.Instantiate<PurchaseOfferBox>(_ultimateGearList); break;
        // Moves on to the next offer, so the lines after the switch never meet an empty box.
        case Shelf::None: continue;
        }
        box->GetObject().SetName(offer.UID);
        // The box receives the address of the settings' own entry, not of a copy, because the loop
        // variable is a reference.
        box->Initialize(&offer, this);
    }
}

// The workshop has no daily missions.
void WorkshopMenu::RefreshScheduledOffers() { DestroyChildren(_dailyMissionsList); }

void WorkshopMenu::OnGameTick() {
    if (_timeUntilNextDealsLabel) _timeUntilNextDealsLabel->SetText(TimeUntilNextDealsText());
}

void WorkshopMenu::OnDestroy() {
    if (!Application::IsQuitting()) {
        // The managers are still null if Start has not run, so each is checked before it is used.
        if (_shopManager && _shopSettings) _shopManager->UnsubscribeFromShopOffersChange(_shopSettings, this);
        if (_gameManager && _gameManager->GameClock) _gameManager->GameClock->GameTickPassed.Unsubscribe(this);
    }
    // The base class is torn down last, and also when the application quits.
    UIMenu::OnDestroy();
}

} // namespace zt
