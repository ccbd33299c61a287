#include <vector>

#include <gtest/gtest.h>

#include "engine/render/raster/Rows.h"

namespace zt {
namespace {

// Filling a row with one pixel takes a shorter way than blending a row of copies of it, and must land on the same
// bytes, in the groups of four and in the pixels left over.
TEST(RowsTest, FillingWithOnePixelEqualsBlendingCopiesOfIt) {
    const uint32_t pixels[] = {0xff336699, 0x80402010, 0x01010101, 0xfe7f3f1f, 0x00000000, 0x00ffffff, 0xffffffff};
    const Color tints[] = {Color::White, {0.5f, 0.25f, 1, 1}, {1, 1, 1, 0.3f}, {0.9f, 0.1f, 0.4f, 0.7f}, {0, 0, 0, 0}};
    for (uint32_t pixel : pixels) {
        for (Color tint : tints) {
            for (int count = 1; count <= 11; ++count) {
                std::vector<uint32_t> below(count), filled, blended;
                for (int i = 0; i < count; ++i) below[i] = 0xff000000 | static_cast<uint32_t>(i * 0x1f3d5b);
                filled = blended = below;
                std::vector<uint32_t> copies(count, pixel);
                FillRow(filled.data(), pixel, count, tint);
                BlendRow(blended.data(), copies.data(), count, tint);
                EXPECT_EQ(filled, blended)
                    << std::hex << pixel << " tinted " << tint.r << " " << tint.a << " over " << std::dec << count;
            }
        }
    }
}

} // namespace
} // namespace zt
