/*
 * Works out where the screen lies in a window and how much memory the bitmap cache may use.
 * StartFrame sets the viewport first, because the cache's limits grow with its area.
 */
#include "engine/render/raster/RenderTarget.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace zt {
namespace {

constexpr float CACHED_SCREENFULS = 9;
constexpr float MIN_CACHE_BYTES = 8 << 20;
// Of pictures that the last frame did not show.
constexpr float SPARE_SCREENFULS = 2;
constexpr float MIN_SPARE_BYTES = 2 << 20;

} // namespace

Rect RenderTarget::Letterbox(Vec2 size) {
    float scale = std::min(size.x / Screen::SIZE.x, size.y / Screen::SIZE.y);
    // At least one pixel, so that even an empty window gives a viewport with an area.
    float width = std::max(1.f, std::round(Screen::SIZE.x * scale));
    float height = std::max(1.f, std::round(Screen::SIZE.y * scale));
    return {std::floor((size.x - width) / 2), std::floor((size.y - height) / 2), width, height};
}

Affine RenderTarget::ScreenToPixels(const Rect& viewport) {
    // Screen y runs up, so 0 lands on the viewport's bottom edge.
    return {viewport.width / Screen::SIZE.x, 0, 0, -viewport.height / Screen::SIZE.y, {viewport.x, viewport.Max().y}};
}

void RenderTarget::StartFrame(Vec2 size) {
    _viewport = Letterbox(size);
    float screenBytes = _viewport.width * _viewport.height * sizeof(uint32_t);
    // A viewport of 1000 by 500 takes 2,000,000 bytes, which allows 18,000,000 in all.
    _cache.BeginFrame(Saturate<size_t>(std::max(MIN_CACHE_BYTES, CACHED_SCREENFULS * screenBytes)),
                      Saturate<size_t>(std::max(MIN_SPARE_BYTES, SPARE_SCREENFULS * screenBytes)));
}

} // namespace zt
