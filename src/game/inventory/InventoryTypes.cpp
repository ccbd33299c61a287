#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"

namespace zt {

void RegisterInventoryTypes(TypeRegistry&) {}

} // namespace zt
