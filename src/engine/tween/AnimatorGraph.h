#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/AnimationClip.h"

namespace zt {

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1;
    // Parameters that multiply the speed, and that shift the clip by a share of its length.
    std::string speedParameter;
    std::string offsetParameter;
    // Seconds over which the previous pose melts into this one.
    float blend = 0;
    std::vector<std::string> behaviours;
};

struct AnimatorCondition {
    enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    std::string parameter;
    Test test = Test::NotEqual;
    float value = 0;

    bool HoldsFor(float parameterValue) const;
};

struct AnimatorTransition {
    static constexpr int ANY_STATE = -1;

    int from = ANY_STATE;
    int to = 0;
    bool waitsForEnd = false;
    std::vector<AnimatorCondition> conditions;
};

// One state machine; it begins in its first state.
struct AnimatorLayer {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    // -1 when there is none.
    int FindState(std::string_view name) const;
};

// The state machines that an Animator runs side by side.
struct AnimatorGraph {
    std::vector<AnimatorLayer> layers;
    std::vector<std::pair<std::string, float>> defaults;

    static AnimatorGraph Parse(const Json& json);
};

} // namespace zt
