/*
 * Adds the settings asset and the types of the local screens to a registry, in a single call.
 */
#include "platform/PlatformTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "platform/PlatformSettings.h"
#include "platform/ui/AdvertCard.h"
#include "platform/ui/ConsentLayer.h"
#include "platform/ui/QuestionSheet.h"

namespace zt {

void RegisterPlatformTypes(TypeRegistry& types) {
    types.Add<PlatformSettings, AdvertCard, ConsentLayer, ConsentRow, QuestionSheet>();
}

} // namespace zt
