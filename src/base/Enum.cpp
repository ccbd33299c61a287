/*
 * Turns the text of an enumeration's declaration into a table of names and values, searched from
 * the front, so the first of several names for one value wins.
 */
#include "base/Enum.h"

#include "base/Strings.h"

namespace zt {

EnumInfo::EnumInfo(std::string_view definition) {
    int next = 0;
    for (std::string_view item : Split(definition, ",")) {
        auto sides = Split(item, "=");
        // An explicit value restarts the count, and later names go on from it.
        if (sides.size() > 1) next = ParseNumber<int>(sides[1]).value();
        _entries.push_back({std::string(sides[0]), next++});
    }
}

std::string EnumInfo::NameOf(int value) const {
    for (const Entry& entry : _entries) {
        if (entry.value == value) return entry.name;
    }
    return std::to_string(value);
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const {
    for (const Entry& entry : _entries) {
        if (EqualsIgnoreCase(entry.name, name)) return entry.value;
    }
    return {};
}

} // namespace zt
