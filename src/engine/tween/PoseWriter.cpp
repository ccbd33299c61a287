#include "engine/tween/PoseWriter.h"

#include "base/Algorithms.h"
#include "base/Error.h"
#include "base/Event.h"
#include "engine/scene/Binding.h"
#include "engine/scene/GameObject.h"

namespace zt {

using Kind = AnimatedProperty::Kind;

PoseWriter::Binding PoseWriter::Bind(GameObject& root, const AnimationClip& clip) {
    Binding binding;
    for (const AnimationTrack& track : clip.tracks) {
        GameObject* object = track.path.empty() ? &root : root.Find(track.path).Get();
        if (!object) {
            throw Error(ErrorKind::Content, "'" + root.Path() + "' has no '" + track.path + "' to animate");
        }
        auto known = std::find_if(_channels.begin(), _channels.end(), [&](const Channel& channel) {
            return channel.object == object && channel.property == track.property;
        });
        binding.push_back(static_cast<int>(known - _channels.begin()));
        if (known != _channels.end()) continue;

        Channel channel;
        channel.object = object;
        channel.property = track.property;
        if (track.property.kind == Kind::Sprite) {
            channel.restingSprite = SpriteOf(*object);
        } else {
            channel.access = track.property.Bind(*object);
            channel.rest = channel.written = channel.access.get();
            channel.shown = channel.held = track.property.Neutral(channel.rest);
        }
        _channels.push_back(std::move(channel));
    }
    return binding;
}

void PoseWriter::Hold(const Binding& binding) {
    for (int index : binding) _channels[index].held = _channels[index].shown;
}

void PoseWriter::Write(const AnimationClip& clip, const Binding& binding, float time, float weight) {
    for (size_t i = 0; i < binding.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        TweenValue value = track.Sample(time);
        if (track.property.kind != Kind::Sprite) {
            Set(binding[i], value, weight);
        } else if (GameObject* object = _channels[binding[i]].object) {
            SetSpriteOf(*object, track.sprites[ToInt(value.AsFloat())]);
        }
    }
}

void PoseWriter::Relax(const Binding& binding, const Binding& kept, float weight) {
    for (int index : binding) {
        Channel& channel = _channels[index];
        if (Contains(kept, index) || !channel.object) continue;
        if (channel.property.kind == Kind::Sprite) {
            SetSpriteOf(*channel.object, channel.restingSprite);
        } else {
            Set(index, channel.property.Neutral(channel.rest), weight);
        }
    }
}

void PoseWriter::Set(int index, const TweenValue& value, float weight) {
    Channel& channel = _channels[index];
    TweenValue current = channel.access.get();
    // Code or a layout has put the object elsewhere since the last write: that is where it rests now.
    if (channel.property.IsRelative() && current != channel.written) channel.rest = current;

    channel.shown = channel.held.Towards(value, channel.property.IsStepped() ? 1 : weight);
    TweenValue target = channel.property.OnTopOf(channel.rest, channel.shown);
    if (target != current) channel.access.set(target);
    _channels[index].written = _channels[index].access.get();
}

void CallClipEvent(GameObject& holder, const std::string& event) {
    if (!event.ends_with(')')) return;
    GameObject* root = &holder;
    while (root->RawParent()) root = root->RawParent();
    Event<> calls;
    BindOperations(calls, event, {holder.Path(), true, &holder, root});
    calls.Raise();
}

} // namespace zt
