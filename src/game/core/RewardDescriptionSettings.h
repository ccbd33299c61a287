/*
 * Bundles the options for a reward's text, with ready-made constants for three combinations that
 * show actual values.
 */
#pragma once

#include <optional>

namespace zt {

// Asks for one kind of reward text.
struct RewardDescriptionSettings {
    // Not explicit, so a lone bool converts to settings and sets Decorate. The level comes last
    // here, though its member is declared before ShowActualValues.
    constexpr RewardDescriptionSettings(bool shouldDecorate = false, bool includeRewardName = false,
                                        bool showActualValues = false, std::optional<int> upgradeLevel = {})
        : Decorate(shouldDecorate),
          IncludeRewardName(includeRewardName),
          UpgradeLevel(upgradeLevel),
          ShowActualValues(showActualValues) {}

    bool Decorate;
    bool IncludeRewardName;
    // Describe this level instead of the current one.
    std::optional<int> UpgradeLevel;
    bool ShowActualValues;

    // Only declared here, because the type is still incomplete within its own body.
    static const RewardDescriptionSettings ShortCleanRealValues, FullCleanRealValues, FullDecoratedRealValues;
};

// The arguments are decoration, name and actual values, in that order; no level is given, so the
// current one is described.
inline constexpr RewardDescriptionSettings RewardDescriptionSettings::ShortCleanRealValues{false, false, true};
inline constexpr RewardDescriptionSettings RewardDescriptionSettings::FullCleanRealValues{false, true, true};
inline constexpr RewardDescriptionSettings RewardDescriptionSettings::FullDecoratedRealValues{true, true, true};

} // namespace zt
