#pragma once

#include "engine/Prelude.h"

namespace zt {

class EnvirometerService;
class SpriteRenderer;

// The town's background, which follows the envirometer's city state.
class OutsideEnvirometer : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    Task<> FollowCityState();
    void UpdateBackground();

    Ref<SpriteRenderer> _background;

    Ref<EnvirometerService> _envirometerService;
};

} // namespace zt
