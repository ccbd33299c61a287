#pragma once

#include "engine/Prelude.h"

namespace zt {

class Animator;

// Plays a state of its object's animator again and again, with a random pause in between.
class AnimationInterval : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_isEnabled, _stateName, _animationSeconds, _interval); }

    void PlayAnimation();
    float GetRandomInterval() const;

private:
    void Start() override;
    void Update() override;

    bool _isEnabled = true;
    std::string _stateName;
    float _animationSeconds = 0;
    // The shortest and the longest pause.
    Vec2 _interval;

    Ref<Animator> _animator;
    float _animationTime = 0;
    float _intervalTime = 0;
    bool isWaiting = false;
};

} // namespace zt
