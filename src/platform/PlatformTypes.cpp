#include "platform/PlatformTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace zt {

void RegisterPlatformTypes(TypeRegistry&) {}

} // namespace zt
