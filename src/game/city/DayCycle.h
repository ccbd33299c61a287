#pragma once

#include "engine/Prelude.h"

namespace zt {

class Animator;

// Gives an animator the time of day as "TimeOfDay", from 0 to 1. A clip of length 24 that takes it as its offset has
// its keys at the hours.
class DayCycle : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Ref<Animator> _animator;
    int64_t _shownTick = 0;
    float _secondsSinceTick = 0;
};

} // namespace zt
