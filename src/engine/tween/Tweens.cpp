/*
 * Creates tweens, keeps them in one list and steps them. The factories end in StartTween, which
 * ties a new state to its owner and adds it to the list; property tweens get a getter and setter
 * from Bind, value tweens a setter and a fixed start. Advance moves the playing states that no
 * sequence drives, then drops the dead and nested ones. Kill, IsTweening and Wobble find tweens by
 * owner through TweensOf.
 */
#include "engine/tween/Tweens.h"

#include <numbers>

#include "base/Algorithms.h"
#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenState.h"

namespace zt {
namespace {

using Kind = AnimatedProperty::Kind;
using StatePtr = std::shared_ptr<TweenState>;

struct RunningTweens {
    ~RunningTweens() {
        // A callback that captures its own tween's handle keeps the state alive in a circle, which
        // destroying the list alone would not break.
        for (StatePtr& state : states) state->Release();
    }
    std::vector<StatePtr> states;
};

std::vector<StatePtr>& Running() { return PerRun<RunningTweens>().states; }

StatePtr StartTween(const Object* owner, float seconds) {
    if (!owner) ThrowNullReference();
    auto state = std::make_shared<TweenState>();
    // The owner decides how long the tween lives. For a component, ownerObject becomes its game
    // object, so that TweensOf finds the tween through either.
    state->owner = state->ownerObject = owner->GetLifetime();
    if (auto* component = dynamic_cast<const Component*>(owner)) {
        state->ownerObject = component->GetObject().GetLifetime();
    }
    state->duration = seconds > 0 ? seconds : 0;
    Running().push_back(state);
    return state;
}

StatePtr StartTween(const Object* owner, PropertyAccess access, TweenValue to, float seconds) {
    StatePtr state = StartTween(owner, seconds);
    state->get = std::move(access.get);
    state->set = std::move(access.set);
    state->to = to;
    return state;
}

template <class T>
Tween ValueTween(const Object* owner, T from, T to, float seconds, std::function<void(T)> set,
                 T (TweenValue::*read)() const) {
    auto write = [set = std::move(set), read](const TweenValue& value) { set((value.*read)()); };
    // There is no getter, so the start must be set before the first step, which would otherwise
    // try to read it.
    return Tween(StartTween(owner, {nullptr, write}, to, seconds)).From(from);
}

// Returns shared copies, so that callers can run callbacks that add tweens to the list while they
// loop. Parts of a sequence are left out because the sequence drives them.
std::vector<StatePtr> TweensOf(const Object* owner) {
    std::vector<StatePtr> found;
    if (!owner) return found;
    for (const StatePtr& state : Running()) {
        bool owned = state->owner == owner->GetLifetime() || state->ownerObject == owner->GetLifetime();
        if (owned && state->IsAlive() && !state->nested) found.push_back(state);
    }
    return found;
}

Tween Wobble(GameObject& object, const AnimatedProperty& property, TweenValue strength, float seconds,
             std::function<TweenValue(float)> wobble) {
    // Finishing a running wobble puts its starting value back before the new one reads its own. A
    // scale of 1 caught at 1.1 returns to 1 first, so the swings don't add up. Wobbles still
    // waiting to start, and endless ones, are left alone.
    for (const StatePtr& other : TweensOf(&object)) {
        if (other->wobble && other->started && other->loops > 0) Tween(other).Complete();
    }
    StatePtr state = StartTween(&object, property.Bind(object), strength, seconds);
    state->wobble = std::move(wobble);
    return Tween(state);
}

// Each swing is half a sine wave, and the factor shrinks it to nothing at the end. With 3 swings,
// progress 0.5 gives sin(1.5 pi) * 0.5 = -0.5.
float DyingSwing(float progress, float swings) {
    return std::sin(progress * swings * std::numbers::pi_v<float>) * (1 - progress);
}

} // namespace

TweenTarget::TweenTarget(const Component* component) : _object(component ? &component->GetObject() : nullptr) {}

GameObject& TweenTarget::Get() const {
    if (!_object) ThrowNullReference();
    return *_object;
}

namespace Tweens {

Tween Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> set) {
    return ValueTween(owner, from, to, seconds, std::move(set), &TweenValue::AsFloat);
}

Tween Value(const Object* owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set) {
    return ValueTween(owner, from, to, seconds, std::move(set), &TweenValue::AsVec2);
}

Tween Value(const Object* owner, Color from, Color to, float seconds, std::function<void(Color)> set) {
    return ValueTween(owner, from, to, seconds, std::move(set), &TweenValue::AsColor);
}

Tween Delay(const Object* owner, float seconds, Tween::Callback callback) {
    // The wait is the tween's duration rather than its delay, so it also takes up time inside a
    // sequence.
    return Tween(StartTween(owner, seconds)).OnComplete(std::move(callback));
}

// Starts with no length and grows as parts are added. Left empty, it completes at the next Advance
// and, with autoKill on, is killed.
Sequence NewSequence(const Object* owner) { return Sequence(StartTween(owner, 0)); }

Tween Property(TweenTarget target, const AnimatedProperty& property, TweenValue to, float seconds) {
    return Tween(StartTween(&target.Get(), property.Bind(target.Get()), to, seconds));
}

Tween Move(TweenTarget target, Vec2 to, float seconds) { return Property(target, {Kind::Position}, to, seconds); }
Tween MoveX(TweenTarget target, float to, float seconds) { return Property(target, {Kind::X}, to, seconds); }
Tween MoveY(TweenTarget target, float to, float seconds) { return Property(target, {Kind::Y}, to, seconds); }
Tween MoveWorld(TweenTarget target, Vec2 to, float seconds) {
    return Property(target, {Kind::WorldPosition}, to, seconds);
}
Tween Rotate(TweenTarget target, float degrees, float seconds) {
    return Property(target, {Kind::Rotation}, degrees, seconds);
}
Tween Scale(TweenTarget target, TweenValue to, float seconds) { return Property(target, {Kind::Scale}, to, seconds); }
Tween Size(TweenTarget target, Vec2 to, float seconds) { return Property(target, {Kind::Size}, to, seconds); }
Tween AnchorMax(TweenTarget target, Vec2 to, float seconds) { return Property(target, {Kind::AnchorMax}, to, seconds); }
Tween Fade(TweenTarget target, float alpha, float seconds) { return Property(target, {Kind::Alpha}, alpha, seconds); }
Tween Tint(TweenTarget target, Color to, float seconds) { return Property(target, {Kind::Color}, to, seconds); }
Tween Fill(TweenTarget target, float to, float seconds) { return Property(target, {Kind::Fill}, to, seconds); }

Tween MaterialFloat(TweenTarget target, std::string name, float to, float seconds) {
    return Property(target, {Kind::Material, std::move(name)}, to, seconds);
}

Tween Punch(TweenTarget target, const AnimatedProperty& property, TweenValue strength, float seconds, int swings) {
    return Wobble(target.Get(), property, strength, seconds, [=](float t) { return DyingSwing(t, swings); });
}

Tween PunchScale(TweenTarget target, float strength, float seconds, int swings) {
    return Punch(target, {Kind::Scale}, strength, seconds, swings);
}

Tween Shake(TweenTarget target, Vec2 strength, float seconds, int swings) {
    // The axes swing at unrelated rates, which looks random without drawing on the game's chance.
    return Wobble(target.Get(), {Kind::Position}, strength, seconds,
                  [=](float t) { return Vec2{DyingSwing(t, swings), DyingSwing(t, swings * 1.37f)}; });
}

void Kill(const Object* targetOrOwner, bool complete) {
    // Tweens that a completion callback starts are not in this copy and live on.
    for (const StatePtr& state : TweensOf(targetOrOwner)) Tween(state).Kill(complete);
}

bool IsTweening(const Object* targetOrOwner) {
    // A tween waiting out its delay counts as playing; a paused one doesn't.
    return AnyOf(TweensOf(targetOrOwner), [](const StatePtr& state) { return state->playing; });
}

void Advance() {
    // Tweens made by a callback wait for the next step.
    for (size_t i = 0, count = Running().size(); i < count; ++i) {
        // Refers to the state, not to its slot in the list, because a callback that makes a tween
        // may reallocate the list.
        TweenState& state = *Running()[i];
        if (!state.playing || state.nested || !state.IsAlive()) continue;
        try {
            state.Advance(state.unscaledTime ? Time::UnscaledDelta() : Time::Delta());
        } catch (...) {
            // A tween that throws is killed so that it doesn't throw again every frame, and the
            // others still get their step.
            state.Kill();
            Log::Exception(Error::Current());
        }
    }

    // Releasing destroys what the callbacks captured, which may run code that reaches the list, so
    // it waits until the list is whole again. Nested states leave the list unreleased, since their
    // sequence still uses them.
    std::vector<StatePtr> over;
    std::erase_if(Running(), [&](const StatePtr& state) {
        if (!state->nested && !state->IsAlive()) over.push_back(state);
        return state->nested || !state->IsAlive();
    });
    for (StatePtr& state : over) state->Release();
}

} // namespace Tweens
} // namespace zt
