#pragma once

#include "engine/Prelude.h"
#include "game/progression/FortificationCategories.h"
#include "game/progression/IFortifiable.h"

namespace zt {

// One thing that can be fortified in one location.
class FortificationOpportunity : public Object {
public:
    FortificationOpportunity(const LocationAsset* location, FortificationCategories category,
                             IFortifiable* fortifiable);

    int GetFortifiedTier() const { return AssociatedFortifiable->GetFortifiedTier(_location); }
    std::string GetFortifiedTierString() const;
    // Of cost type NA at the maximum.
    FortificationCostItem GetFortificationCost() const {
        return AssociatedFortifiable->GetFortificationCost(_location);
    }
    std::string GetName() const { return AssociatedFortifiable->GetFortificationName(); }
    // Affordable, and for an invention a level that the player has reached.
    bool IsPossible() const;
    bool AttemptFortify() { return AssociatedFortifiable->AttemptFortify(_location); }

    const FortificationCategories Category;
    const Ref<IFortifiable> AssociatedFortifiable;

private:
    const LocationAsset* _location;
};

} // namespace zt
