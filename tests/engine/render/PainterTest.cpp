/*
 * Checks the pixels that Painter leaves on a SoftwareTarget, and a few properties of sprites. The
 * fixture holds one target through a test: Begin opens a frame and returns a painter for it, the
 * test draws, and At reads back one point. Drawing uses units with y up, four to a pixel, so a
 * test picks its points by the geometry of its shapes. The target's bitmap cache lasts from frame
 * to frame, which the cache tests rely on.
 */
#include <array>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "base/Error.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/raster/SoftwareTarget.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

constexpr uint32_t BLACK = 0, RED = 0xff0000, GREEN = 0x00ff00, BLUE = 0x0000ff, WHITE = 0xffffff;
constexpr Rect SQUARE{200, 200, 400, 400};

Sprite White() {
    return Sprite::Define("test/white", R"(<svg viewBox="0 0 8 8"><path d="M0 0H8V8H0z" fill="#fff"/></svg>)");
}

// Red on the left, blue on the right, and a green band along the top.
Sprite Flag() {
    // The border is 20 of the picture's 100 on each side, so the green band fills exactly the top
    // border.
    return Sprite::Define("test/flag", R"(<svg width="100" height="100" data-border="20 20 20 20">
        <rect width="50" height="100" fill="#f00"/><rect x="50" width="50" height="100" fill="#00f"/>
        <rect width="100" height="20" fill="#0f0"/></svg>)");
}

class PainterTest : public EngineTest {
protected:
    Painter Begin() {
        target.BeginFrame();
        return Painter(target, 0, true);
    }
    uint32_t At(float x, float y) {
        // Rows count from the top while y counts upwards, hence the subtraction; the point (400,
        // 400) falls in column 100. The mask drops the alpha.
        return target.ReadPixels().Row(ToInt((Screen::SIZE.y - y) / 4))[ToInt(x / 4)] & WHITE;
    }

    SoftwareTarget target{270, 480};
};

TEST_F(PainterTest, SpritesAreStretchedFlippedTurnedSlicedAndTiled) {
    struct Case {
        const char* name;
        SpriteStyle style;
        float degrees;
        Vec2 point;
        uint32_t expected;
    };
    // Points are relative to the centre of the sprite, 800 by 400. Stretched, the green band is 80
    // high, so y 140 is in it. Sliced, it keeps its 20 and ends at y 180: 190 is green and 170
    // red. Tiles of 100 start at the lower left, so x -225 lies 75 into the second one, in the
    // blue half.
    const Case cases[] = {
        {"left", {}, 0, {-350, 0}, RED},
        {"top", {}, 0, {0, 140}, GREEN},
        {"outside", {}, 0, {0, 206}, BLACK},
        {"flipped", {.flipX = true}, 0, {-350, 0}, BLUE},
        {"upside down", {.flipY = true}, 0, {0, -140}, GREEN},
        {"turned anticlockwise", {}, 90, {-140, 0}, GREEN},
        {"border kept", {.mode = SpriteMode::Sliced}, 0, {-350, 190}, GREEN},
        {"border not stretched", {.mode = SpriteMode::Sliced}, 0, {-350, 170}, RED},
        {"second tile", {.mode = SpriteMode::Tiled}, 0, {-225, -50}, BLUE},
        {"top of the first tile", {.mode = SpriteMode::Tiled}, 0, {-375, -110}, GREEN},
        {"tinted", {.color = {0, 1, 1}}, 0, {-350, 0}, BLACK},
    };
    for (const Case& test : cases) {
        Begin().DrawSprite(Flag(), {-400, -200, 800, 400}, Affine::From({500, 1000}, test.degrees, {1, 1}), test.style);
        EXPECT_EQ(At(500 + test.point.x, 1000 + test.point.y), test.expected) << test.name;
    }
}

TEST_F(PainterTest, FillsShowTheirShare) {
    // The quarters, clockwise from the upper right.
    const Vec2 quarters[] = {{500, 500}, {500, 300}, {300, 300}, {300, 500}};
    // One character for each quarter, in the order above, with # where it is white. Turning fills
    // start at the top, so a clockwise quarter shows the upper right and an anticlockwise one the
    // upper left.
    const std::pair<Fill, std::string> cases[] = {
        {{FillMethod::Left, 0.5f}, "..##"},
        {{FillMethod::Right, 0.5f}, "##.."},
        {{FillMethod::Bottom, 0.5f}, ".##."},
        {{FillMethod::Top, 0.5f}, "#..#"},
        {{FillMethod::Clockwise, 0.25f}, "#..."},
        {{FillMethod::Clockwise, 0.75f}, "###."},
        {{FillMethod::Anticlockwise, 0.25f}, "...#"},
        {{FillMethod::Anticlockwise, 0.75f}, ".###"},
        {{FillMethod::Left, NAN}, "...."},
    };
    for (const auto& [fill, expected] : cases) {
        Begin().DrawSprite(White(), SQUARE, {}, {.fill = fill});
        std::string shown;
        for (Vec2 point : quarters) shown += At(point.x, point.y) == WHITE ? '#' : '.';
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(PainterTest, MaterialClipsALiquidFromTheTop) {
    // Cuts three quarters of the height away from the top: of y 200 to 600, only 200 to 300
    // remains.
    Material liquid = Material::FromText("_ClipUvUp=0.75");
    Begin().DrawSprite(White(), SQUARE, {}, {.material = &liquid});
    EXPECT_EQ(At(400, 290), WHITE);
    EXPECT_EQ(At(400, 310), BLACK);
    EXPECT_THROW(Material::FromText("_Glow"), Error);
}

TEST_F(PainterTest, ShapesHaveRoundCornersAndAnOutlineAndClipsNest) {
    Painter painter = Begin();
    painter.PushClip({0, 0, 500, 1000}, {});
    painter.PushClip({0, 0, 1000, 500}, {});
    // With the radius of 100 the corner's circle is centred at (300, 300), about 127 from (210,
    // 210), which therefore stays empty. (210, 400) is 10 inside the edge, within the outline of
    // 20. The last two points lie in the square but outside one clip each.
    painter.DrawShape(SQUARE, {}, {.color = {1, 0, 0}, .radius = 100, .outlineWidth = 20, .outlineColor = {0, 0, 1}});
    EXPECT_EQ(At(210, 210), BLACK);
    EXPECT_EQ(At(210, 400), BLUE);
    EXPECT_EQ(At(400, 400), RED);
    EXPECT_EQ(At(510, 400), BLACK);
    EXPECT_EQ(At(400, 510), BLACK);
}

// Between its corners a filled shape is one colour from edge to edge, blended once over what lies below.
TEST_F(PainterTest, AFilledShapeIsEvenBetweenItsCorners) {
    Painter painter = Begin();
    painter.DrawShape(Screen::BOUNDS, {}, {.color = {0, 1, 0}});
    painter.DrawShape(SQUARE, {}, {.color = {1, 0, 0, 0.5f}, .radius = 100});
    uint32_t centre = At(400, 400);
    EXPECT_NE(centre, GREEN);
    // These points fall in the outermost pixels of each side, which would differ from the centre
    // if edges were softened or blended twice.
    for (Vec2 point : {Vec2{202, 400}, {598, 400}, {400, 202}, {400, 598}}) EXPECT_EQ(At(point.x, point.y), centre);
    EXPECT_EQ(At(202, 202), GREEN);
}

TEST_F(PainterTest, WhatALaterOpaquePictureCoversIsHiddenAndItsHolesShowThrough) {
    // A blue frame around a clear hole a half of its width across.
    Sprite frame = Sprite::Define("test/frame", R"(<svg viewBox="0 0 8 8">
        <path d="M0 0H8V8H0z M2 2V6H6V2z" fill="#00f" fill-rule="evenodd"/></svg>)");
    auto channels = [](uint32_t pixel) {
        return std::array<int, 3>{int(pixel >> 16 & 255), int(pixel >> 8 & 255), int(pixel & 255)};
    };
    struct Case {
        const char* name;
        Color frameTint;
        Vec2 point;
        std::array<int, 3> expected;
    };
    // The frame covers x 400 to 800 and y 200 to 600 with its hole at 500 to 700 by 300 to 500,
    // and the red ends at x 600; so the hole shows red at 550 and nothing at 650. Half of green
    // over blue gives 0, 128, 128.
    const Case cases[] = {
        {"red left of the frame", Color::White, {300, 400}, {255, 0, 0}},
        {"frame over the red", Color::White, {450, 400}, {0, 0, 255}},
        {"red through the hole", Color::White, {550, 400}, {255, 0, 0}},
        {"black through the hole", Color::White, {650, 400}, {0, 0, 0}},
        {"green over the frame", Color::White, {725, 275}, {0, 128, 128}},
        {"red through a faded frame", {1, 1, 1, 0.5f}, {450, 400}, {128, 0, 128}},
    };
    for (const Case& test : cases) {
        Painter painter = Begin();
        painter.DrawShape(SQUARE, {}, {.color = {1, 0, 0}});
        painter.DrawSprite(frame, {400, 200, 400, 400}, {}, {.color = test.frameTint});
        painter.DrawShape({650, 250, 100, 100}, {}, {.color = {0, 1, 0, 0.5f}});
        auto shown = channels(At(test.point.x, test.point.y));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(shown[i], test.expected[i], 1) << test.name;
    }
}

// The glow of a turned picture is blended from the samples taken for the picture just before it, and must land as a
// glow drawn apart does.
TEST_F(PainterTest, AGlowOverATurnedPictureLandsAsOneDrawnApart) {
    Material glow = Material::FromText("_Glow=1 _GlowColor=#ffc83d");
    const Rect rect{-300, -150, 600, 300};
    const Affine turned = Affine::From({500, 1000}, 30, {1, 1});
    const Color grey{0.5f, 0.5f, 0.5f};
    Painter together = Begin();
    together.DrawShape(Screen::BOUNDS, {}, {.color = {0.2f, 0.3f, 0.4f}});
    together.DrawSprite(Flag(), rect, turned, {.color = grey, .material = &glow});
    Bitmap joined = target.RedrawWhole();

    Painter apart = Begin();
    apart.DrawShape(Screen::BOUNDS, {}, {.color = {0.2f, 0.3f, 0.4f}});
    apart.DrawSprite(Flag(), rect, turned, {.color = grey});
    // A dot in the corner, between the two, keeps them from being taken as a pair.
    apart.DrawShape({0, 0, 4, 4}, {}, {.color = Color::White});
    apart.DrawSprite(Flag(), rect, turned,
                     {.color = (grey * Color::FromBytes(255, 200, 61)).WithAlpha(0.55f), .additive = true});
    Bitmap separate = target.RedrawWhole();

    int differing = 0;
    // Skips the bottom row and the left column, as the dot drawn apart fills the pixel where they
    // meet.
    for (int y = 0; y < joined.Height() - 1; ++y) {
        for (int x = 1; x < joined.Width(); ++x)
            differing += (joined.Row(y)[x] & WHITE) != (separate.Row(y)[x] & WHITE);
    }
    EXPECT_EQ(differing, 0);
    // The red half, at half strength, is brighter for the glow.
    EXPECT_GT(separate.Row(ToInt((Screen::SIZE.y - 925) / 4))[ToInt(370 / 4.f)] >> 16 & 255, 160u);
}

TEST_F(PainterTest, WhiteOnWhiteLeavesNoFringe) {
    Painter painter = Begin();
    painter.DrawShape(Screen::BOUNDS, {}, {});
    painter.DrawSprite(White(), SQUARE, Affine::From({200, 0}, 20, {1, 1}));
    Bitmap picture = target.ReadPixels();
    uint32_t darkest = 255;
    for (int y = 0; y < picture.Height(); ++y) {
        // One channel is enough, as everything drawn is white; the 254 below allows one step of
        // rounding.
        for (int x = 0; x < picture.Width(); ++x) darkest = std::min(darkest, picture.Row(y)[x] & 255);
    }
    EXPECT_GE(darkest, 254u);
}

TEST_F(PainterTest, WildNumbersDrawNothingHarmful) {
    for (float wild : {NAN, INFINITY, -INFINITY, 1e30f, 1e-30f, 0.f, -5.f}) {
        Painter painter = Begin();
        // Each number serves in turn as offset, angle and scale, besides the sizes below. The
        // point read at the end lies to the lower right of SQUARE, so colour there would mean a
        // shape gone astray.
        for (Affine map :
             {Affine::From({wild, 0}, 0, {1, 1}), Affine::From({}, wild, {1, 1}), Affine::From({}, 30, {wild, 1})}) {
            painter.DrawSprite(Flag(), SQUARE, map, {.mode = SpriteMode::Tiled});
            painter.DrawShape(SQUARE, map, {.radius = wild, .outlineWidth = wild});
            painter.DrawGlow({}, wild, wild, map, Color::White);
        }
        EXPECT_EQ(At(1000, 10), BLACK) << wild;
    }
}

TEST_F(PainterTest, CacheStaysBoundedWhileSizesKeepChanging) {
    // Sixty sizes of 200 to 347 pixels; kept at 4 bytes a pixel, all of them would take about 18
    // MB, twice the limit.
    for (int size = 800; size < 1400; size += 10) {
        target.BeginFrame();
        Painter(target, 0, true).DrawSprite(White(), {0, 0, 1.f * size, 1.f * size}, {});
        ASSERT_LT(target.Cache().Bytes(), 9u << 20);
    }
}

// A picture that sways and pulses, as scenery does, is filtered at any size, so it keeps a few bitmaps for the whole
// swing instead of one for each size that it passes through.
TEST_F(PainterTest, TurnedPictureThatPulsesKeepsFewSizes) {
    size_t largest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        float scale = 1 + 0.05f * std::sin(frame * 2 * std::numbers::pi_v<float> / 600);
        target.BeginFrame();
        Painter(target, 0, false)
            .DrawSprite(Flag(), {-400, -400, 800, 800}, Affine::From({500, 1000}, 10, {scale, scale}));
        target.ReadPixels();
        largest = std::max(largest, target.Cache().Bytes());
    }
    // A bitmap of the largest size takes about 170 KB.
    EXPECT_LT(largest, 700u << 10);
}

using SpriteTest = EngineTest;

TEST_F(SpriteTest, ReadsItsAttributesAndNamesWhatIsWrong) {
    Sprite triangle = Sprite::Define("test/triangle",
                                     R"(<svg viewBox="0 0 500 250" data-pivot="0 0"><path d="M0 0V250H500z"/></svg>)");
    EXPECT_EQ(triangle.Name(), "triangle");
    EXPECT_EQ(triangle, Sprite::FromText("test/triangle"));
    std::vector<Vec2> outline = triangle.ConvexOutline(3);
    // The pivot at the lower left is the origin, y points up, and 250 of the viewBox make one
    // unit, so 500 by 250 becomes 2 by 1.
    const Vec2 corners[] = {{0, 0}, {2, 0}, {0, 1}};
    ASSERT_EQ(outline.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_LT((outline[i] - corners[i]).Magnitude(), 0.1f);

    EXPECT_FALSE(Sprite::FromText(""));
    EXPECT_THROW(Sprite::FromText("test/missing"), Error);
    // Broken markup, no size, and a border with two numbers instead of four.
    for (const char* svg : {"<svg", "<svg/>", R"(<svg width="1" height="1" data-border="1 2"/>)"}) {
        EXPECT_THROW(Sprite::Define("test/broken", svg), Error) << svg;
    }
}

} // namespace
} // namespace zt
