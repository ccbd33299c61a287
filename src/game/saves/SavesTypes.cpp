#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"

namespace zt {

void RegisterSavesTypes(TypeRegistry&) {}

} // namespace zt
