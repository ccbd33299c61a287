#pragma once

#include <vector>

#include "base/Object.h"
#include "engine/tween/AnimationClip.h"

namespace zt {

// Writes clips onto an object and its descendants, and remembers how each animated property rests.
class PoseWriter {
public:
    // For each track of a clip, the channel that it writes to.
    using Binding = std::vector<int>;

    // Throws if a track names a descendant or a property that the object lacks.
    Binding Bind(GameObject& root, const AnimationClip& clip);
    // Begins a blend: the current values of these channels are what a weight of 0 shows.
    void Hold(const Binding& binding);
    // While a looping clip at full weight keeps moving, its values go on the display's grid (see OnPixelGrid); where it
    // holds still, the object rests exactly as the clip says.
    void Write(const AnimationClip& clip, const Binding& binding, float time, float weight = 1);
    // Returns the channels that are not also in `kept` to their resting values.
    void Relax(const Binding& binding, const Binding& kept, float weight = 1);

private:
    struct Channel {
        Ref<GameObject> object;
        AnimatedProperty property;
        PropertyAccess access;
        Sprite restingSprite;
        TweenValue rest, held, shown, written;
        // What the last write aimed at, before the display's grid.
        TweenValue aimed;
    };

    void Set(int index, const TweenValue& value, float weight, bool onDisplayGrid = false);

    std::vector<Channel> _channels;
};

} // namespace zt
