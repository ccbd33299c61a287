#pragma once

#include "engine/Prelude.h"
#include "game/core/RewardType.h"
#include "game/economy/Boost.h"
#include "game/shop/IReward.h"

namespace zt {

class CraftingRecipe;
class InventoryItemPrototype;
class ResearchInvention;
class ZTResource;

// A constant offer can be bought again and again; a periodic one once in a cycle.
ZT_ENUM(PurchaseOfferType, Constant = 0, Periodic_Preset, Preiodic_RuleBased);

// One thing on sale in a shop.
class PurchaseOfferSettings : public IReward {
public:
    void Describe(Fields& fields);
    // Drops the references that the kind of reward leaves over from an earlier edit.
    void OnAfterDeserialize();

    InventoryItemClaimData GetClaimData() const override;
    // One line, for the log.
    std::string GetEditorDescription() const;

    bool IsZTResource() const { return RewardType == zt::RewardType::ZTResource; }
    bool IsInventionProrotype() const { return RewardType == zt::RewardType::PlantUpgrade; }
    bool IsInventoryItem() const { return RewardType == zt::RewardType::InventoryItem; }
    bool IsRecipeReward() const { return RewardType == zt::RewardType::Recipe; }
    bool IsBoost() const { return RewardType == zt::RewardType::Boost; }
    bool IsPeriodic() const { return PurchaseOfferType != zt::PurchaseOfferType::Constant; }
    // The reward as a number of items or levels.
    int RewardCount() const { return ToInt(RewardAmount.ToDouble()); }

    std::string UID;
    zt::PurchaseOfferType PurchaseOfferType = zt::PurchaseOfferType::Constant;
    // Counts as within reach even where its currency is not earned yet.
    bool IsStarterOffer = false;
    zt::RewardType RewardType = zt::RewardType::ZTResource;
    std::vector<Boost> OneTimeBoosts;
    Ref<ZTResource> Resource;
    Ref<zt::ResearchInvention> ResearchInvention;
    Ref<zt::InventoryItemPrototype> InventoryItemPrototype;
    Ref<CraftingRecipe> Recipe;
    // Negative for an upgrade that takes levels away.
    BigDouble RewardAmount;
    ZTResourceTypes CostType = ZTResourceTypes::Cash;
    BigDouble CostAmount;
    int PurchaseCapPerRun = 1;
};

} // namespace zt
