/*
 * Joins the tree node base, which holds the level and the claiming, with the global upgrade
 * interface, and adds a reward worked out from the prototype's benefit per level.
 */
#pragma once

#include "game/progression/TreeClaimeable.h"

namespace zt {

// A node of a skill tree. It keeps its level across locations and prestiges.
class Ability : public TreeClaimeable, public IGlobalUpgrade {
public:
    Ability() = default;
    Ability(std::string uid, int level) : TreeClaimeable(std::move(uid), level) {}
    explicit Ability(AbilityPrototype* prototype) : TreeClaimeable(prototype) {}

    // Hides the base's method to give the prototype its ability type, so that the benefit fields
    // can be read without a cast.
    Ref<AbilityPrototype> Prototype() const { return TreeClaimeable::Prototype().As<AbilityPrototype>(); }
    CalculationType BenefitCalculationType() const { return Prototype()->BenefitCalculationType; }

    BigDouble GetReward(std::optional<int> level = {}) const override;
    std::string GetRewardDescription(const RewardDescriptionSettings& settings) const override;

    // From here to Reset the base name must stay in the calls: a plain Level() would call itself
    // without end.
    int Level() const override { return TreeClaimeable::Level(); }
    bool IsClaimed() const override { return TreeClaimeable::IsClaimed(); }
    bool HasMaxLevel() const override { return TreeClaimeable::HasMaxLevel(); }
    bool IsMaxLevel() const override { return TreeClaimeable::IsMaxLevel(); }
    int GetMaxLevel() const override { return TreeClaimeable::GetMaxLevel(); }
    ResourceCost GetCost() const override { return TreeClaimeable::GetCost(); }
    int Claim() override { return TreeClaimeable::Claim(); }
    void Reset() override { TreeClaimeable::Reset(); }
};

} // namespace zt
