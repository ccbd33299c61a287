/*
 * Moves an object by small changes on top of wherever it stands. Each frame advances the phase of
 * the swing and the seconds of travel, rounds both to steps that show as whole pixels, and applies
 * the difference from what the object shows already. What rounding leaves over is kept for later
 * frames, so slow motion adds up instead of getting lost.
 */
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
    // A phase given by content is kept; only a negative one is replaced, by a share from 0 to 1.
    if (_phase < 0) _phase = Repeat(place.x * 0.731f + place.y * 0.457f, 1);
}

// Only the change since the last frame is applied, so code and tweens may move the object meanwhile.
void IdleMotion::Update() {
    const GameObject& object = GetObject();
    float seconds = Time::Delta() * speed;
    if (period > 0) _phase = Repeat(_phase + seconds / period, 1);
    _swing = std::sin(_phase * 2 * std::numbers::pi_v<float>);
    bool travels = drift != Vec2{} || spin != 0;
    // Without drift or spin nothing may pile up here, or it would all be applied at once when one
    // of them is set.
    _travel = travels ? _travel + seconds : 0;

    // The pixels per unit of the swing, and per second of travel.
    float swing = bob != 0 || sway != 0 || pulse != 0
                      ? OnPixelGrid(_swing, PixelsMoved(object, {.move = {0, bob},
                                                                 .degrees = sway,
                                                                 .growth = Vec2{1, 1} * (1 + std::abs(pulse))}))
                      : _shownSwing;
    float travel = travels ? OnPixelGrid(_travel, PixelsMoved(object, {.move = drift, .degrees = spin})) : 0;
    if (swing != _shownSwing || travel != 0) Apply(swing, travel);
}

void IdleMotion::Apply(float swing, float travel) {
    GameObject& object = GetObject();
    float before = std::exchange(_shownSwing, swing);
    // Only the part that is applied is taken off, so steps too small for the grid wait here until
    // they amount to a pixel.
    _travel -= travel;
    if (bob != 0 || drift != Vec2{}) {
        Vec2 position = object.AnchoredPosition() + drift * travel + Vec2{0, bob * (swing - before)};
        if (wrap.y > wrap.x) position.x = wrap.x + Repeat(position.x - wrap.x, wrap.y - wrap.x);
        object.SetAnchoredPosition(position);
    }
    if (sway != 0 || spin != 0) {
        object.SetRotation(std::remainder(object.Rotation() + spin * travel + sway * (swing - before), 360.f));
    }
    // Dividing by the previous factor takes the old pulse out before the new one goes in: with a
    // pulse of 0.1, going from 0 to 1 multiplies by 1.1, and going back divides by it.
    if (pulse != 0 && std::abs(pulse) < 1)
        object.SetScale(object.Scale() * ((1 + pulse * swing) / (1 + pulse * before)));
}

} // namespace zt
