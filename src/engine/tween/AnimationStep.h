#pragma once

#include <memory>
#include <vector>

#include "base/Event.h"
#include "engine/assets/Record.h"
#include "engine/tween/AnimatedProperty.h"
#include "engine/tween/Tween.h"

namespace zt {

class Reader;

// One entry of an AnimationSequencer. Derive, register the class, and name it in the step's "$type".
class AnimationStep : public Record {
public:
    void Describe(Fields& fields) override;

    // The sequence is the step's own, and empty. Applying `delay` is up to the step.
    virtual void AddTweenToSequence(Sequence sequence) = 0;
    virtual void ResetToInitialState() {}

    float delay = 0;
    // Starts together with the step before, instead of after it.
    bool join = false;
};

// One more thing that a TweenStep does to its target. Derive, register, and name it in the action's "$type".
class TweenAction : public Record {
public:
    // An empty handle where there is nothing to animate.
    virtual Tween GenerateTween(GameObject& target, float duration) = 0;
    virtual void ResetToInitialState() {}
};

// The step that has no "$type": tweens properties of one object side by side, then calls operations.
class TweenStep : public AnimationStep {
public:
    explicit TweenStep(GameObject* target = nullptr);
    void Describe(Fields& fields) override;
    void AddTweenToSequence(Sequence sequence) override;
    void ResetToInitialState() override;

private:
    // {"scale": 1.2, "position": "0 40"}
    struct PropertyValues {
        void Read(const Reader& reader);
        std::vector<std::pair<AnimatedProperty, TweenValue>> entries;
    };

    Ref<GameObject> _target;
    PropertyValues _from, _to, _by, _punch;
    std::vector<std::shared_ptr<TweenAction>> _actions;
    float _duration = 0.25f;
    EaseCurve _curve;
    int _loops = 1;
    LoopType _loopType = LoopType::Yoyo;
    Event<> _call;
};

} // namespace zt
