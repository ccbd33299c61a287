#pragma once

#include "engine/Prelude.h"
#include "game/progression/ResettableType.h"

namespace zt {

// What a prestige of one location resets, and what it pays or costs.
class PrestigeResetSettings : public Asset {
public:
    void Describe(Fields& fields) override;

    bool ShouldReset(ResettableType type) const { return Contains(ItemsToReset, type); }

    std::vector<ResettableType> ItemsToReset;
    zt::PrestigeType PrestigeType = zt::PrestigeType::Normal;
    BigDouble BaseReversePrestigeCost;
    // Each reverse prestige multiplies the cost by this plus one.
    float BaseReversePrestigeExponentFactor = 0;
};

struct ResettableTypeUISettings {
    void Describe(Fields& fields);

    zt::ResettableType ResettableType = zt::ResettableType::NA;
    Sprite BigIcon;
};

class PrestigeUISettings : public Asset {
public:
    void Describe(Fields& fields) override;

    // A missing type is a KeyNotFound error.
    const ResettableTypeUISettings& GetInventoryTypeUISettings(ResettableType type) const;

    std::vector<ResettableTypeUISettings> ResettableUISettings;
};

} // namespace zt
