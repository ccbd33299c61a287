/*
 * Looks up the enumeration named by selectedEnum in the type registry on each call and copies out
 * its entry names, so a change of selectedEnum shows at once.
 */
#include "game/core/DynamicEnumSelector.h"

#include "engine/assets/TypeRegistry.h"

namespace zt {

void DynamicEnumSelector::Describe(Fields& fields) { FIELDS(selectedEnum, selectedValue); }

std::vector<std::string> DynamicEnumSelector::GetEnumValues() const {
    std::vector<std::string> names;
    if (const EnumInfo* info = TypeRegistry::Get().FindEnum(selectedEnum)) {
        for (const auto& entry : info->Entries()) names.push_back(entry.name);
    }
    return names;
}

} // namespace zt
