#pragma once

#include "engine/render/Material.h"

namespace zt {

// Draws a liquid from empty (0) to full (1).
inline void SetLiquidLevel(Material& material, float level) { material.SetFloat("_ClipUvUp", 1 - level); }

} // namespace zt
