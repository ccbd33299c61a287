#pragma once

namespace zt {

namespace EdgeToEdgeEnabler {

// Lets the game draw behind Android's system bars. It does nothing elsewhere, and never fails.
void Enable();

} // namespace EdgeToEdgeEnabler

} // namespace zt
