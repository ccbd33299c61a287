#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/raster/Rows.h"

namespace zt {
namespace {

// What the rows must come to, a channel at a time. The kernels take shorter ways and must land on the same bytes.
uint32_t Byte(uint32_t pixel, int channel) { return pixel >> channel * 8 & 255; }

uint32_t Scaled(uint32_t value, float factor) {
    return (value * static_cast<uint32_t>(factor * 256 + 0.5f) + 128) >> 8;
}

uint32_t Tinted(uint32_t pixel, Color tint) {
    const float factors[] = {tint.b, tint.g, tint.r, tint.a};
    uint32_t tinted = 0;
    for (int channel = 0; channel < 4; ++channel)
        tinted |= Scaled(Byte(pixel, channel), factors[channel]) << channel * 8;
    return tinted;
}

uint32_t Over(uint32_t source, uint32_t below) {
    uint32_t alpha = source >> 24, keep = 256 - alpha - (alpha >= 128);
    uint32_t result = 0;
    for (int channel = 0; channel < 4; ++channel) {
        uint32_t kept = (Byte(below, channel) * keep + 128) >> 8;
        result |= std::min(Byte(source, channel) + kept, 255u) << channel * 8;
    }
    return result;
}

uint32_t Mix(uint32_t from, uint32_t to, uint32_t share) {
    uint32_t result = 0;
    for (int channel = 0; channel < 4; ++channel) {
        result |= (Byte(from, channel) * (256 - share) + Byte(to, channel) * share) >> 8 << channel * 8;
    }
    return result;
}

// Filtered: the four pixels around the clamped place, each pixel's weight by the fractions of the place.
uint32_t Sampled(const Bitmap& bitmap, int x, int y, bool smooth) {
    if (!smooth) return bitmap.Row((y + Walk::ONE / 2) >> 16)[(x + Walk::ONE / 2) >> 16];
    uint32_t across = x >> 8 & 255, down = y >> 8 & 255;
    const uint32_t* upper = bitmap.Row(y >> 16) + (x >> 16);
    const uint32_t* lower = down ? bitmap.Row((y >> 16) + 1) + (x >> 16) : upper;
    int right = across ? 1 : 0;
    return Mix(Mix(upper[0], upper[right], across), Mix(lower[0], lower[right], across), down);
}

uint32_t Random(uint32_t& state) {
    state = state * 1664525 + 1013904223;
    return state ^ state >> 15;
}

// Clear, opaque, nearly either, light with no alpha, premultiplied colours, and fours of a kind.
std::vector<uint32_t> SourceRow(int count, int pattern) {
    const uint32_t pixels[] = {0x00000000, 0xff336699, 0x01010101, 0xfe7f3f1f, 0x80402010,
                               0x00ffffff, 0xffffffff, 0x7f7f0000, 0x00204060, 0x81818181};
    std::vector<uint32_t> row(count);
    for (int i = 0; i < count; ++i) row[i] = pixels[(pattern ? i / pattern + pattern : i * 7) % std::size(pixels)];
    return row;
}

// A tint is premultiplied: white, a colour, faded, additive (no alpha), nothing, and nearly opaque.
const Color TINTS[] = {Color::White,          {0.5f, 0.25f, 1, 1}, {1, 1, 1, 0.3f},        {0.63f, 0.07f, 0.28f, 0.7f},
                       {0.8f, 0.6f, 0.2f, 0}, {0, 0, 0, 0},        {0.999f, 1, 1, 0.999f}, {1, 1, 1, 0.002f}};

// Rows below, each followed by pixels that no kernel may touch.
constexpr int GUARD = 5;
std::vector<uint32_t> Below(int count, uint32_t seed) {
    std::vector<uint32_t> below(count + GUARD);
    for (uint32_t& pixel : below) pixel = 0xff000000 | Random(seed);
    if (seed % 3 == 0) std::fill_n(below.begin(), count / 2, Random(seed));
    return below;
}

TEST(RowsTest, BlendingAndFillingMeetTheDefinitions) {
    for (Color tint : TINTS) {
        for (int count = 1; count <= 13; ++count) {
            for (int pattern : {0, 1, 4, 5}) {
                std::vector<uint32_t> source = SourceRow(count, pattern);
                std::vector<uint32_t> blended = Below(count, count * 31 + pattern), expected = blended;
                for (int i = 0; i < count; ++i) expected[i] = Over(Tinted(source[i], tint), expected[i]);
                BlendRow(blended.data(), source.data(), count, tint);
                EXPECT_EQ(blended, expected)
                    << "tint " << tint.r << " " << tint.a << ", " << count << " pixels, pattern " << pattern;
            }
            for (uint32_t pixel : SourceRow(10, 0)) {
                std::vector<uint32_t> filled = Below(count, pixel + count), expected = filled;
                for (int i = 0; i < count; ++i) expected[i] = Over(Tinted(pixel, tint), expected[i]);
                FillRow(filled.data(), pixel, count, tint);
                EXPECT_EQ(filled, expected) << std::hex << pixel << std::dec << " tinted " << tint.r << " " << tint.a
                                            << ", " << count << " pixels";
            }
        }
    }
}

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

// Walks along rows on whole pixels and between them, stretched, turned, backwards, standing still, and reaching past
// the picture's ends into its clear margin, where the walk is clamped.
TEST(RowsTest, SamplingMeetsTheDefinition) {
    Bitmap bitmap(23, 19);
    uint32_t seed = 7;
    for (int y = -1; y <= bitmap.Height(); ++y) {
        for (int x = -1; x <= bitmap.Width(); ++x) {
            bool margin = x < 0 || y < 0 || x == bitmap.Width() || y == bitmap.Height();
            // An area of one colour, columns of one colour, rows of one colour, and busy pixels.
            uint32_t busy = Random(seed) | (x + y) % 3 * 0xff000000;
            uint32_t stripe = (x < 12 ? y : x) % 3 == 0 ? 0x80402010 : (x < 12 ? y : x) % 3 == 1 ? 0xff204060 : 0;
            bitmap.Row(y)[x] = margin ? 0 : x < 12 && y < 10 ? 0xff6080a0 : x < 12 || y < 10 ? stripe : busy;
        }
    }
    struct Case {
        float uStep, vStep, uStart, vStart;
    };
    const Case cases[] = {
        {1, 0, 0.5f, 0.5f},         {1, 0, 2.75f, 1.5f},        {1, 0, 1.5f, 12.3f},
        {1, 0, 10.8f, 3.6f},        {0.25f, 0, 11.1f, 2.5f},    {0.8f, 0.3f, 0.6f, 0.4f},
        {0.7f, -0.6f, 1.2f, 18.1f}, {-0.9f, 0.2f, 22.4f, 1.7f}, {0, 0, 3.3f, 3.7f},
        {0, 1, 12.5f, 0.2f},        {1.5f, 0.5f, -1.2f, -0.8f}, {0.6f, 0.6f, 5.5f, 4.9f},
        {1, 0, 20.5f, 18.5f},       {0.5f, 0.5f, 0, 0},         {1, 0, -0.5f, 19.2f},
        {0.31f, 0.77f, 0.9f, 0.1f}, {0.97f, 0.26f, 6.6f, 9.4f}, {0.26f, -0.97f, 14.1f, 16.2f},
        {0.8f, 0.3f, 8.2f, 11.1f},  {-0.7f, 0.7f, 20.3f, 4.4f}, {0.5f, 0, 22.5f, 19.5f},
        {0, 0, 23.5f, 19.5f},
    };
    for (bool margin : {false, true}) {
        float first = margin ? -1 : 0;
        for (const Case& c : cases) {
            for (bool smooth : {true, false}) {
                for (int count = 1; count <= 13; ++count) {
                    Walk u(c.uStep, first, bitmap.Width() - 2 * first), v(c.vStep, first, bitmap.Height() - 2 * first);
                    u.Start(c.uStart);
                    v.Start(c.vStart);
                    std::vector<uint32_t> samples(count + GUARD, 0x12345678), expected = samples;
                    Walk x = u, y = v;
                    for (int i = 0; i < count; ++i) expected[i] = Sampled(bitmap, x.Next(), y.Next(), smooth);
                    SampleRow(samples.data(), bitmap, u, v, count, smooth);
                    EXPECT_EQ(samples, expected) << "walk from " << c.uStart << ", " << c.vStart << " by " << c.uStep
                                                 << ", " << c.vStep << (margin ? " with the margin" : "")
                                                 << (smooth ? " filtered, " : " nearest, ") << count << " samples";
                }
            }
        }
    }
}

} // namespace
} // namespace zt
