/*
 * Turns the upgrade trees and the completed milestones into wishes. Abilities have a real price,
 * which their closure pays before claiming. Tree rewards and milestones are offered at no cost
 * once their conditions hold, so the conditions are checked while the list is built.
 */
#include "game/core/GameFeatures.h"
#include "game/economy/GameManager.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/config/LocationAsset.h"
#include "game/progression/Ability.h"
#include "game/progression/MilestoneGoals.h"
#include "game/progression/MilestonesManager.h"
#include "game/progression/TreeMilestone.h"
#include "game/progression/config/MilestonePrototype.h"
#include "player/Wish.h"

namespace zt {
namespace {

// Zero times any weight is still zero, so ChooseWish ranks these ahead of cash goals with a
// positive price.
constexpr ResourceCost FREE{0, ZTResourceTypes::Cash};

void AddAbilityWish(Wishes& wishes, Ref<Ability> ability) {
    Ref<InventionsManager> registry = InventionsManager::Instance();
    if (ability->IsMaxLevel() || !ability->AreParentsUnlocked() ||
        !registry->IsTreeUnlocked(ability->Prototype()->TreeCategory, Here().LocationAsset))
        return;
    // At a cost of 100, an unclaimed ability is felt as 70 and a further level of a claimed one as
    // 150.
    ResourceCost cost = ability->GetCost();
    auto learn = [=] {
        // The claim depends on the payment: if Pay returns false, the ability stays as it was.
        if (Pay(cost)) registry->ClaimUpgrade(static_cast<TreeClaimeable*>(ability.Get()));
    };
    // Something new is more tempting than more of the same.
    wishes.push_back({.Name = "skill " + ability->Name(),
                      .Cost = cost,
                      .Buy = learn,
                      .Weight = ability->IsClaimed() ? 1.5 : 0.7,
                      .Raises = "skill " + ability->Name(),
                      .Level = ability->Level() + 1});
}

void AddRewardWish(Wishes& wishes, Ref<TreeMilestone> node) {
    if (node->IsClaimed() || !node->AreParentsUnlocked() || node->IsLimitedBySiblings()) return;
    // The cost serves as a bar to reach: the balance must cover it, yet the wish is free and its
    // closure doesn't call Pay.
    ResourceCost threshold = node->GetCost();
    // The tree of another location has nothing to measure here.
    if (Here().GetBalance(threshold.ResourceType) == 0 ||
        !GameManager::Instance()->IsPurchasePossible(threshold.ResourceType, threshold.Amount))
        return;
    wishes.push_back({.Name = "reward " + node->Prototype()->AssetId(), .Cost = FREE, .Buy = [=] {
                          InventionsManager::Instance()->ClaimUpgrade(node.Get());
                      }});
}

void AddMilestoneWishes(Wishes& wishes) {
    if (!Has(PlantUpgrades::LocationMilestones)) return;
    Ref<MilestonesManager> milestones = MilestonesManager::Instance();
    for (Ref<MilestonePrototype> milestone : milestones->PendingMilestones()) {
        if (!milestones->GetMilestoneProgress(milestone).IsComplete()) continue;
        wishes.push_back(
            {.Name = milestone->AssetId(), .Cost = FREE, .Buy = [=] { milestones->ClaimMilestone(milestone); }});
    }
}

} // namespace

void AddSkillWishes(Wishes& wishes) {
    if (Features().HasUnlockedAbilitiesTree.Value()) {
        // Only abilities wait for this feature; rewards and milestones below are looked at
        // regardless.
        for (Ref<Ability> ability : InventionsManager::Instance()->Abilities) AddAbilityWish(wishes, ability);
    }
    for (const Ref<IUpgrade>& upgrade : InventionsManager::Instance()->Upgrades) {
        // The cast gives null for upgrades of other types, which are skipped.
        if (Ref<TreeMilestone> node = upgrade.As<TreeMilestone>()) AddRewardWish(wishes, node);
    }
    AddMilestoneWishes(wishes);
}

} // namespace zt
