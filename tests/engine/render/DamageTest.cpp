/*
 * Checks how changes between two frames are found and drawn. A Quad turns itself into a Patch;
 * Changes feeds a frame of them to Damage between Begin and End and returns the rectangles
 * reported against the frame given before. ExpectDrawnAsWhole takes the same quads through
 * SoftwareTarget instead, on a target with earlier frames and on a new one, and compares the
 * pixels. Both rest on what the previous call left behind, so the order of frames matters.
 */
#include <array>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "base/Random.h"
#include "engine/render/raster/Damage.h"
#include "engine/render/raster/SoftwareTarget.h"

namespace zt {
namespace {

constexpr PixelRect SCREEN{0, 0, 100, 100};

// An upright rectangle, plain or filled from a bitmap, or turned by some degrees about its centre.
struct Quad {
    Rect rect;
    Color color = Color::White;
    const Bitmap* bitmap = nullptr;
    float degrees = 0;
    // ToPatch writes these here rather than in a local, so that a patch that only refers to its
    // corners holds good while the quad lives; that is why the loops take quads by non-const
    // reference.
    std::array<Vec2, 4> corners;

    Patch ToPatch() {
        // The right factor acts first: the centre goes to the origin, the turn happens there, and
        // the left factor puts the centre back. At 0 degrees the corners are those of the
        // rectangle.
        Affine turn = Affine::From(rect.Center(), degrees, {1, 1}) * Affine{.offset = -rect.Center()};
        Vec2 min = rect.Min(), max = rect.Max();
        corners = {turn.Apply(min), turn.Apply({max.x, min.y}), turn.Apply(max), turn.Apply({min.x, max.y})};
        Patch patch{.corners = corners, .clip = {0, 0, 100, 100}, .paint = {color}, .bitmap = bitmap};
        if (bitmap) {
            patch.source = {0, 0, static_cast<float>(bitmap->Width()), static_cast<float>(bitmap->Height())};
            // Maps bitmap pixels to the upright rectangle. A bitmap of 1 by 40 on a rectangle of
            // 40 by 40 at (30, 30) gets the scales 40 and 1, so its row 12 starts at y 42; the
            // inverse below, turn included, leads from the screen back to the bitmap.
            Affine toRect{rect.width / bitmap->Width(), 0, 0, rect.height / bitmap->Height(), rect.Min()};
            patch.toSource = (turn * toRect).Inverse();
        }
        return patch;
    }
};

// One call is one frame: the result is relative to the previous call on the same Damage, so a
// test's first call only lays the baseline. The frame is a copy, since ToPatch writes to the
// quads, and it lives until End has returned.
std::vector<PixelRect> Changes(Damage& damage, std::vector<Quad> frame, PixelRect screen = SCREEN) {
    damage.Begin(screen);
    for (Quad& quad : frame) damage.Add(quad.ToPatch());
    return damage.End();
}

// Tests pixel by pixel, so that several rectangles may cover the area between them. Right and
// bottom edges are exclusive, and an empty area counts as covered.
bool Covers(const std::vector<PixelRect>& rects, const PixelRect& area) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            bool covered = false;
            for (const PixelRect& rect : rects) covered |= !rect.Intersection({x, y, x + 1, y + 1}).IsEmpty();
            if (!covered) return false;
        }
    }
    return true;
}

Bitmap Noise(Random& random, int width, int height, bool opaque) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t alpha = opaque ? 255 : static_cast<uint32_t>(random.Range(0, 256));
            uint32_t pixel = alpha << 24;
            // No channel exceeds the alpha, as premultiplied colour needs: the upper end of Range
            // is exclusive, hence the + 1, and an alpha of 0 leaves the whole pixel 0.
            for (int shift : {0, 8, 16}) pixel |= static_cast<uint32_t>(random.Range(0, ToInt(alpha) + 1)) << shift;
            bitmap.Row(y)[x] = pixel;
        }
    }
    return bitmap;
}

// Draws a frame on a target that keeps the last one and on one that never saw another, and expects the same pixels.
void ExpectDrawnAsWhole(SoftwareTarget& kept, std::vector<Quad> quads, int frame) {
    SoftwareTarget whole(100, 100);
    for (SoftwareTarget* target : {&kept, &whole}) {
        target->BeginFrame();
        for (Quad& quad : quads) target->Draw(quad.ToPatch());
    }
    Bitmap drawn = kept.ReadPixels(), expected = whole.ReadPixels();
    for (int y = 0; y < drawn.Height(); ++y) {
        // A failed ASSERT leaves only this function, so callers look at HasFatalFailure to stop at
        // the first bad frame.
        ASSERT_TRUE(std::equal(drawn.Row(y), drawn.Row(y) + drawn.Width(), expected.Row(y))) << frame << " " << y;
    }
}

TEST(DamageTest, ChangesWhatMovedChangedCameOrWentOrChangedPlaceInTheOrderWhereItShows) {
    const Quad left{{10, 10, 20, 20}}, right{{60, 10, 20, 20}}, far{{10, 70, 20, 20}};
    Quad movedLeft = left, redLeft = left, overRight{{70, 20, 20, 20}};
    movedLeft.rect.x += 5;
    redLeft.color = Color{1, 0, 0};
    // An opaque card over the middle, and pictures under and beside it.
    const Quad card{{30, 30, 40, 40}, Color{0.2f, 0.4f, 0.6f}}, under{{35, 35, 20, 20}}, across{{60, 40, 20, 15}};
    Quad movedUnder = under, movedAcross = across, movedCard = card, clearCard = card, turnedCard = card;
    movedUnder.rect.x += 5;
    movedAcross.rect.x += 3;
    movedCard.rect.y += 1;
    clearCard.color.a = 0.99f;
    turnedCard.degrees = 45;
    // A column stretched across the card: clear in its first rows, then opaque.
    Bitmap column(1, 40);
    for (int y = 12; y < 40; ++y) column.Row(y)[0] = 0xff336699;
    Quad edgedCard = card;
    // Forty rows on forty pixels: rows 0 to 11 are clear at y 30 to 41 and the rest opaque from y
    // 42, so a change beneath may show only above that.
    edgedCard.bitmap = &column;
    // The report must cover every changed rectangle and touch none of the unchanged; pixels in
    // neither list may go either way. In "partly hidden" the picture goes from x 60..80 to 63..83
    // and the card hides it up to 70, which leaves 70..83 to report.
    struct Case {
        const char* name;
        std::vector<Quad> before, after;
        std::vector<PixelRect> changed, unchanged;
    };
    // In pixels, y down, as patches are.
    const Case cases[] = {
        {"nothing", {left, right, far}, {left, right, far}, {}, {SCREEN}},
        {"moved",
         {left, right, far},
         {movedLeft, right, far},
         {{10, 10, 35, 30}},
         {{60, 10, 80, 30}, {10, 70, 30, 90}}},
        {"tinted", {left, right, far}, {redLeft, right, far}, {{10, 10, 30, 30}}, {{60, 10, 80, 30}, {10, 70, 30, 90}}},
        {"added in the middle",
         {left, far},
         {left, right, far},
         {{60, 10, 80, 30}},
         {{10, 10, 30, 30}, {10, 70, 30, 90}}},
        {"removed", {left, right, far}, {left, far}, {{60, 10, 80, 30}}, {{10, 10, 30, 30}, {10, 70, 30, 90}}},
        {"swapped", {right, overRight, far}, {overRight, right, far}, {{70, 20, 80, 30}}, {{10, 70, 30, 90}}},
        {"hidden by a card that stays", {under, card, far}, {movedUnder, card, far}, {}, {SCREEN}},
        {"partly hidden", {across, card}, {movedAcross, card}, {{70, 40, 83, 55}}, {{30, 30, 70, 70}}},
        {"in front of the card", {card, under}, {card, movedUnder}, {{35, 35, 60, 55}}, {{30, 55, 70, 70}}},
        {"under a card that moved", {under, card}, {movedUnder, movedCard}, {{30, 30, 70, 71}}, {{10, 70, 30, 71}}},
        {"from in front of the card to behind it", {card, under}, {movedUnder, card}, {{35, 35, 55, 55}}, {}},
        {"under a card that is not quite opaque", {under, clearCard}, {movedUnder, clearCard}, {{35, 35, 60, 55}}, {}},
        {"under a turned card", {under, turnedCard}, {movedUnder, turnedCard}, {{35, 35, 60, 55}}, {}},
        {"under a card's clear and opaque rows",
         {under, edgedCard},
         {movedUnder, edgedCard},
         {{35, 35, 60, 42}},
         {{30, 42, 70, 70}}},
    };
    for (const Case& test : cases) {
        // A new Damage for each case, or the last frame of the case before would count as its
        // past.
        Damage damage;
        Changes(damage, test.before);
        std::vector<PixelRect> changes = Changes(damage, test.after);
        for (const PixelRect& changed : test.changed) EXPECT_TRUE(Covers(changes, changed)) << test.name;
        for (const PixelRect& unchanged : test.unchanged) {
            for (const PixelRect& change : changes) EXPECT_TRUE(change.Intersection(unchanged).IsEmpty()) << test.name;
        }
    }
}

TEST(DamageTest, ABitmapInThePlaceOfAnotherOrANewSizeChangesEverythingItTouches) {
    // Emplacing again puts the second bitmap at the address of the first, with the same size, so
    // neither pointer nor size tells them apart.
    std::optional<Bitmap> slot;
    Damage damage;
    Quad quad{{10, 10, 20, 20}};
    quad.bitmap = &slot.emplace(4, 4);
    Changes(damage, {quad});
    EXPECT_TRUE(Changes(damage, {quad}).empty());
    slot.reset();
    quad.bitmap = &slot.emplace(4, 4);
    EXPECT_TRUE(Covers(Changes(damage, {quad}), {10, 10, 30, 30}));
    const PixelRect wider{0, 0, 120, 100};
    EXPECT_EQ(Changes(damage, {quad}, wider), std::vector{wider});
}

// Scattered changes, more than the rectangles kept, are joined with their neighbours, never across the gap between
// two groups.
TEST(DamageTest, ManySmallChangesJoinNearbyIntoFewRectanglesThatCoverThemAll) {
    std::vector<Quad> before, after;
    for (float x : {5.f, 85.f}) {
        for (int i = 0; i < 24; ++i) {
            // Each group has three columns, 4 apart and 2 wide: the left one spans x 5 to 15 and
            // the right one 85 to 95, which leaves the gap from 15 to 85 tested at the end.
            Quad spark{{x + i % 3 * 4, 4.f * i, 2, 2}};
            before.push_back(spark);
            spark.rect.y += 1;
            after.push_back(spark);
        }
    }
    Damage damage;
    Changes(damage, before);
    std::vector<PixelRect> changes = Changes(damage, after);
    EXPECT_LE(changes.size(), 32u);
    for (const Quad& spark : before) {
        auto [x, y] = std::pair{ToInt(spark.rect.x), ToInt(spark.rect.y)};
        EXPECT_TRUE(Covers(changes, {x, y, x + 2, y + 3})) << x << "," << y;
    }
    for (const PixelRect& change : changes) EXPECT_TRUE(change.Intersection({15, 0, 85, 100}).IsEmpty());
}

// What changes behind a card is drawn when the card moves away, and when it fades.
TEST(DamageTest, WhatChangedBehindACardShowsWhenTheCardGoes) {
    Quad back{{0, 0, 100, 100}, Color{0.5f, 0.5f, 0.5f}}, picture{{40, 40, 20, 20}, Color{1, 0, 0}};
    Quad card{{30, 30, 40, 40}, Color{0, 0, 1}};
    // The steps add up, as they change the quads by reference. The picture moves and turns green
    // under the card, comes partly into view when the card goes right, moves while seen, is
    // covered again, moves unseen, and shows through at last when the card fades.
    const auto frames = std::to_array<std::function<void()>>({
        [] {},
        [&] { picture.rect.x += 5; },
        [&] { picture.color = Color{0, 1, 0}; },
        [&] { card.rect.x += 30; },
        [&] { picture.rect.y -= 2; },
        [&] { card.rect.x -= 30; },
        [&] { picture.rect.y += 4; },
        [&] { card.color.a = 0.5f; },
    });
    SoftwareTarget kept(100, 100);
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        frames[frame]();
        ExpectDrawnAsWhole(kept, {back, picture, card}, static_cast<int>(frame));
        if (HasFatalFailure()) return;
    }
}

// Frames of quads that move, turn, fade, come, go and change places, some opaque, some clear, some filled from
// bitmaps, some hiding others, drawn over the last frame, look as they do drawn from nothing on a target that never saw
// another.
TEST(DamageTest, FramesDrawnOverTheLastAreThoseDrawnWhole) {
    Random random(7);
    // Quads hold pointers into this vector, so it must be full before the first one is made;
    // growth would move the bitmaps.
    std::vector<Bitmap> bitmaps;
    for (int i = 0; i < 4; ++i) bitmaps.push_back(Noise(random, random.Range(3, 30), random.Range(3, 30), i % 2 == 0));
    // A card's edge: one column, stretched across.
    bitmaps.push_back(Noise(random, 1, 45, true));
    auto randomQuad = [&] {
        Quad quad{
            {random.Range(-20.f, 100.f), random.Range(-20.f, 100.f), random.Range(2.f, 50.f), random.Range(2.f, 50.f)}};
        quad.color = {random.Value(), random.Value(), random.Value(), random.Value() < 0.5f ? 1 : random.Value()};
        if (random.Value() < 0.6f) quad.bitmap = &bitmaps[random.Range(0, std::ssize(bitmaps))];
        if (random.Value() < 0.3f) quad.degrees = random.Range(0.f, 360.f);
        return quad;
    };
    std::vector<Quad> quads;
    for (int i = 0; i < 12; ++i) quads.push_back(randomQuad());
    // Opaque cards, plain and edged, which hide what changes behind them while they stay.
    Quad plainCard{{10, 30, 40, 45}, Color{0.3f, 0.6f, 0.2f}}, edgedCard = plainCard;
    edgedCard.rect.x = 50;
    edgedCard.bitmap = &bitmaps.back();
    quads.insert(quads.begin() + 8, {plainCard, edgedCard});

    SoftwareTarget kept(100, 100);
    for (int frame = 0; frame < 200; ++frame) {
        // Zero to two changes a frame, so some frames repeat the last one and must come out the
        // same too.
        for (int change = random.Range(0, 3); change > 0; --change) {
            size_t at = random.Range(0, std::ssize(quads));
            switch (random.Range(0, 6)) {
            case 0: quads[at].rect.x += random.Range(-3.f, 3.f); break;
            case 1: quads[at].degrees += random.Range(-10.f, 10.f); break;
            case 2: quads[at].color.a = random.Value(); break;
            case 3: std::swap(quads[at], quads[random.Range(0, std::ssize(quads))]); break;
            case 4: quads.erase(quads.begin() + static_cast<ptrdiff_t>(at)); break;
            default: quads.insert(quads.begin() + static_cast<ptrdiff_t>(at), randomQuad());
            }
        }
        ExpectDrawnAsWhole(kept, quads, frame);
        if (HasFatalFailure()) return;
    }
}

} // namespace
} // namespace zt
