#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"

namespace zt {

void RegisterLabTypes(TypeRegistry&) {}

} // namespace zt
