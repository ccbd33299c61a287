#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"

namespace zt {

void RegisterWorldTypes(TypeRegistry&) {}

} // namespace zt
