#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"

namespace zt {

void RegisterEconomyTypes(TypeRegistry&) {}

} // namespace zt
