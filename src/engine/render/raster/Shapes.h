#pragma once

#include "engine/render/raster/BitmapCache.h"

// White masks that shapes and lights are drawn with.
namespace zt::Shapes {

// A rounded square to be sliced, with borders of half its width less the one middle pixel. With a ring width above 0,
// only its rim.
const Bitmap& Corners(BitmapCache& cache, int radius, int ringWidth);
const Bitmap& Glow(BitmapCache& cache, int diameter, float innerShare);

} // namespace zt::Shapes
