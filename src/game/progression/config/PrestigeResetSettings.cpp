/*
 * Names the fields of the prestige settings and finds the icon entry for a resettable type by
 * searching the list.
 */
#include "game/progression/config/PrestigeResetSettings.h"

namespace zt {

void PrestigeResetSettings::Describe(Fields& fields) {
    FIELDS(ItemsToReset, PrestigeType, BaseReversePrestigeCost, BaseReversePrestigeExponentFactor);
}

void ResettableTypeUISettings::Describe(Fields& fields) { FIELDS(ResettableType, BigIcon); }

void PrestigeUISettings::Describe(Fields& fields) { FIELDS(ResettableUISettings); }

const ResettableTypeUISettings& PrestigeUISettings::GetInventoryTypeUISettings(ResettableType type) const {
    const auto* entry = FindIf(ResettableUISettings, [type](const auto& item) { return item.ResettableType == type; });
    // The result is a reference, so a type without an entry cannot be answered with null and has
    // to throw.
    if (!entry) throw Error(ErrorKind::KeyNotFound, Format("There is no icon for resetting {0}", EnumName(type)));
    return *entry;
}

} // namespace zt
