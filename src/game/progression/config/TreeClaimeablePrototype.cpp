/*
 * Names the fields of tree nodes and works out what the next level of a node costs. GetCost either
 * computes the price from a power or reads it from a list, and GetClaimData reuses it for level 0.
 */
#include "game/progression/config/TreeClaimeablePrototype.h"

#include "game/core/ZTTag.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/economy/config/ZTResource.h"
#include "game/hud/config/AudioAsset.h"
#include "game/inventory/config/InventoryItemPrototype.h"
#include "game/progression/config/TreeScheme.h"

namespace zt {

void NodeConnection::Describe(Fields& fields) { FIELDS(ConnectedTo); }

void TreeClaimeablePrototype::Describe(Fields& fields) {
    FIELDS(UID, Name, Tags, Description, RewardDescription, Sprite, OverrideUISettings, UpgradeType);
    FIELDS(Position, SingleChildSelection, ChildrenConnections, Parents, TreeCategory);
    FIELDS(HasMaxLevel, MaxLevel, CostType, ResourceType, CostCalculationType, CostList, InitialCost, CostPowerBase);
    FIELDS(DontShowSideNotification, HasShowMe, CloseOption, SideNotificationPosition, SetNativeSize,
           OverrideSpriteSelection, VersionToMarkAsNew, AudioAssets);
    FIELDS(RewardType, ItemReward, Boosts, RewardAmount, ResourceReward, LocalResearchInvention);
}

ResourceCost TreeClaimeablePrototype::GetCost(int level) const {
    // Widened before adding, so that the largest int does not overflow.
    int64_t next = int64_t{level} + 1;
    // With an InitialCost of 10 and a CostPowerBase of 2, level 0 gives 10 * 2^1 = 20. MaxLevel
    // plays no part in this branch.
    if (IsExponentCostType()) return {InitialCost * BigDouble::Pow(CostPowerBase, next), ResourceType};
    // With a MaxLevel of 3, level 2 reads entry 3 and level 3 yields NaN, so the list needs
    // MaxLevel + 1 entries.
    if (next > MaxLevel) return {BigDouble::NaN(), ResourceType};
    return {At(CostList, next).ToDouble(), ResourceType};
}

InventoryItemClaimData TreeClaimeablePrototype::GetClaimData() const {
    return {ItemReward, ZTResource::ReqruiementsToResourceType(CostType), GetCost(0).Amount};
}

void AbilityPrototype::Describe(Fields& fields) {
    TreeClaimeablePrototype::Describe(fields);
    FIELDS(BenefitPerLevel, BenefitCalculationType);
}

} // namespace zt
