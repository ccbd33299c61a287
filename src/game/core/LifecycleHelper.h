#pragma once

namespace zt {

namespace LifecycleHelper {

// For components that must not unregister from services while those shut down too. The first call of a run puts its
// start on record, and the quit is put on record as it begins.
bool IsQuitting();

} // namespace LifecycleHelper

} // namespace zt
