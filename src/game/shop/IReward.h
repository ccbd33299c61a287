#pragma once

namespace zt {

struct InventoryItemClaimData;

// Anything that a featured-reward tile can show.
class IReward {
public:
    virtual ~IReward() = default;
    virtual InventoryItemClaimData GetClaimData() const = 0;
};

} // namespace zt
