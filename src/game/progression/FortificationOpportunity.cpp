/*
 * Joins a fortifiable to the location in which its tier and price are read, and decides whether
 * the next tier can be bought now.
 */
#include "game/progression/FortificationOpportunity.h"

#include "game/economy/GameManager.h"
#include "game/economy/Invention.h"

namespace zt {

FortificationOpportunity::FortificationOpportunity(const LocationAsset* location, FortificationCategories category,
                                                   IFortifiable* fortifiable)
    : Category(category), AssociatedFortifiable(fortifiable), _location(location) {
    // Refused at construction, so an opportunity that exists has a real category.
    if (category == FortificationCategories::Unassigned) throw Error("InvalidEnumArgumentException", "category");
}

std::string FortificationOpportunity::GetFortifiedTierString() const {
    int tier = GetFortifiedTier();
    // Tiers count from 0 but read from 1: -1 gives "Unfortified", 0 gives "Tier 1".
    return tier < 0 ? "Unfortified" : "Tier " + ToText(tier + 1);
}

bool FortificationOpportunity::IsPossible() const {
    FortificationCostItem next = GetFortificationCost();
    // Tested first: at the maximum there is no next tier, and so no price to compare with the
    // player's means.
    if (next.CostType == RequirementType::NA) return false;
    // A tier guarantees a level: bought above the invention's own, it would hand over unbought levels at a prestige.
    if (Ref<Invention> invention = AssociatedFortifiable.As<Invention>();
        invention && !invention->IsFortificationPossible(_location))
        return false;
    return GameManager::Instance()->IsPurchasePossible(next.CostType, next.Cost);
}

} // namespace zt
