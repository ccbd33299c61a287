#include "engine/assets/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/core/GameFeatures.h"
#include "game/core/ZTTag.h"
#include "game/core/config/SupportSettings.h"

namespace zt {

void RegisterCoreTypes(TypeRegistry& types) { types.Add<GameFeatures, SupportSettings, ZTTag>(); }

} // namespace zt
