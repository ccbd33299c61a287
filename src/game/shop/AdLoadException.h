#pragma once

#include "base/Error.h"
#include "platform/Service.h"

namespace zt {

// The error of an advert that failed to load. The crash filter knows its type name as noise.
inline Error AdLoadException(const std::optional<ServiceError>& error) {
    return {"AdLoadException", "Rewarded ad failed to load an ad with error : " + (error ? error->ToString() : "")};
}

} // namespace zt
