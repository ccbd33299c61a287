#include <gtest/gtest.h>

#include "engine/render/raster/BitmapCache.h"

namespace zt {
namespace {

constexpr size_t PLENTY = 1 << 30;
// A 30x30 bitmap, with its margin.
constexpr size_t BITMAP_BYTES = 32 * 32 * 4;

BitmapKey KeyOf(int picture) { return {BitmapKind::Picture, nullptr, picture, 30}; }

void Use(BitmapCache& cache, std::initializer_list<int> pictures) {
    for (int picture : pictures) cache.Get(KeyOf(picture), [] { return Bitmap(30, 30); });
}

// Pictures that the last frame did not show stay only up to the spare bytes, however large the budget, so that a
// screen left behind does not hold its pictures until the budget is full; what the last frame showed always stays.
TEST(BitmapCacheTest, KeepsWhatWasShownAndLittleElse) {
    BitmapCache cache;
    cache.BeginFrame(PLENTY, PLENTY);
    Use(cache, {1, 2, 3, 4, 5, 6, 7, 8});
    cache.BeginFrame(PLENTY, PLENTY);
    Use(cache, {1, 2});
    cache.BeginFrame(PLENTY, 2 * BITMAP_BYTES);
    EXPECT_TRUE(cache.Find(KeyOf(1)));
    EXPECT_TRUE(cache.Find(KeyOf(2)));
    EXPECT_LE(cache.Bytes(), 3 * BITMAP_BYTES);

    // With room to spare, nothing goes.
    Use(cache, {3, 4, 5});
    cache.BeginFrame(PLENTY, PLENTY);
    cache.BeginFrame(PLENTY, PLENTY);
    EXPECT_TRUE(cache.Find(KeyOf(5)));

    // Nor does a frame's own picture, even over the budget.
    cache.BeginFrame(0, 0);
    EXPECT_TRUE(cache.Find(KeyOf(5)));
    EXPECT_FALSE(cache.Find(KeyOf(3)));
}

} // namespace
} // namespace zt
