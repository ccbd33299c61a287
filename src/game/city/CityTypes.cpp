#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"

namespace zt {

void RegisterCityTypes(TypeRegistry&) {}

} // namespace zt
