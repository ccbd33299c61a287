#pragma once

#include "engine/Prelude.h"

namespace zt {

class ITierComponent;

// Steps a turbine's parts through their tiers, for looking at its art.
class DebugITierComponent : public Component {
public:
    void IncreaseTier() { ShowTier(_tier + 1); }
    void ResetTier() { ShowTier(0); }

private:
    void Start() override;
    void ShowTier(int tier);

    int _tier = 0;
    std::vector<Ref<ITierComponent>> _tierComponents;
};

} // namespace zt
