#pragma once

namespace zt {

// Smooth noise in 0..1 that averages 0.5; the same point always gives the same value.
float PerlinNoise(float x, float y);

} // namespace zt
