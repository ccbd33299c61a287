/*
 * Translates between resource types and the requirement, reward and consumer reward enumerations,
 * and builds the text tags for a resource's sprites. Four core currencies are matched through a
 * table, while the special locations' currencies are cast, as they share their numbers. Each
 * conversion accepts its own set of special currencies, so a value that converts one way may throw
 * on the way back.
 */
#include "game/economy/config/ZTResource.h"

#include "game/core/RewardType.h"

namespace zt {
namespace {

struct CoreCurrency {
    ZTResourceTypes resource;
    RequirementType requirement;
    RewardType reward;
};

// UnclaimedPrestige has no row, so converting it to a requirement or a reward throws.
constexpr CoreCurrency CORE_CURRENCIES[] = {
    {ZTResourceTypes::Cash, RequirementType::Coin, RewardType::Money},
    {ZTResourceTypes::Research, RequirementType::Vials, RewardType::Vials},
    {ZTResourceTypes::ClaimedPrestige, RequirementType::Prestige, RewardType::PrestigePoints},
    {ZTResourceTypes::Nobels, RequirementType::Nobels, RewardType::Nobels},
};

// The special locations' currencies have the same number in every enumeration that lists them.
template <class E>
bool IsReputation(E value) {
    // The cast keeps the number, which lets one comparison serve every enumeration.
    auto resource = static_cast<ZTResourceTypes>(value);
    return resource == ZTResourceTypes::ManhattanBusinessRep || resource == ZTResourceTypes::ManhattanScienceRep;
}

// Accepts the two reputations and the range from ChristmasSantaPoints (2001) to the given last
// currency. By default that is ChristmasGrinchCurrency (2004), so ChristmasSantaGiftsAccumulated
// (2005) falls outside. The range relies on these numbers staying consecutive.
template <class E>
bool IsSpecialCurrency(E value, ZTResourceTypes lastChristmasCurrency = ZTResourceTypes::ChristmasGrinchCurrency) {
    auto resource = static_cast<ZTResourceTypes>(value);
    return IsReputation(value) ||
           (resource >= ZTResourceTypes::ChristmasSantaPoints && resource <= lastChristmasCurrency);
}

// Being marked noreturn, it can end a function that returns a value without a return statement
// after it.
[[noreturn]] void FailConversion(ZTResourceTypes resource) {
    throw Error(ErrorKind::InvalidOperation, Format("ZTResource Type: {0} doesn't have a valid conversion ", resource));
}

// Without a sprite the result is an empty string, so callers can join it to other text
// unconditionally.
std::string SpriteTag(Sprite sprite) { return sprite ? Format("<sprite=\"{0}\" index=0>", sprite.Name()) : ""; }

} // namespace

void ZTResource::Describe(Fields& fields) {
    FIELDS(Name, ResourceType, CurrencyType, Icon, IsCumulativeOnlyCurrency, IsWholeNumberCurrency,
           HasNegativeProperties, AccumulativeCurrency, TextSpriteAsset, NegativeTextSpriteAsset);
}

std::string ZTResource::GetSpriteAssetString() const { return SpriteTag(TextSpriteAsset); }

std::string ZTResource::GetNegativeSpriteAssetString() const { return SpriteTag(NegativeTextSpriteAsset); }

ZTResourceTypes ZTResource::ReqruiementsToResourceType(RequirementType requirement) {
    for (const CoreCurrency& currency : CORE_CURRENCIES) {
        if (currency.requirement == requirement) return currency.resource;
    }
    if (IsSpecialCurrency(requirement)) return static_cast<ZTResourceTypes>(requirement);
    throw Error(ErrorKind::InvalidOperation, Format("no support for converting {0} to ZTResourceTypes", requirement));
}

RequirementType ZTResource::ResourceTypeToRequirements(ZTResourceTypes resource) {
    for (const CoreCurrency& currency : CORE_CURRENCIES) {
        if (currency.resource == resource) return currency.requirement;
    }
    // Narrower than the opposite direction: requirement 2001 becomes ChristmasSantaPoints, but
    // ChristmasSantaPoints throws here.
    if (IsReputation(resource)) return static_cast<RequirementType>(resource);
    FailConversion(resource);
}

RewardType ZTResource::ResourceTypeToReward(ZTResourceTypes resource) {
    for (const CoreCurrency& currency : CORE_CURRENCIES) {
        if (currency.resource == resource) return currency.reward;
    }
    // ViradizudadoEnvriometer is accepted only in this direction; RewardToResourceType throws for
    // its number.
    if (IsSpecialCurrency(resource) || resource == ZTResourceTypes::ViradizudadoEnvriometer)
        return static_cast<RewardType>(resource);
    FailConversion(resource);
}

ZTResourceTypes ZTResource::RewardToResourceType(RewardType reward) {
    for (const CoreCurrency& currency : CORE_CURRENCIES) {
        if (currency.reward == reward) return currency.resource;
    }
    if (IsSpecialCurrency(reward)) return static_cast<ZTResourceTypes>(reward);
    throw Error(ErrorKind::InvalidOperation, Format("RewardType Type: {0} doesn't have a valid conversion ", reward));
}

ZTResourceTypes ZTResource::ConsumerRewardToResourceType(ConsumerRewardType reward) {
    // The lower limit admits only 2001 and 2002 of the Christmas range, besides the reputations.
    // No core currency is looked up, so those throw.
    if (IsSpecialCurrency(reward, ZTResourceTypes::ChristmasGrinchPoints)) return static_cast<ZTResourceTypes>(reward);
    throw Error(ErrorKind::InvalidOperation, Format("ConsumerRewardType: {0} is not supported", reward));
}

} // namespace zt
