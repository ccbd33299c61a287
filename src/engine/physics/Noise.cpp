#include "engine/physics/Noise.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

#include "base/Math.h"

namespace zt {

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    constexpr float PERIOD = 256;
    // On the lattice's own planes the noise has long flat stretches, so the slice lies between two of them.
    constexpr float SLICE = 0.37f;
    return Clamp01(0.5f + 0.5f * stb_perlin_noise3(Repeat(x, PERIOD), Repeat(y, PERIOD), SLICE, 0, 0, 0));
}

} // namespace zt
