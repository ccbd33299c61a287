/*
 * Turns an ability's level into its benefit and its description.
 */
#include "game/progression/Ability.h"

namespace zt {

BigDouble Ability::GetReward(std::optional<int> level) const {
    int at = level.value_or(Level());
    float benefit = Prototype()->BenefitPerLevel;
    // With benefit 0.5, level 2 gives 0.5 * 3 = 1.5 here and 0.5^2 = 0.25 below.
    if (BenefitCalculationType() == CalculationType::Multiplication) return benefit * (static_cast<float>(at) + 1);
    return at < 0 ? BigDouble::NaN() : BigDouble::Pow(benefit, at);
}

std::string Ability::GetRewardDescription(const RewardDescriptionSettings& settings) const {
    return Prototype()->BenefitPerLevel > 0 ? DescribeReward(settings) : Prototype()->RewardDescription;
}

} // namespace zt
