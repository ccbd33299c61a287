#pragma once

#include "engine/Prelude.h"
#include "game/core/RewardType.h"
#include "game/economy/Boost.h"
#include "game/economy/PlantUpgrades.h"
#include "game/economy/RequirementType.h"
#include "game/economy/UpgradeEnums.h"
#include "game/economy/ZTResourceTypes.h"
#include "game/progression/AbilityTreeCategory.h"
#include "game/shop/IReward.h"

namespace zt {

class AudioAsset;
class InventionPrototype;
class InventoryItemPrototype;
class TreeClaimeablePrototype;
class TreeNodeUISettings;
class ZTResource;

ZT_ENUM(NodePosition, Left, Center, Right);
ZT_ENUM(CalculationType, Multiplication, Power);

struct NodeConnection {
    void Describe(Fields& fields);

    Ref<TreeClaimeablePrototype> ConnectedTo;
};

// One node of a skill tree or a reward tree. Levels count from 0.
class TreeClaimeablePrototype : public Asset, public IReward {
public:
    void Describe(Fields& fields) override;

    // Of reaching the level after the given one; not a number past the end of a list.
    ResourceCost GetCost(int level) const;
    InventoryItemClaimData GetClaimData() const override;

    // Which of the fields apply.
    bool IsOtherRewardsUpgradeType() const { return UpgradeType == PlantUpgrades::OtherRewards; }
    bool IsLocalInventionProrotype() const { return RewardType == zt::RewardType::PlantUpgrade; }
    bool IsInventoryItemPrototype() const { return RewardType == zt::RewardType::InventoryItem; }
    bool IsBoostReward() const { return RewardType == zt::RewardType::Boost; }
    bool IsZTResourceCostType() const { return CostType == RequirementType::ZTResource; }
    bool CheckHasMaxLevel() const { return HasMaxLevel; }
    bool IsExponentCostType() const { return CostCalculationType == zt::CostCalculationType::Exponent; }

    std::string UID;
    std::string Name;
    std::vector<Ref<ZTTag>> Tags;
    std::string Description;
    // The text of an ability without a benefit per level.
    std::string RewardDescription;
    zt::Sprite Sprite;
    Ref<TreeNodeUISettings> OverrideUISettings;
    // OtherRewards grants what RewardType describes.
    PlantUpgrades UpgradeType = PlantUpgrades::Undefined;

    NodePosition Position = NodePosition::Center;
    // At most one of the children may be claimed.
    bool SingleChildSelection = false;
    std::vector<NodeConnection> ChildrenConnections;
    // A root has an empty list; a node without a list stays locked.
    std::optional<std::vector<Ref<TreeClaimeablePrototype>>> Parents;
    AbilityTreeCategory TreeCategory = AbilityTreeCategory::Science;

    bool HasMaxLevel = false;
    int MaxLevel = 0;
    // Only for the shop's featured tiles.
    RequirementType CostType = RequirementType::Coin;
    // What pays for an ability, or must reach a reward's threshold.
    ZTResourceTypes ResourceType = ZTResourceTypes::Cash;
    zt::CostCalculationType CostCalculationType = zt::CostCalculationType::Exponent;
    // Entry i is the cost of reaching level i.
    std::vector<BigDouble> CostList;
    int InitialCost = 0;
    float CostPowerBase = 1;

    bool DontShowSideNotification = false;
    bool HasShowMe = false;
    UpgradeCloseOption CloseOption = UpgradeCloseOption::Default;
    zt::SideNotificationPosition SideNotificationPosition = zt::SideNotificationPosition::TopLeft;
    bool SetNativeSize = false;
    // Shows Sprite in place of the reward's own icon.
    bool OverrideSpriteSelection = false;
    std::string VersionToMarkAsNew;
    std::vector<Ref<AudioAsset>> AudioAssets;

    zt::RewardType RewardType = zt::RewardType::NA;
    Ref<InventoryItemPrototype> ItemReward;
    std::vector<Boost> Boosts;
    // Of the resource, of items, or of the invention's levels.
    BigDouble RewardAmount;
    Ref<ZTResource> ResourceReward;
    Ref<InventionPrototype> LocalResearchInvention;
};

// A node of the three skill trees, bought level by level.
class AbilityPrototype : public TreeClaimeablePrototype {
public:
    void Describe(Fields& fields) override;

    float BenefitPerLevel = 0;
    CalculationType BenefitCalculationType = CalculationType::Multiplication;
};

// A node of a reward tree, claimed once a resource reaches its threshold.
class TreeMilestonePrototype : public TreeClaimeablePrototype {};

} // namespace zt
