#pragma once

#include "engine/Prelude.h"
#include "game/economy/RequirementType.h"

namespace zt {

class LocationAsset;

ZT_ENUM(FortifiableChangedType, None, Created, Destroyed, Downgraded, Upgraded, Fortified);

// One fortification: its price and the level that it secures.
struct FortificationCostItem {
    void Describe(Fields& fields) { FIELDS(Level, Cost, CostType); }

    int Level = -1;
    BigDouble Cost;
    RequirementType CostType = RequirementType::Prestige;
};

// Something whose progress can be made to survive a prestige.
class IFortifiable {
public:
    virtual ~IFortifiable() = default;
    virtual std::string UID() const = 0;
    // From 0; -1 when unfortified.
    virtual int GetFortifiedTier(const LocationAsset* location) const = 0;
    virtual FortificationCostItem GetFortificationCost(const LocationAsset* location) const = 0;
    virtual std::string GetFortificationName() const = 0;
    virtual bool AttemptFortify(const LocationAsset* location) = 0;
    // -1 when unbounded.
    virtual int GetMaxFortificationLevel(const LocationAsset* location) const = 0;
    virtual bool IsMaxFortificationLevel(const LocationAsset* location) const = 0;
};

struct FortifiableChangedEventArgs {
    Ref<IFortifiable> Fortifiable;
    FortifiableChangedType EventType = FortifiableChangedType::None;
};

} // namespace zt
