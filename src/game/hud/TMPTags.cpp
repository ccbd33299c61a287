/*
 * Builds rich-text strings that show an amount beside the sprite of its currency. Two tables turn
 * an enum kind into a sprite tag for the cost and reward functions, while a ZTResource supplies
 * its own tag. The remaining helpers wrap a given text in one pair of tags. The tables are the
 * only state, built on first use and shared from then on.
 */
#include "game/hud/TMPTags.h"

#include "game/core/RewardType.h"
#include "game/economy/RequirementType.h"
#include "game/economy/config/ZTResource.h"
#include "game/progression/PrestigeRate.h"

namespace zt {

namespace TMPTags {

const OrderedMap<RequirementType, std::string>& CostTypeSpritTags() {
    using enum RequirementType;
    static const OrderedMap<RequirementType, std::string> tags{
        {Coin, MONEY},
        {Vials, RESEARCH},
        {Prestige, PRESTIGE_POINTS},
        {Nobels, NOBELS},
        {ManhattanBusinessRep, MANHATTAN_BUSINESS_REP},
        {ManhattanScienceRep, MANHATTAN_SCIENCE_REP},
        {ChristmasSantaPoints, CHRISTMAS_SANTA_POINTS},
        {ChristmasGrinchPoints, CHRISTMAS_GRINCH_POINTS},
        {ChristmasSantaGifts, CHRISTMAS_SANTA_GIFTS},
        {ChristmasGrinchCurrency, CHRISTMAS_GRINCH_CURRENCY},
    };
    return tags;
}

const OrderedMap<RewardType, std::string>& RewardTypeSpriteTags() {
    using enum RewardType;
    // Two prestige kinds share a sprite, so the tag alone does not tell them apart.
    static const OrderedMap<RewardType, std::string> tags{
        {Money, MONEY},
        {Vials, RESEARCH},
        {PrestigePoints, PRESTIGE_POINTS},
        {PrestigeMultiplier, PRESTIGE_POINTS},
        {Nobels, NOBELS},
        {ManhattanBusinessRep, MANHATTAN_BUSINESS_REP},
        {ManhattanScienceRep, MANHATTAN_SCIENCE_REP},
        {ChristmasSantaPoints, CHRISTMAS_SANTA_POINTS},
        {ChristmasGrinchPoints, CHRISTMAS_GRINCH_POINTS},
        {ChristmasSantaGifts, CHRISTMAS_SANTA_GIFTS},
        {ChristmasGrinchCurrency, CHRISTMAS_GRINCH_CURRENCY},
    };
    return tags;
}

std::string GetCostString(BigDouble cost, RequirementType costType) {
    // A zero cost returns before the lookup, so it also works for a kind without a tag.
    return cost == 0 ? "Claim" : CostTypeSpritTags().at(costType) + cost.ToString();
}

std::string GetRewardString(BigDouble amount, RewardType rewardType) {
    const std::string& tag = RewardTypeSpriteTags().at(rewardType);
    // This kind is a rate: the text has the prestige sprite, a plus sign and the rate, then a
    // slash, the money sprite and 100.
    if (rewardType == RewardType::PrestigeMultiplier)
        return Format("<size=23>{0}</size>+{1} /<size=23>{2}</size>100", tag, FormatPrestigeRate(amount), MONEY);
    return Format("<size=23>{0}</size>{1}", tag, amount);
}

std::string GetRewardString(BigDouble amount, const ZTResource* resource) {
    return Format("<size=23>{0}</size>{1}", resource->GetSpriteAssetString(), amount);
}

std::string GetResourceText(const ZTResource* resource, BigDouble amount, bool includeSpriteAsset,
                            bool separateSpriteAsset, std::optional<float> spriteAssetSize, std::string_view format) {
    // Only a flagged resource swaps the minus sign for a second sprite: -5 then gives 5 with the
    // negative sprite, while other resources keep -5 and their normal sprite.
    bool isNegative = resource->HasNegativeProperties && amount < 0;
    std::string number = isNegative ? BigDouble::Abs(amount).ToString() : amount.ToString(format);
    if (!includeSpriteAsset) return number;

    std::string tag = isNegative ? resource->GetNegativeSpriteAssetString() : resource->GetSpriteAssetString();
    // The size wraps the tag only, so the number keeps the size of the text around it.
    if (spriteAssetSize) tag = GetSizeString(tag, *spriteAssetSize);
    return tag + (separateSpriteAsset ? "\n" : "") + number;
}

std::string GetColoredTextTag(std::string_view hexValue, std::string_view coloredContent) {
    // COLOR_START_TAG already ends in a hash, so hashes are removed first: #FF0000 and FF0000 give
    // the same result.
    return COLOR_START_TAG + ReplaceAll(std::string(hexValue), "#", "") + COLOR_MID_TAG + std::string(coloredContent) +
           COLOR_END_TAG;
}

std::string GetOutlineMaterialTag(std::string_view text) {
    return GetMaterialPresetTag(text, "VadivUriroredo-zOd9 SDF 1");
}

std::string GetMaterialPresetTag(std::string_view textToColor, std::string_view presetName) {
    return Format(R"(<material="{0}">{1}</material>)", presetName, textToColor);
}

std::string GetSizeString(std::string_view text, float size) { return Format("<size={0}>{1}</size>", size, text); }

std::string GetAlignString(std::string_view text) { return Format("<align=center>{0}</align>", text); }

} // namespace TMPTags

} // namespace zt
