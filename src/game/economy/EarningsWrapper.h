#pragma once

#include "engine/Prelude.h"
#include "game/economy/ZTResourceTypes.h"

namespace zt {

using ResourceAmounts = OrderedMap<ZTResourceTypes, BigDouble>;

// What a game tick or an absence earned. Two wrappers are equal only when they hold the very same map.
struct EarningsWrapper {
    EarningsWrapper() = default;
    explicit EarningsWrapper(ResourceAmounts earned)
        : EarnedResources(std::make_shared<const ResourceAmounts>(std::move(earned))) {}
    static EarningsWrapper Empty() { return {}; }

    BigDouble GetResourceEarnings(ZTResourceTypes type) const {
        return EarnedResources ? EarnedResources->GetOr(type) : BigDouble();
    }
    bool operator==(const EarningsWrapper&) const = default;

    // None in an empty wrapper.
    std::shared_ptr<const ResourceAmounts> EarnedResources;
};

} // namespace zt
