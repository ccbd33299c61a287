/*
 * Turns a boost, a boost summary or a list of boosts into the text, icons and description that the
 * interface shows. For a single boost, AmountOf picks the sign and amount from the operation, the
 * matching BoostUISettings gives the unit, name and icons, and WithIcons puts the result together.
 * The list overload calls the single one for each boost and groups the texts by their settings.
 * The icon fallbacks that OnLoaded fills in are what these methods later read.
 */
#include "game/core/CalcUtils.h"
#include "game/core/ZTTag.h"
#include "game/core/config/UISettings.h"
#include "game/economy/BoostSummary.h"
#include "game/economy/ZTResourcesManager.h"
#include "game/economy/config/ZTResource.h"
#include "game/hud/TMPTags.h"

namespace zt {
namespace {

struct SignedAmount {
    std::string sign;
    std::string amount;
};

// Serves just Add and Substract, so the two adjustments below don't touch factors or reductions.
// An AutoVialCollector amount of 0.5 is formatted as 30.
std::string FlatAmountText(const Boost& boost, BoostValueType valueType) {
    float amount = boost.BaseFloatAmount;
    if (boost.BoostedResourceTarget == ZTResourceTypes::ViradizudadoEnvriometer) amount /= 2;
    if (boost.BoostAttribute == BoostAttribute::AutoVialCollector) amount *= 60;
    switch (valueType) {
    case BoostValueType::Number: return CalcUtils::FormatNumber(amount, 2);
    case BoostValueType::Percent: return CalcUtils::FormatPercent(amount);
    case BoostValueType::Seconds: return CalcUtils::FormatNumber(amount, 2) + "/s";
    case BoostValueType::Minutes: return CalcUtils::FormatNumber(amount, 2) + "/m";
    }
    return "NotSet";
}

SignedAmount AmountOf(const Boost& boost, BoostValueType valueType) {
    switch (boost.BoostOperation) {
    case Operation::Add: return {"+", FlatAmountText(boost, valueType)};
    case Operation::Substract: return {"-", FlatAmountText(boost, valueType)};
    // A factor is shown as its gain over 1: 1.25 passes 0.25 to FormatPercent.
    case Operation::Multiply: return {"+", CalcUtils::FormatPercent(boost.BaseFloatAmount - 1)};
    case Operation::Reduction: return {"-", CalcUtils::FormatPercent(boost.BaseFloatAmount)};
    }
    return {"NotSet", "NotSet"};
}

StatDisplayData WithIcons(const BoostUISettings& settings, bool positive, std::string text, std::string description) {
    return {std::move(text), positive ? settings.BigIcon : settings.NegativeBigIcon,
            positive ? settings.SmallIcon : settings.NegativeSmallIcon, std::move(description)};
}

} // namespace

// Content may give only the big icon.
void UISettings::OnLoaded() {
    for (BoostUISettings& boost : StatsSettings.BoostSettingsList) {
        if (!boost.SmallIcon) boost.SmallIcon = boost.BigIcon;
        if (!boost.NegativeBigIcon) boost.NegativeBigIcon = boost.BigIcon;
        // Must come after the line above, since it may copy the icon just filled in. With only a
        // big icon given, all four end up the same; with a negative big icon too, the small
        // negative one follows that.
        if (!boost.NegativeSmallIcon) boost.NegativeSmallIcon = boost.NegativeBigIcon;
    }
}

StatDisplayData UISettings::GetBoostDisplayData(const Boost& boost, bool colorText, bool includePrefixInAmount) const {
    std::string tags;
    for (const Ref<ZTTag>& tag : boost.TargetTags) tags += tag->GetSpriteAssetString();
    const BoostUISettings& settings = StatsSettings.GetBoostUISettings(boost);
    auto [sign, amount] = AmountOf(boost, settings.BoostValueType);
    std::string color = StatsSettings.GetStatOperationSettings(boost.BoostOperation).Color.ToHex();
    auto colored = [&](const std::string& text) { return TMPTags::GetColoredTextTag(color, text); };

    // Without the prefix a plain text loses its sign, so only the icon and the description still
    // tell a gain from a loss.
    std::string text = includePrefixInAmount ? tags + sign + amount : amount;
    // The operation decides, not the amount.
    bool positive = boost.BoostOperation == Operation::Add || boost.BoostOperation == Operation::Multiply;
    return WithIcons(settings, positive, colorText ? colored(text) : text,
                     colored(Format("{0}{1}{2} {3}", tags, sign, amount, settings.Name)));
}

StatDisplayData UISettings::GetBoostDisplayData(const BoostSummary& boostSummary) const {
    const BoostUISettings& settings = StatsSettings.GetBoostUISettings(boostSummary);
    // Applying the summary to 1 gives its overall factor. For the two discounts, a factor of 0.8
    // is shown as the 0.2 saved.
    BigDouble value = boostSummary.ApplyBoost(1);
    BoostAttribute attribute = boostSummary.BoostAttribute;
    bool isDiscount = attribute == BoostAttribute::LowerTurbineUpgradeCost ||
                      attribute == BoostAttribute::FactoryManualSpawnCostDiscount;
    std::string amount = isDiscount ? (1 - value).ToString("P") : value.ToString();
    // Without an attribute the summary is about a resource, whose own name is used.
    std::string name = attribute == BoostAttribute::None
                           ? ZTResourcesManager::Instance()->GetZTResourceByType(boostSummary.BoostResourceTarget)->Name
                           : settings.Name;
    return WithIcons(settings, value > 0, amount, Format("{0}{1} {2}", value > 0 ? "+" : "-", amount, name));
}

StatDisplayData UISettings::GetBoostsDisplayData(const std::vector<Boost>& boosts,
                                                 const RewardDescriptionSettings& descriptionSettings) const {
    // Each attribute and each resource has settings of its own, so they make the groups.
    OrderedMap<const BoostUISettings*, std::vector<std::string>> groups;
    for (const Boost& boost : boosts)
        groups[&StatsSettings.GetBoostUISettings(boost)].push_back(GetBoostDisplayData(boost, true, true).Text);

    StatDisplayData data;
    for (const auto& [settings, texts] : groups) {
        // The first group with a big icon gives the title and icons. The description is passed
        // back in because earlier groups without an icon may have added to it.
        if (!data.BigIcon) data = {settings->Name, settings->BigIcon, settings->SmallIcon, data.Description};
        if (descriptionSettings.IncludeRewardName) data.Description += settings->Name + ": ";
        data.Description += Join(texts, ", ") + "\n";
    }
    // Still empty if no group had an icon or the chosen name was blank. An empty list leaves
    // everything empty.
    if (data.Text.empty()) data.Text = data.Description;
    return data;
}

} // namespace zt
