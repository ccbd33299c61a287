/*
 * Checks the game's own shop data instead of a test shop: each active location must have a
 * repeating timed shop whose offers can really be shown. Shops and offers are gathered in one set
 * across the locations, so that a UID used twice anywhere is found. A second test makes sure that
 * each product for real money is listed at the store.
 */
#include "game/economy/LocationsManager.h"
#include "game/economy/ZTResourcesManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/shop/config/IAPProduct.h"
#include "game/shop/config/OffersSchedule.h"
#include "game/shop/config/ShopSettings.h"
#include "support/GameTest.h"

namespace zt {

namespace {

using ShopContentTest = GameTest;

TEST_F(ShopContentTest, EveryLocationHasSoundShopsOfItsOwn) {
    OrderedSet<std::string> uids;
    for (const auto& location : LocationsManager::Instance()->GetAllActiveLocationAssets()) {
        SCOPED_TRACE(location->Name);
        int timedShops = 0;
        for (const auto& shop : location->LocationShopSettings) {
            shop->CheckForIssues();
            // The prefix keeps shop UIDs apart from offer UIDs, which share the set. A shop and an
            // offer may have the same UID, but two shops may not.
            EXPECT_TRUE(uids.Add("shop " + shop->UID)) << shop->UID;
            if (!shop->RewardsSchedule) continue;
            ++timedShops;
            EXPECT_TRUE(shop->RewardsSchedule->IsRepeatable);
            const OffersEntry& entry = At(shop->RewardsSchedule->ScheduleEntry, 0);
            EXPECT_GT(entry.DaysUntilNextEntry, 0);
            for (const PurchaseOfferSettings& offer : entry.ScheduledOffers) {
                EXPECT_TRUE(uids.Add(offer.UID)) << offer.UID;
                EXPECT_TRUE(offer.IsPeriodic()) << offer.UID;
                CurrencyType currency =
                    ZTResourcesManager::Instance()->GetZTResourceByType(offer.CostType)->CurrencyType;
                // An offer that no slot takes could never be chosen. A slot takes it if the
                // currency of the price agrees and the reward type is on its list, where an empty
                // list admits any type.
                EXPECT_TRUE(AnyOf(shop->RewardsSchedule->ShopSlotSettings,
                                  [&](const ShopSlotSettings& slot) {
                                      return slot.CurrencyType == currency &&
                                             (slot.HardSetRewardTypes.empty() ||
                                              Contains(slot.HardSetRewardTypes, offer.RewardType));
                                  }))
                    << offer.UID << " fits no slot";
            }
        }
        EXPECT_GT(timedShops, 0);
    }
    // CheckForIssues reports through the log, so its findings for all locations are read here,
    // after the loop.
    EXPECT_FALSE(WasLogged("has duplicate UID"));
    EXPECT_FALSE(WasLogged("is not valid"));
}

TEST_F(ShopContentTest, TheStoreListsEveryProduct) {
    for (const auto& product : PurchasedItemsManager::Instance()->GetIAPProducts()) {
        EXPECT_TRUE(AnyOf(Platform::Get().Settings().StoreListings, [&](const StoreListing& listing) {
            return listing.Id == product->StoreKey;
        })) << product->StoreKey;
    }
}

} // namespace

} // namespace zt
