#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/tween/TweenValue.h"

namespace zt {

class GameObject;
class Sprite;

// Reads and writes one property of one object. Once the object is gone, both do nothing.
struct PropertyAccess {
    std::function<TweenValue()> get;
    std::function<void(const TweenValue&)> set;
};

// Something about an object that tweens, sequencers and clips can change.
struct AnimatedProperty {
    // clang-format off
    enum class Kind {
        Position, X, Y, Rotation, Scale, ScaleX, ScaleY,
        WorldPosition, Size, Width, Height, AnchorMin, AnchorMax,
        Alpha, Color, Fill, Material, Sprite, Active,
    };
    // clang-format on

    Kind kind = Kind::Position;
    std::string materialFloat = {};

    bool operator==(const AnimatedProperty&) const = default;

    // The kind's name with a small first letter, or the name of a material float such as "_Glow".
    static AnimatedProperty Parse(std::string_view name);
    // "1.5", "0 -20", "#ffd100" or "true", whichever suits the kind.
    TweenValue ParseValue(std::string_view text) const;

    // It jumps from value to value.
    bool IsStepped() const { return kind == Kind::Sprite || kind == Kind::Active; }
    // In a clip, positions and rotations are added to the resting value and scales multiply it.
    bool IsRelative() const { return kind <= Kind::ScaleY; }
    TweenValue OnTopOf(const TweenValue& rest, const TweenValue& value) const;
    // The value in a clip that leaves the resting value as it is.
    TweenValue Neutral(const TweenValue& rest) const;

    // Throws if the object has no component with this property. Sprites are not values: see SetSpriteOf.
    PropertyAccess Bind(GameObject& object) const;
};

// The picture of the object's image or sprite renderer.
Sprite SpriteOf(GameObject& object);
void SetSpriteOf(GameObject& object, Sprite sprite);

} // namespace zt
