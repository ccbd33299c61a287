#pragma once

#include "engine/Prelude.h"
#include "engine/tween/AnimationSequencer.h"

namespace zt {

// Plays an animation whenever it is enabled.
class Appearable : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_onAppearLeanAnimation); }

private:
    void OnEnable() override {
        if (_onAppearLeanAnimation) _onAppearLeanAnimation->Play();
    }

    Ref<AnimationSequencer> _onAppearLeanAnimation;
};

} // namespace zt
