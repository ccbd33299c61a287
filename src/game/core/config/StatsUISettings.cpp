/*
 * Finds the settings that say how a boost or a stat operation is shown. The GetBoostUISettings
 * overloads reduce their argument to an attribute and a target resource, and SettingsOf decides
 * which of the two is the key. RequireEntry then does the search and throws for a missing or
 * doubled key.
 */
#include "game/core/config/StatsUISettings.h"

#include "game/core/config/SettingsLookup.h"
#include "game/economy/BoostSummary.h"

namespace zt {
namespace {

const BoostUISettings& SettingsOf(const std::vector<BoostUISettings>& list, BoostAttribute attribute,
                                  ZTResourceTypes target) {
    // An attribute boost is found by its attribute and the resource is ignored; any other boost is
    // found by its target resource and the attribute is ignored.
    if (BoostTypeOf(attribute, target) == BoostType::Attribute)
        return RequireEntry(list, &BoostUISettings::BoostType, attribute);
    return RequireEntry(list, &BoostUISettings::TargetResourceType, target);
}

} // namespace

void BoostUISettings::Describe(Fields& fields) {
    FIELDS(Name, TargetResourceType, BoostType, BoostValueType, BigIcon, SmallIcon, NegativeBigIcon, NegativeSmallIcon,
           TextSpriteAsset, OneTimeBoostDescriptionShort, OneTimeBoostDescriptionLong);
}

void StatOperationUISettings::Describe(Fields& fields) { FIELDS(Operation, Color); }

void StatsUISettings::Describe(Fields& fields) { FIELDS(BoostSettingsList, OperationSettingsList); }

const BoostUISettings& StatsUISettings::GetBoostUISettings(BoostAttribute attribute) const {
    // No resource is given, so NA fills its place. The attribute is the key only if BoostTypeOf
    // classes this pair as Attribute; otherwise the search is for NA.
    return SettingsOf(BoostSettingsList, attribute, ZTResourceTypes::NA);
}

const BoostUISettings& StatsUISettings::GetBoostUISettings(const Boost& boost) const {
    return SettingsOf(BoostSettingsList, boost.BoostAttribute, boost.BoostedResourceTarget);
}

const BoostUISettings& StatsUISettings::GetBoostUISettings(const BoostSummary& summary) const {
    return SettingsOf(BoostSettingsList, summary.BoostAttribute, summary.BoostResourceTarget);
}

const StatOperationUISettings& StatsUISettings::GetStatOperationSettings(Operation operation) const {
    return RequireEntry(OperationSettingsList, &StatOperationUISettings::Operation, operation);
}

} // namespace zt
