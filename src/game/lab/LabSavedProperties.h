#pragma once

#include "engine/Prelude.h"

namespace zt {

struct LabSavedProperties {
    void Describe(Fields& fields) {
        FIELDS(PowerUsage, PendingVials, VialProgression, FillBoostUpgrades, VialCapacityBoostUpgrades);
    }

    float PowerUsage = 0;
    BigDouble PendingVials;
    float VialProgression = 0;
    // Only old saves have anything in these two.
    int FillBoostUpgrades = 0;
    int VialCapacityBoostUpgrades = 0;
};

} // namespace zt
