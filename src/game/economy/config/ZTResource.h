#pragma once

#include "engine/Prelude.h"
#include "engine/render/Sprite.h"
#include "game/economy/LocationEnums.h"
#include "game/economy/RequirementType.h"
#include "game/economy/ZTResourceTypes.h"

namespace zt {

enum class RewardType;

ZT_ENUM(CurrencyType, Soft, Hard);

// The name, pictures and rules of one kind of resource.
class ZTResource : public Asset {
public:
    void Describe(Fields& fields) override;

    // The rich-text tag that shows the resource.
    std::string GetSpriteAssetString() const;
    std::string GetNegativeSpriteAssetString() const;

    // Each throws for a value without a counterpart. They are deliberately not symmetric.
    static ZTResourceTypes ReqruiementsToResourceType(RequirementType requirement);
    static RequirementType ResourceTypeToRequirements(ZTResourceTypes resource);
    static RewardType ResourceTypeToReward(ZTResourceTypes resource);
    static ZTResourceTypes RewardToResourceType(RewardType reward);
    static ZTResourceTypes ConsumerRewardToResourceType(ConsumerRewardType reward);

    std::string Name;
    ZTResourceTypes ResourceType = ZTResourceTypes::NA;
    zt::CurrencyType CurrencyType = zt::CurrencyType::Soft;
    Sprite Icon;
    // A purchase needs the balance but does not spend it.
    bool IsCumulativeOnlyCurrency = false;
    bool IsWholeNumberCurrency = false;
    // A negative amount is shown without its sign, beside the negative sprite.
    bool HasNegativeProperties = false;
    // Every gain is added to this resource too.
    Ref<ZTResource> AccumulativeCurrency;
    // Pictures under art/text.
    Sprite TextSpriteAsset;
    Sprite NegativeTextSpriteAsset;
};

} // namespace zt
