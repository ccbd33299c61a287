/*
 * Maps the world to the screen with a transform made anew at each call, and keeps the enabled
 * cameras in the order they were enabled.
 */
#include "engine/render/Camera.h"

#include "base/Algorithms.h"
#include "engine/PerRun.h"
#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"

namespace zt {
namespace {

// An easing that overshoots may take the size through zero.
constexpr float MIN_SIZE = 0.01f;

struct EnabledCameras : std::vector<Ref<Camera>> {};

} // namespace

Ref<Camera> Camera::Main() {
    const auto& cameras = PerRun<EnabledCameras>();
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::Describe(Fields& fields) { FIELDS(orthographicSize, backgroundColor); }

Affine Camera::WorldToScreen() const {
    // The floor keeps the division finite. Half the screen's height spans orthographicSize units,
    // so doubling the size halves the scale.
    float scale = Screen::SIZE.y / 2 / std::fmax(orthographicSize, MIN_SIZE);
    // The right-hand factor acts first: the camera's position goes to the origin, before turning,
    // scaling and centring.
    return Affine::From(Screen::SIZE / 2, -GetObject().Rotation(), {scale, scale}) *
           Affine{.offset = -GetObject().Position()};
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) const {
    Vec2 screen = WorldToScreenPoint(world);
    return {screen.x / Screen::SIZE.x, screen.y / Screen::SIZE.y};
}

void Camera::OnEnable() { PerRun<EnabledCameras>().push_back(this); }
void Camera::OnDisable() { RemoveFirst(PerRun<EnabledCameras>(), this); }

} // namespace zt
