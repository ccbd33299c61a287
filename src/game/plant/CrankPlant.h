#pragma once

#include "game/plant/PowerPlant.h"

namespace zt {

// The plant of a location whose turbines are cranked by hand.
class CrankPlant : public PowerPlant {
public:
    void Initialize(Location* location) override;
};

} // namespace zt
