/*
 * Blends clips onto objects through channels, one for each pair of object and property. Bind finds
 * or makes the channels of a clip and must come first; Write and Relax then set them through the
 * indices it returned. A channel remembers the resting value, what a blend started from, what it
 * shows in the clip's terms and what it last wrote. Comparing that last value with the present one
 * tells an outside move from the writer's own.
 */
#include "engine/tween/PoseWriter.h"

#include "base/Algorithms.h"
#include "base/Error.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/DisplayGrid.h"

namespace zt {

using Kind = AnimatedProperty::Kind;

namespace {

// The value on the display's grid (see OnPixelGrid) of a clip's value for the property, which for positions, turns and
// scales is what it adds to or multiplies the resting value by. Sizes, fills, materials, pictures and switches stay
// as they are.
TweenValue OnDisplayGrid(const GameObject& object, Kind kind, const TweenValue& value) {
    // The change passed in is what 1 unit of the value does, so its measure is the pixels per unit
    // that the grid needs.
    auto grid = [&](const PoseChange& unit) {
        float pixels = PixelsMoved(object, unit);
        return [pixels](float at) { return OnPixelGrid(at, pixels); };
    };
    switch (kind) {
    case Kind::Position: {
        auto step = grid({.move = {1, 0}});
        return Vec2{step(value.AsVec2().x), step(value.AsVec2().y)};
    }
    case Kind::X:
    case Kind::Y: return grid({.move = {1, 0}})(value.AsFloat());
    case Kind::Rotation: return grid({.degrees = 1})(value.AsFloat());
    case Kind::Scale:
        // A scale rests at 1, so the grid counts from there, and a growth of 2 is one unit away
        // from it. With 64 pixels per unit, 1.02 becomes 1 + round(0.02 * 64) / 64 = 1.015625.
        return Vec2{1 + grid({.growth = {2, 1}})(value.AsVec2().x - 1),
                    1 + grid({.growth = {1, 2}})(value.AsVec2().y - 1)};
    case Kind::ScaleX: return 1 + grid({.growth = {2, 1}})(value.AsFloat() - 1);
    case Kind::ScaleY: return 1 + grid({.growth = {1, 2}})(value.AsFloat() - 1);
    case Kind::Alpha: return OnColourGrid(Color::White.WithAlpha(value.AsFloat())).a;
    case Kind::Color: return OnColourGrid(value.AsColor());
    default: return value;
    }
}

} // namespace

PoseWriter::Binding PoseWriter::Bind(GameObject& root, const AnimationClip& clip) {
    Binding binding;
    for (const AnimationTrack& track : clip.tracks) {
        GameObject* object = track.path.empty() ? &root : root.Find(track.path).Get();
        if (!object) {
            throw Error(ErrorKind::Content, "'" + root.Path() + "' has no '" + track.path + "' to animate");
        }
        // Clips that animate the same property of the same object share a channel, so a blend from
        // one to the other starts from what is shown, and the resting value isn't taken again in
        // the middle of a motion.
        auto known = std::find_if(_channels.begin(), _channels.end(), [&](const Channel& channel) {
            return channel.object == object && channel.property == track.property;
        });
        // For an unknown property this is the current size, which is the index that the channel
        // pushed below will get.
        binding.push_back(static_cast<int>(known - _channels.begin()));
        if (known != _channels.end()) continue;

        Channel channel;
        channel.object = object;
        channel.property = track.property;
        if (track.property.kind == Kind::Sprite) {
            channel.restingSprite = SpriteOf(*object);
        } else {
            channel.access = track.property.Bind(*object);
            // Starting all three from the present value keeps the first write from mistaking it
            // for an outside move.
            channel.rest = channel.written = channel.aimed = channel.access.get();
            channel.shown = channel.held = track.property.Neutral(channel.rest);
        }
        _channels.push_back(std::move(channel));
    }
    return binding;
}

void PoseWriter::Hold(const Binding& binding) {
    // A blend that starts from what is shown begins without a jump, even when it interrupts
    // another blend.
    for (int index : binding) _channels[index].held = _channels[index].shown;
}

void PoseWriter::Write(const AnimationClip& clip, const Binding& binding, float time, float weight) {
    // Binding and tracks run in parallel, so the binding has to be the one made for this very
    // clip.
    for (size_t i = 0; i < binding.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        TweenValue value = track.Sample(time);
        if (track.property.kind != Kind::Sprite) {
            Set(binding[i], value, weight, clip.loop && weight == 1);
        } else if (GameObject* object = _channels[binding[i]].object) {
            // A picture can't be blended: the sampled value is an index into the track's sprites,
            // and the weight plays no part.
            SetSpriteOf(*object, track.sprites[ToInt(value.AsFloat())]);
        }
    }
}

void PoseWriter::Relax(const Binding& binding, const Binding& kept, float weight) {
    for (int index : binding) {
        Channel& channel = _channels[index];
        // A channel in both bindings is left to the clip that still drives it; relaxing it too
        // would pull against that clip.
        if (Contains(kept, index) || !channel.object) continue;
        if (channel.property.kind == Kind::Sprite) {
            SetSpriteOf(*channel.object, channel.restingSprite);
        } else {
            Set(index, channel.property.Neutral(channel.rest), weight);
        }
    }
}

void PoseWriter::Set(int index, const TweenValue& value, float weight, bool onDisplayGrid) {
    Channel& channel = _channels[index];
    TweenValue current = channel.access.get();
    // Code or a layout has put the object elsewhere since the last write: that is where it rests now.
    if (channel.property.IsRelative() && current != channel.written) channel.rest = current;

    // A stepped property has nothing between two values, so it takes the new one in full at
    // whatever weight.
    channel.shown = channel.held.Towards(value, channel.property.IsStepped() ? 1 : weight);
    TweenValue target = channel.property.OnTopOf(channel.rest, channel.shown);
    // The aim is compared before rounding: a slow motion may stay on one grid step for several
    // frames and still count as moving, while a value that repeats is written exactly.
    bool moving = target != std::exchange(channel.aimed, target);
    if (onDisplayGrid && moving && channel.object) {
        target = channel.property.OnTopOf(channel.rest,
                                          OnDisplayGrid(*channel.object, channel.property.kind, channel.shown));
    }
    if (target != current) channel.access.set(target);
    // Read back instead of copying the target, because a property that stores it slightly changed
    // would look moved by others at the next write. The channel is looked up afresh, as a Bind
    // during the setter could have moved the vector's elements.
    _channels[index].written = _channels[index].access.get();
}

} // namespace zt
