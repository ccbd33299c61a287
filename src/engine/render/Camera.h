#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace zt {

// An orthographic view of the world, centred on its object.
class Camera : public Component {
public:
    // The camera enabled last; none if none is enabled.
    static Ref<Camera> Main();

    void Describe(Fields& fields) override;

    static constexpr float Aspect() { return Screen::SIZE.x / Screen::SIZE.y; }
    Affine WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 world) const { return WorldToScreen().Apply(world); }
    Vec2 ScreenToWorldPoint(Vec2 screen) const { return WorldToScreen().Inverse().Apply(screen); }
    // The viewport runs from (0, 0) at the bottom left to (1, 1).
    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const { return ScreenToWorldPoint(viewport * Screen::SIZE); }
    Rect VisibleRect() const { return WorldToScreen().Inverse().Bounds(Screen::BOUNDS); }

    // Half the height of the view, in world units. The default shows 4.2 units across.
    float orthographicSize = 2.1f * Screen::SIZE.y / Screen::SIZE.x;
    Color backgroundColor = Color::FromBytes(168, 224, 245);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace zt
