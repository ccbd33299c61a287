#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"

namespace zt {

void RegisterPlantTypes(TypeRegistry&) {}

} // namespace zt
