/*
 * Decides whether an offer can still be claimed and hands out its reward. Claim finds the record
 * in the UID index, calls Grant and stores the outcome in that record, which the saved cycle
 * shares. Grant touches no record, so it also serves offers outside the cycles. GrantReward picks
 * the reward by the offer's type and works on the active location; Grant turns its exceptions into
 * a false answer.
 */
#include "game/core/Analytics.h"
#include "game/core/ZTLogger.h"
#include "game/economy/GameManager.h"
#include "game/economy/IUpgrade.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/economy/config/LocationAsset.h"
#include "game/economy/config/ZTResource.h"
#include "game/hud/DialogueService.h"
#include "game/hud/ResourceCollectorManager.h"
#include "game/inventory/InventoryItem.h"
#include "game/inventory/ui/RewardGrantedMenu.h"
#include "game/progression/TriviaManager.h"
#include "game/saves/HistoricalStatsSavedProperties.h"
#include "game/shop/ShopManager.h"
#include "game/shop/config/ShopSettings.h"

namespace zt {

bool ShopManager::IsClaimed(const PurchaseOfferSettings& offer) const {
    if (const auto* record = _offersUIDToSavedProperties.Find(offer.UID)) return (*record)->IsClaimed;
    ZTLogger::LogExceptionWithoutCallbacks(Error("Purchae Offer not found, UID:" + offer.UID));
    return true;
}

bool ShopManager::Claim(const PurchaseOfferSettings& offer) {
    // This also stops an unknown UID, which IsClaimed reports as claimed, so the lookup with at()
    // finds its record.
    if (IsClaimed(offer)) return false;
    auto record = _offersUIDToSavedProperties.at(offer.UID);
    // A failed grant leaves the flag false, so the offer can be tried again.
    record->IsClaimed = Grant(offer);
    return record->IsClaimed;
}

bool ShopManager::Grant(const PurchaseOfferSettings& offer) {
    try {
        GrantReward(offer);
        // Reached only if GrantReward did not throw, so a reward that failed is not recorded as
        // purchased.
        Analytics::LogEvent("shop_deal_purchase", "id", offer.UID);
        GameManager::Instance()->HistoricalStats->LogPurchaseOfferPurchased(offer);
        return true;
    } catch (...) {
        ZTLogger::LogNonFatalException("[NONFATL] Could not make purchase " + offer.UID, Error::Current());
        DialogueService::Instance()->TryShowBasicMessage("Purchase failed. This has been logged");
        return false;
    }
}

void ShopManager::GrantReward(const PurchaseOfferSettings& offer) {
    Ref<Location> location = LocationsManager::Instance()->ActiveLocation;
    if (offer.IsBoost()) {
        for (const Boost& boost : offer.OneTimeBoosts) {
            // Each boost is logged for the active location; ResetTrivia alone has a further effect
            // here, on that location's trivia category.
            GameManager::Instance()->HistoricalStats->LogOneTimeBoost(location->ID(), boost);
            if (boost.BoostAttribute == BoostAttribute::ResetTrivia) {
                TriviaManager::Instance()->ResetTriviaByCategory(location->LocationAsset->TriviaCategory);
            }
        }
    } else if (offer.IsInventoryItem()) {
        const InventoryItemPrototype& item = *offer.InventoryItemPrototype;
        InventoryItem::CreateItem(&item, offer.RewardCount());
        RewardGrantedMenu::Instance()->Open(&item, offer.RewardCount(), true, true);
    } else if (offer.IsInventionProrotype()) {
        Ref<InventionsManager> inventions = InventionsManager::Instance();
        ILocalUpgrade& upgrade = *inventions->GetUpgradeByUUID(offer.ResearchInvention->UID).As<ILocalUpgrade>();
        inventions->ClaimUpgrade(&upgrade, location->LocationAsset, offer.RewardCount());
    } else if (offer.IsZTResource()) {
        location->ChangeResource(offer.Resource->ResourceType, offer.RewardAmount);
        ResourceCollectorManager::Instance()->CollectResource(&GetObject(), offer.Resource, offer.RewardAmount);
    }
}

InventoryItemClaimData ShopManager::GetRewardForPurchaseOffer(const ShopSettings* shop, const std::string& uid) {
    for (const PurchaseOfferSettings& offer : Ref(shop)->PurchaseOffers) {
        // Searches the shop's configuration and not the UID index, so it also answers for offers
        // that are in no cycle. The first match wins.
        if (offer.UID == uid) return offer.GetClaimData();
    }
    throw Error(ErrorKind::InvalidOperation, "No Claim Data for UID " + uid);
}

} // namespace zt
