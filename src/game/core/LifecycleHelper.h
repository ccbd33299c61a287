#pragma once

#include "engine/Application.h"

namespace zt {

namespace LifecycleHelper {

// For components that must not unregister from services while those shut down too.
inline bool IsQuitting() { return Application::IsQuitting(); }

} // namespace LifecycleHelper

} // namespace zt
