/*
 * Keeps an object's fields in the order they were described, and finds them by exact name.
 */
#include "engine/assets/Fields.h"

#include "base/Strings.h"

namespace zt {

Fields::Fields() { _fields.reserve(16); }
Fields::~Fields() = default;

void Fields::Append(const Field& field) { _fields.push_back(field); }

const Field* Fields::Find(std::string_view name) const {
    for (const Field& field : _fields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

// Cuts off the first name: "_icon, _title" gives "_icon" and leaves " _title". The last name
// leaves the list empty.
std::string_view Fields::TakeName(std::string_view& names) {
    size_t end = std::min(names.find(','), names.size());
    std::string_view name = Trim(names.substr(0, end));
    names.remove_prefix(std::min(end + 1, names.size()));
    return name;
}

} // namespace zt
