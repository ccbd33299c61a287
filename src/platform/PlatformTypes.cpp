#include "platform/PlatformTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "platform/PlatformSettings.h"

namespace zt {

void RegisterPlatformTypes(TypeRegistry& types) { types.Add<PlatformSettings>(); }

} // namespace zt
