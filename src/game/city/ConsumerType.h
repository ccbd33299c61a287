#pragma once

#include "base/Enum.h"

namespace zt {

// Values from 1001 belong to the special locations.
ZT_ENUM(ConsumerType, NotSet = -1, Residential, Commercial, Industrial, Lab, WindTurbine,
        ManhattanMorvikBuilding = 1001, ManhattanVarnockBuilding, ViradizudadoPolluting = 5001, ViradizudadoGreen);

} // namespace zt
