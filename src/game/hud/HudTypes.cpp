#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"

namespace zt {

void RegisterHudTypes(TypeRegistry&) {}

} // namespace zt
