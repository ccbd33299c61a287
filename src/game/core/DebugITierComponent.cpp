/*
 * Start collects the tier components under the object once, and ShowTier sends the chosen tier to
 * each of them.
 */
#include "game/core/DebugITierComponent.h"

#include "game/plant/visuals/TierComponents.h"

namespace zt {

void DebugITierComponent::Start() {
    _tierComponents = GetObject().GetComponentsInChildren<ITierComponent>();
    GetObject().SetName(GetObject().Name() + "-debug");
}

void DebugITierComponent::ShowTier(int tier) {
    _tier = tier;
    for (auto& component : _tierComponents) component->OnTier(_tier);
}

} // namespace zt
