#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"

namespace zt {

void RegisterProgressionTypes(TypeRegistry&) {}

} // namespace zt
