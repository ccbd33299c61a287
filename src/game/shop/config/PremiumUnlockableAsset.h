#pragma once

#include "engine/Prelude.h"
#include "engine/render/Sprite.h"
#include "game/economy/RequirementType.h"

namespace zt {

// Something that is unlocked for in-game currency, or comes with a store product. Labelled "PremiumUnlockables".
class PremiumUnlockableAsset : public Asset {
public:
    void Describe(Fields& fields) override { FIELDS(UID, Name, Icon, CostType, Cost); }

    std::string UID;
    std::string Name;
    Sprite Icon;
    RequirementType CostType = RequirementType::Nobels;
    // Each advert watched for it takes one off.
    BigDouble Cost;
};

} // namespace zt
