/*
 * Gives the shop tests a town whose only shop is small enough to reason about by hand. The shop is
 * loaded and put in place before the game boots, so the manager builds its first cycle from it.
 * The helpers return the live settings and not copies, so a test can change a price or a slot and
 * then refresh. Several tests rely on the exact prices and amounts written here.
 */
#pragma once

#include "game/core/GameFeatures.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/shop/ShopManager.h"
#include "game/shop/config/OffersSchedule.h"
#include "game/shop/config/ShopSettings.h"
#include "support/GameTest.h"

namespace zt {

// Crank Town at 13:05 with a small shop in place of its own: a soft and a hard slot, renewed every 12 hours.
class ShopTest : public GameTest {
protected:
    using UIDs = std::vector<std::string>;

    // Five past one lies inside the half day that begins at noon, so a test can tell the start of
    // the cycle from the time of the boot.
    ShopTest() { _options.startTime = DateTime(2026, 3, 10, 13, 5); }

    void BeforeBoot() override {
        // Each offer serves a purpose. The one called broken names no resource, which the
        // configuration check must report. The two research offers differ in price, so that one is
        // clearly nearer, and the hard offers cost 5, 5 and 50 to let an ideal price decide.
        Assets::LoadText(R"({"$type": "ShopSettings", "$id": "test-shop",
          "PurchaseOffers": [
            {"UID": "always", "Resource": "resource-research", "RewardAmount": 7, "CostAmount": 10},
            {"UID": "broken", "RewardAmount": 1, "CostAmount": 10},
            {"UID": "downgrade", "RewardType": "PlantUpgrade", "ResearchInvention": "vial-rack", "RewardAmount": -2}],
          "RewardsSchedule": {"UID": "test-schedule", "IsRepeatable": true,
            "ShopSlotSettings": [{"CurrencyType": "Hard"}, {"CurrencyType": "Soft", "IdealTTAMinutes": 5}],
            "ScheduleEntry": [{"UID": "entry", "MaxNumberOfOffersToShow": 2, "DaysUntilNextEntry": 0.5, "ScheduledOffers": [
              {"UID": "far", "PurchaseOfferType": 1, "IsStarterOffer": true, "Resource": "resource-research",
               "RewardAmount": 9, "CostAmount": 9000},
              {"UID": "near", "PurchaseOfferType": 1, "IsStarterOffer": true, "Resource": "resource-research",
               "RewardAmount": 500, "CostAmount": 900},
              {"UID": "trivia", "PurchaseOfferType": 2, "RewardType": "Boost", "CostType": "Nobels", "CostAmount": 5,
               "OneTimeBoosts": [{"BoostAttribute": "ResetTrivia"}]},
              {"UID": "items", "PurchaseOfferType": 1, "RewardType": "InventoryItem",
               "InventoryItemPrototype": "item-scrap", "RewardAmount": 3, "CostType": "Nobels", "CostAmount": 5},
              {"UID": "levels", "PurchaseOfferType": 1, "RewardType": "PlantUpgrade", "ResearchInvention": "vial-rack",
               "RewardAmount": 2, "CostType": "Nobels", "CostAmount": 50}]}]}})");
        Assets::Get<LocationAsset>("crank-town")->LocationShopSettings = {Shop()};
        // Research and the vial rack are offered only once there is a laboratory to use them in.
        Assets::Get<GameFeatures>("game-features")->IsLabUnlocked.Reset(true);
    }

    static Ref<ShopSettings> Shop() { return Assets::Get<ShopSettings>("test-shop"); }
    static OffersSchedule& Schedule() { return *Shop()->RewardsSchedule; }
    static OffersEntry& Entry() { return Schedule().ScheduleEntry[0]; }
    static ShopManager& Shops() { return *ShopManager::Instance(); }
    static Location& Town() { return *LocationsManager::Instance()->ActiveLocation; }

    // Scheduled offers are searched before the constant ones. The UID must belong to one of them,
    // because the result of the second search is used without a check.
    static PurchaseOfferSettings& Offer(const std::string& uid) {
        auto named = [&](const PurchaseOfferSettings& offer) { return offer.UID == uid; };
        PurchaseOfferSettings* scheduled = FindIf(Entry().ScheduledOffers, named);
        return scheduled ? *scheduled : *FindIf(Shop()->PurchaseOffers, named);
    }

    // Copies the UIDs in slot order, so that a list taken before a refresh stays as it was. The 0
    // is the location under which the town's cycles are kept.
    static UIDs Shown() {
        UIDs uids;
        for (const auto* offer : Shops().GetCurrentOffersSubset(Shop(), 0).ScheduledOffers) uids.push_back(offer->UID);
        return uids;
    }
};

} // namespace zt
