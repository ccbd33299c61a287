/*
 * Fills the wish list with what can be had from the shops, the prestige exchange and the ads.
 * AddShopWishes first asks which places are still locked, since that answer decides whether wishes
 * priced in Nobels survive. It then adds the shop entries, filters the list, and puts the
 * unlockable and the exchange in last. Nothing is bought while the list is built: each wish
 * carries a closure that does the buying when it is called.
 */
#include "game/core/GameFeatures.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/inventory/CraftingManager.h"
#include "game/saves/HistoricalStatsSavedProperties.h"
#include "game/shop/AdsManager.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/config/PremiumUnlockableAsset.h"
#include "game/shop/config/ShopSettings.h"
#include "game/shop/ui/PrestigeToNobelsBox.h"
#include "player/Wish.h"

namespace zt {
namespace {

// The cheapest first. An outfit bundle follows its location.
std::vector<Ref<PremiumUnlockableAsset>> LockedUnlockables(bool locationsOnly) {
    // Each location gives at most one entry, the first asset on its route that is still locked. A
    // bonus asset therefore shows up only once the unlocker ahead of it is owned. Null assets on a
    // route are passed over.
    std::vector<Ref<PremiumUnlockableAsset>> locked;
    Ref<PurchasedItemsManager> purchases = PurchasedItemsManager::Instance();
    for (const LocationAsset* location : LocationsManager::Instance()->GetAllActiveLocationAssets()) {
        if (!location->BasicUnlockRoute) continue;
        std::vector route{location->BasicUnlockRoute->LocationUnlocker};
        if (!locationsOnly) {
            for (const auto& bonus : location->BasicUnlockRoute->BonusAssetsRoute) route.push_back(bonus);
        }
        auto isLocked = [&](const auto& asset) { return asset && !purchases->IsPermiumUnlockableUnlocked(asset); };
        if (auto* next = FindIf(route, isLocked)) locked.push_back(*next);
    }
    // Among equal costs the location listed earlier stays in front, and the front is the only
    // entry that AddShopWishes puts on offer.
    StableSortBy(locked, [](const auto& asset) { return asset->Cost; });
    return locked;
}

void AddUnlockableWishes(Wishes& wishes, Ref<PremiumUnlockableAsset> asset) {
    Ref<PurchasedItemsManager> purchases = PurchasedItemsManager::Instance();
    wishes.push_back({.Name = asset->AssetId(),
                      .Cost = InResource({purchases->GetPremiumUnlockableCurrentCost(asset), asset->CostType}),
                      .Buy = [=] { purchases->AttemptUnlock(asset); }});
    if (AdsManager::Instance()->GetRequestAdPossibleStatus() != RequestAdPossibleStatus::DailyFree) return;
    // A price of zero is felt as zero, so this is preferred to cash goals that cost something.
    wishes.push_back({.Name = "daily discount", .Cost = {0, ZTResourceTypes::Cash}, .Buy = [=] {
                          AdsManager::Instance()->AttemptClaimDailyFree(asset, "");
                      }});
}

void AddExchangeWish(Wishes& wishes) {
    Ref<PrestigeToNobelsBox>& box = PerRun<Ref<PrestigeToNobelsBox>>();
    // The search runs again on later calls for as long as it finds nothing; once found, the box is
    // reused from the slot.
    if (!box) box = Scenes::FindComponent<PrestigeToNobelsBox>(Search::IncludeInactive);
    if (!box) return;
    wishes.push_back({.Name = "prestige points traded for a Nobel",
                      .Cost = {box->NextPrice(), ZTResourceTypes::ClaimedPrestige},
                      .Buy = [=] { box->OnExchangeClick(); },
                      .Weight = 2});
}

// A shop sells its recipes in order.
void AddRecipeWish(Wishes& wishes, const ShopSettings& shop) {
    for (const PurchaseOfferSettings& offer : shop.PurchaseOffers) {
        if (!offer.IsRecipeReward() || CraftingManager::Instance()->IsRecipeUnlocked(offer.Recipe)) continue;
        ResourceCost cost{offer.CostAmount, offer.CostType};
        // The closure outlives the loop, so it holds its own copies of the cost and the recipe.
        // The recipe is unlocked only if the payment went through.
        auto buy = [cost, recipe = offer.Recipe] {
            if (Pay(cost)) CraftingManager::Instance()->UnlockRecipe(recipe);
        };
        wishes.push_back({.Name = offer.Recipe->AssetId(), .Cost = cost, .Buy = buy, .Weight = 2});
        // One wish per shop: later recipes wait until this one is unlocked.
        return;
    }
}

void AddDealWishes(Wishes& wishes, const ShopSettings& shop) {
    Ref<ShopManager> deals = ShopManager::Instance();
    for (const PurchaseOfferSettings* offer : deals->GetCurrentOffersSubset(&shop, Here().ID()).ScheduledOffers) {
        if (deals->IsClaimed(*offer) || offer->RewardAmount < 0) continue;
        // Only the pointer to the offer is captured, so the offer must still exist when the deal
        // is bought.
        auto buy = [=] {
            if (Pay({offer->CostAmount, offer->CostType})) deals->Claim(*offer);
        };
        // Deals in one town share this name, so the journal counts only the first. With a weight
        // of 3, a price of 100 is felt as 300.
        wishes.push_back(
            {.Name = Local("first deal"), .Cost = {offer->CostAmount, offer->CostType}, .Buy = buy, .Weight = 3});
    }
}

} // namespace

void AddShopWishes(Wishes& wishes) {
    if (!Features().IsLabUpgradesUnlocked.Value()) return;
    // Nobels are saved for new places until there are none left to open.
    std::vector<Ref<PremiumUnlockableAsset>> locked = LockedUnlockables(true);
    bool isSaving = !locked.empty();
    // With every unlocker owned, the second pass brings in the bonus assets.
    if (!isSaving) locked = LockedUnlockables(false);

    for (const ShopSettings* shop : Here().LocationAsset->LocationShopSettings) {
        if (shop->RewardsSchedule) AddDealWishes(wishes, *shop);
        if (Has(PlantUpgrades::Crafting)) AddRecipeWish(wishes, *shop);
    }
    // This sweeps the whole list, including wishes added before this call. It has to run before
    // the unlockable is added, or the place being saved for would be erased too.
    if (isSaving)
        std::erase_if(wishes, [](const Wish& wish) { return wish.Cost.ResourceType == ZTResourceTypes::Nobels; });
    if (!Has(PlantUpgrades::LocalTravel)) return;
    if (!locked.empty()) AddUnlockableWishes(wishes, locked.front());
    AddExchangeWish(wishes);
}

} // namespace zt
