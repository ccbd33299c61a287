#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"

namespace zt {

void RegisterShopTypes(TypeRegistry&) {}

} // namespace zt
