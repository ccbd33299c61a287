#include <vector>

#include <gtest/gtest.h>

#include "engine/render/raster/Coverage.h"

namespace zt {
namespace {

std::vector<std::pair<int, int>> Uncovered(const Coverage& coverage, int y, int width) {
    std::vector<std::pair<int, int>> parts;
    coverage.ForEachUncovered(y, 0, width, [&](int x, int count) { parts.emplace_back(x, count); });
    return parts;
}

// Only the pixels drawn again start uncovered, and a row or a band counts as covered just when the last of its pixels
// is, however often the same pixels are covered again and across the words of a row.
TEST(CoverageTest, RowsAndBandsAreCoveredJustWhenTheirLastPixelIs) {
    constexpr int WIDTH = 200;
    Bands drawn;
    const PixelRect rects[] = {{10, 0, 150, 4}, {60, 2, 180, 6}};
    drawn.Assign(rects);
    ASSERT_EQ(drawn.All().size(), 3u);
    Coverage coverage;
    coverage.Reset(WIDTH, 8, drawn);
    EXPECT_EQ(Uncovered(coverage, 0, WIDTH), (std::vector<std::pair<int, int>>{{10, 140}}));
    EXPECT_EQ(Uncovered(coverage, 3, WIDTH), (std::vector<std::pair<int, int>>{{10, 170}}));
    EXPECT_TRUE(coverage.RowCovered(7));

    coverage.Cover(0, 0, 70);
    coverage.Cover(0, 20, 40);
    coverage.Cover(1, 5, 150);
    EXPECT_EQ(Uncovered(coverage, 0, WIDTH), (std::vector<std::pair<int, int>>{{70, 80}}));
    EXPECT_FALSE(coverage.RowCovered(0));
    EXPECT_TRUE(coverage.RowCovered(1));
    EXPECT_TRUE(coverage.BandCovered(0, 0, 64));
    EXPECT_FALSE(coverage.BandCovered(0, 0, 65));
    coverage.Cover(0, 64, 100);
    EXPECT_TRUE(coverage.RowCovered(0));
    EXPECT_TRUE(coverage.BandCovered(0, 0, WIDTH));

    for (int y = 2; y < 4; ++y) coverage.Cover(y, 100, 100);
    EXPECT_TRUE(coverage.BandCovered(1, 128, WIDTH));
    EXPECT_FALSE(coverage.BandCovered(1, 64, WIDTH));
    EXPECT_FALSE(coverage.RowCovered(2));
    EXPECT_FALSE(coverage.BandCovered(2, 128, WIDTH));
}

} // namespace
} // namespace zt
