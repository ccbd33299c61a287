/*
 * Describes one shop offer, clears the references its reward kind does not use, and turns the
 * offer into claim data or a line of text. The owners of offers call OnAfterDeserialize from their
 * own OnLoaded, so later readers find only the relevant reference among item, resource and
 * invention.
 */
#include "game/shop/config/PurchaseOfferSettings.h"

#include "game/economy/config/InventionPrototype.h"
#include "game/economy/config/ZTResource.h"
#include "game/inventory/config/CraftingRecipe.h"
#include "game/inventory/config/InventoryItemPrototype.h"

namespace zt {

void PurchaseOfferSettings::Describe(Fields& fields) {
    FIELDS(UID, PurchaseOfferType, IsStarterOffer, RewardType, OneTimeBoosts, Resource, ResearchInvention,
           InventoryItemPrototype, Recipe, RewardAmount, CostType, CostAmount, PurchaseCapPerRun);
}

void PurchaseOfferSettings::OnAfterDeserialize() {
    // An item keeps only its item and a resource only its resource; other kinds leave all three
    // references as they are.
    if (IsInventoryItem() || IsZTResource()) ResearchInvention = nullptr;
    if (IsInventoryItem()) Resource = nullptr;
    if (IsZTResource()) InventoryItemPrototype = nullptr;
}

InventoryItemClaimData PurchaseOfferSettings::GetClaimData() const {
    return {InventoryItemPrototype, CostType, CostAmount};
}

std::string PurchaseOfferSettings::GetEditorDescription() const {
    if (IsBoost()) {
        const char* pattern = "{0} {1} {2} for {3}{4}";
        if (OneTimeBoosts.empty()) return Format(pattern, "", "", "", CostAmount, CostType);
        const Boost& boost = OneTimeBoosts.front();
        return Format(pattern, boost.BoostOperation, boost.BaseFloatAmount, boost.BoostAttribute, CostAmount, CostType);
    }
    // Three of an item named Lamp at a cost of 50 read as "3xLamp for 50", followed by the cost
    // type. The reference that matches the reward kind must be set, as its name is read unchecked.
    auto describe = [&](const std::string& name) {
        return Format("{0}x{1} for {2}{3}", RewardAmount, name, CostAmount, CostType);
    };
    if (IsInventoryItem()) return describe(InventoryItemPrototype->Name);
    if (IsInventionProrotype()) return describe(ResearchInvention->Name);
    if (IsZTResource()) return describe(Resource->Name);
    return UID;
}

} // namespace zt
