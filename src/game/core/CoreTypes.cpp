#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"

namespace zt {

void RegisterCoreTypes(TypeRegistry&) {}

} // namespace zt
