#include "engine/tween/DisplayGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace zt {
namespace {

constexpr float DEGREES_TO_RADIANS = std::numbers::pi_v<float> / 180;

// Display pixels per local unit along each of the object's axes, or of the world or screen above a root; none while
// nothing shows it.
Vec2 PixelsPerUnit(const GameObject* object, bool overlay) {
    Display* display = Display::Current();
    Ref<Camera> camera = Camera::Main();
    if (!display || (!overlay && !camera)) return {};
    Affine toScreen = object ? object->LocalToWorld() : Affine{};
    if (!overlay) toScreen = camera->WorldToScreen() * toScreen;
    float pixelsPerScreenUnit =
        std::abs(display->ScreenToWindow(Screen::SIZE).x - display->ScreenToWindow({}).x) / Screen::SIZE.x;
    return Vec2{Vec2{toScreen.a, toScreen.b}.Magnitude(), Vec2{toScreen.c, toScreen.d}.Magnitude()} *
           pixelsPerScreenUnit;
}

Rect OwnRect(const GameObject& object) {
    auto sprite = object.GetComponent<SpriteRenderer>();
    return sprite ? sprite->LocalBounds() : object.LocalRect();
}

Vec2 Reach(const Rect& rect) {
    return {std::max(std::abs(rect.x), std::abs(rect.Max().x)), std::max(std::abs(rect.y), std::abs(rect.Max().y))};
}

// How far the object's picture, or its rectangle, reaches from its pivot along each of its axes, in its own units. An
// object with neither, such as a figure made of parts, reaches as far as its descendants' do.
Vec2 Extent(const GameObject& object) {
    Rect own = OwnRect(object);
    if (own.width > 0 || own.height > 0) return Reach(own);
    Affine toObject = object.LocalToWorld().Inverse();
    Vec2 reach;
    auto visit = [&](const GameObject& parent, auto& self) -> void {
        for (const auto& child : parent.RawChildren()) {
            if (!child->IsActiveSelf()) continue;
            Rect rect = OwnRect(*child);
            if (rect.width > 0 || rect.height > 0) {
                Vec2 at = Reach((toObject * child->LocalToWorld()).Bounds(rect));
                reach = {std::max(reach.x, at.x), std::max(reach.y, at.y)};
            }
            self(*child, self);
        }
    };
    visit(object, visit);
    return reach;
}

} // namespace

float PixelsMoved(const GameObject& object, const PoseChange& change) {
    constexpr float UNMEASURED = std::numeric_limits<float>::infinity();
    auto drawable = object.GetComponentInParent<Drawable>();
    bool overlay = drawable && drawable->IsOverlay();
    Vec2 own = PixelsPerUnit(&object, overlay), parent = PixelsPerUnit(object.RawParent(), overlay);
    if (own == Vec2{}) return UNMEASURED;
    float pixels = change.move.Magnitude() * std::max(parent.x, parent.y);
    if (change.degrees == 0 && change.growth == Vec2{1, 1}) return pixels;
    Vec2 extent = Extent(object) * own;
    if (extent == Vec2{}) return UNMEASURED;
    return pixels + std::abs(change.degrees) * DEGREES_TO_RADIANS * extent.Magnitude() +
           std::abs(change.growth.x - 1) * extent.x + std::abs(change.growth.y - 1) * extent.y;
}

float OnPixelGrid(float value, float pixelsPerUnit) {
    if (!std::isfinite(pixelsPerUnit) || !(pixelsPerUnit > 0)) return value;
    // The measure itself moves with a pulse or a growth, which must not shift the grid under a still value: it goes
    // in steps of an eighth of an octave.
    float steps = std::exp2(std::round(std::log2(pixelsPerUnit) * 8) / 8);
    return std::round(value * steps) / steps;
}

Color OnColourGrid(Color color) {
    auto step = [](float channel) { return std::round(channel * 255) / 255; };
    return {step(color.r), step(color.g), step(color.b), step(color.a)};
}

} // namespace zt
