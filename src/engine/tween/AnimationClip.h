#pragma once

#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/render/Sprite.h"
#include "engine/tween/AnimatedProperty.h"
#include "engine/tween/Ease.h"

namespace zt {

// The values that one property of one descendant takes over time.
struct AnimationTrack {
    struct Key {
        float time;
        TweenValue value;
    };

    std::string path; // empty for the animated object itself
    AnimatedProperty property;
    EaseCurve curve;
    std::vector<Key> keys;
    // A sprite track's keys are indices into this list.
    std::vector<Sprite> sprites;

    TweenValue Sample(float time) const;
};

struct AnimationClip {
    struct TimedEvent {
        float time;
        std::string name;
    };

    float length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<TimedEvent> events;

    // Members that are neither a track nor a setting of the clip are errors, unless `otherMembers` lists them.
    static AnimationClip Parse(const Json& json, const std::vector<std::string>& otherMembers = {});

    // Where in the clip a player is that has run for so long.
    float TimeAt(double elapsed) const;
    // The names of the events in (from, to], in order.
    std::vector<std::string> EventsBetween(double from, double to) const;
};

} // namespace zt
