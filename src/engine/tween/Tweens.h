#pragma once

#include <functional>
#include <string>

#include "base/Object.h"
#include "engine/tween/AnimatedProperty.h"
#include "engine/tween/Tween.h"

namespace zt {

class Component;

// What a tween moves: an object, given as itself or as one of its components.
class TweenTarget {
public:
    TweenTarget(GameObject* object) : _object(object) {}
    TweenTarget(GameObject& object) : _object(&object) {}
    TweenTarget(const Component* component);
    template <class T>
    TweenTarget(const Ref<T>& target) : TweenTarget(target.Get()) {}

    // Throws if there is none.
    GameObject& Get() const;

private:
    GameObject* _object;
};

// Makes tweens. Each plays from the next tween step on, with DEFAULT_EASE, and ends with its owner or target.
namespace Tweens {

Tween Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> set);
Tween Value(const Object* owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set);
Tween Value(const Object* owner, Color from, Color to, float seconds, std::function<void(Color)> set);
Tween Delay(const Object* owner, float seconds, Tween::Callback callback);
Sequence NewSequence(const Object* owner);

Tween Property(TweenTarget target, const AnimatedProperty& property, TweenValue to, float seconds);

// The position in the parent; for an anchored rectangle, its anchored position.
Tween Move(TweenTarget target, Vec2 to, float seconds);
Tween MoveX(TweenTarget target, float to, float seconds);
Tween MoveY(TweenTarget target, float to, float seconds);
Tween MoveWorld(TweenTarget target, Vec2 to, float seconds);
Tween Rotate(TweenTarget target, float degrees, float seconds);
// To a number or a Vec2.
Tween Scale(TweenTarget target, TweenValue to, float seconds);
Tween Size(TweenTarget target, Vec2 to, float seconds);
Tween AnchorMax(TweenTarget target, Vec2 to, float seconds);

// The object's canvas group, else its graphic, else its sprite renderer.
Tween Fade(TweenTarget target, float alpha, float seconds);
Tween Tint(TweenTarget target, Color to, float seconds);
Tween Fill(TweenTarget target, float to, float seconds);
Tween MaterialFloat(TweenTarget target, std::string name, float to, float seconds);

// These swing around the current value, die away and end where they began. A new one first finishes the last one on
// the same target, so rapid taps never leave it displaced.
Tween Punch(TweenTarget target, const AnimatedProperty& property, TweenValue strength, float seconds, int swings = 3);
Tween PunchScale(TweenTarget target, float strength, float seconds, int swings = 3);
Tween Shake(TweenTarget target, Vec2 strength, float seconds, int swings = 10);

// Every tween of that target or owner. An object also stands for the tweens that its components own.
void Kill(const Object* targetOrOwner, bool complete = false);
bool IsTweening(const Object* targetOrOwner);

// The engine's step.
void Advance();

} // namespace Tweens
} // namespace zt
