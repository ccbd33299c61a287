/*
 * Holds the sprite tags, tag pieces and preset names for rich text, and declares the functions
 * that combine tags with amounts. A caller picks a function by what it has: an enum kind goes
 * through a lookup table, a ZTResource brings its own tag. The results are plain strings, and the
 * label that shows them has to read the tags. Being inline, each constant is one object shared by
 * all files that include it.
 */
#pragma once

#include "engine/Prelude.h"

namespace zt {

class ZTResource;
// A scoped enum has int as its underlying type unless another is stated, so this declaration is
// enough to pass it by value.
enum class RequirementType;
enum class RewardType;

// The rich-text tags of prices, rewards and currencies.
namespace TMPTags {

// A sprite constant is a complete tag that can be joined to text as it is; the raw string keeps
// its quotes readable.
inline const std::string MONEY = R"(<sprite="money" index=0>)";
inline const std::string RESEARCH = R"(<sprite="research" index=0>)";
inline const std::string LOAD = R"(<sprite="Load" index=0>)";
inline const std::string POWER = R"(<sprite="Power" index=0>)";
inline const std::string HOUSE = R"(<sprite="house" index=0>)";
inline const std::string PRESTIGE_POINTS = R"(<sprite="prestige" index=0>)";
inline const std::string NOBELS = R"(<sprite="nobels" index=0>)";
inline const std::string CLOCK = R"(<sprite="clock" index=0>)";
inline const std::string NO_CONNECTION = R"(<sprite="no_connection" index=0>)";
inline const std::string WATCH_AD = R"(<sprite="watch_ad" index=0>)";
inline const std::string SKILL_TREE = R"(<sprite="skill_tree" index=0>)";
inline const std::string FORTIFY = R"(<sprite="fortify" index=0>)";
inline const std::string UPGRADE = R"(<sprite="upgrade" index=0>)";
inline const std::string MANHATTAN_BUSINESS_REP = R"(<sprite="manhattan_business_rep" index=0>)";
inline const std::string MANHATTAN_SCIENCE_REP = R"(<sprite="manhattan_science_rep" index=0>)";
inline const std::string CHRISTMAS_SANTA_POINTS = R"(<sprite="christmas_santa_points" index=0>)";
inline const std::string CHRISTMAS_GRINCH_POINTS = R"(<sprite="christmas_grinch_points" index=0>)";
inline const std::string CHRISTMAS_SANTA_GIFTS = R"(<sprite="christmas_santa_gifts" index=0>)";
inline const std::string CHRISTMAS_GRINCH_CURRENCY = R"(<sprite="christmas_grinch_currency" index=0>)";
inline const std::string VIRADIZUDADO_ENVIROMETER_GREEN = R"(<sprite="viradizudado_envirometer_green" index=0>)";
inline const std::string VIRADIZUDADO_ENVIROMETER_POLLUTING =
    R"(<sprite="viradizudado_envirometer_polluting" index=0>)";

inline const std::string NEW_LINE = "<br>";
inline const std::string CONSUMER_RESIDENTIAL;
// Joined in this order, with the hex digits after the first piece and the text after the second.
inline const std::string COLOR_START_TAG = "<color=#";
inline const std::string COLOR_MID_TAG = ">";
inline const std::string COLOR_END_TAG = "</color>";

// Bare preset names, not tags; GetMaterialPresetTag is what puts a name into a tag.
inline const std::string LANA_GOLD_PRESET = "ZureDuziv Gold";
inline const std::string LANA_SILVER_PRESET = "ZureDuziv Silver";
inline const std::string LANA_GREEN_PRESET = "ZureDuziv Green";
inline const std::string LANA_STRONG_GOLD_PRESET = "ZureDuziv Strong Gold";
inline const std::string LANA_STRONG_BLUE_PRESET = "ZureDuziv Strong Blue";

// Only currencies have an entry; `at` throws for any other kind, as do the functions below.
const OrderedMap<RequirementType, std::string>& CostTypeSpritTags();
const OrderedMap<RewardType, std::string>& RewardTypeSpriteTags();

// "Claim" for a cost of 0.
std::string GetCostString(BigDouble cost, RequirementType costType);
std::string GetRewardString(BigDouble amount, RewardType rewardType);
// Takes the tag from the resource, which must not be null, so no table entry is needed.
std::string GetRewardString(BigDouble amount, const ZTResource* resource);
// The size applies to the sprite, not the number, and an empty one adds no size tag. Without the
// sprite, the separator and the size have no effect.
std::string GetResourceText(const ZTResource* resource, BigDouble amount, bool includeSpriteAsset = true,
                            bool separateSpriteAsset = false, std::optional<float> spriteAssetSize = {},
                            std::string_view format = {});

// The colour may come with or without its leading hash.
std::string GetColoredTextTag(std::string_view hexValue, std::string_view coloredContent);
std::string GetOutlineMaterialTag(std::string_view text);
std::string GetMaterialPresetTag(std::string_view textToColor, std::string_view presetName);
std::string GetSizeString(std::string_view text, float size);
// Centred.
std::string GetAlignString(std::string_view text);

} // namespace TMPTags

} // namespace zt
