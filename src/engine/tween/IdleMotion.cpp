#include "engine/tween/IdleMotion.h"

#include <numbers>

#include "base/Math.h"
#include "engine/Time.h"
#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"

namespace zt {

void IdleMotion::Describe(Fields& fields) {
    FIELDS(bob, sway, pulse, period, spin, drift, wrap, speed);
    fields.Add("phase", _phase);
}

void IdleMotion::Start() {
    Vec2 place = GetObject().Position();
    if (_phase < 0) _phase = Repeat(place.x * 0.731f + place.y * 0.457f, 1);
}

// Only the change since the last frame is applied, so code and tweens may move the object meanwhile.
void IdleMotion::Update() {
    GameObject& object = GetObject();
    float seconds = Time::Delta() * speed;
    if (period > 0) _phase = Repeat(_phase + seconds / period, 1);
    float before = std::exchange(_swing, std::sin(_phase * 2 * std::numbers::pi_v<float>));

    if (bob != 0 || drift != Vec2{}) {
        Vec2 position = object.AnchoredPosition() + drift * seconds + Vec2{0, bob * (_swing - before)};
        if (wrap.y > wrap.x) position.x = wrap.x + Repeat(position.x - wrap.x, wrap.y - wrap.x);
        object.SetAnchoredPosition(position);
    }
    if (sway != 0 || spin != 0) {
        object.SetRotation(std::remainder(object.Rotation() + spin * seconds + sway * (_swing - before), 360.f));
    }
    if (pulse != 0 && std::abs(pulse) < 1)
        object.SetScale(object.Scale() * ((1 + pulse * _swing) / (1 + pulse * before)));
}

} // namespace zt
