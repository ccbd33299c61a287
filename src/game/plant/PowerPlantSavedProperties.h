#pragma once

#include "engine/Prelude.h"

namespace zt {

struct IFuelSavedProperties : Record {
    // Bottles per cycle of the auto-buyer.
    int AutoBuyAmount = 0;
};

struct CrankJuiceSavedProperties : IFuelSavedProperties {
    static constexpr char Key[] = "CrankJuice";
    void Describe(Fields& fields) override;

    BigDouble CrankJuice;
};

struct PowerSourceSavedProperties : Record {
    void Describe(Fields& fields) override;

    int Rank = 0;
    // How many fortifications were bought.
    int FortifiedTier = 0;
};

// Only old saves hold it.
struct CrankTurbineSavedProperties : PowerSourceSavedProperties {};

struct LockedTurbineSavedProperties {
    void Describe(Fields& fields);

    int Index = 0;
};

struct PowerPlantSavedProperties {
    void Describe(Fields& fields);

    std::shared_ptr<IFuelSavedProperties> FuelSavedProperties;
    // In slot order, skipping the locked slots.
    std::vector<std::shared_ptr<zt::PowerSourceSavedProperties>> PowerSourceSavedProperties;
    std::vector<LockedTurbineSavedProperties> LockedTurbinesSavedProperties;
};

} // namespace zt
