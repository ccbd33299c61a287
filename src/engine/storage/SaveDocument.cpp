/*
 * Wraps the JSON object of a save file, handing out each root entry as a StoredValue and putting
 * entries back, while the rest of the tree stays untouched. The constructor guarantees that the
 * root is an object, which the other methods rely on.
 */
#include "engine/storage/SaveDocument.h"

#include <nlohmann/json.hpp>

#include "base/Error.h"

namespace zt {

SaveDocument::SaveDocument(std::string name, std::string_view text) : _name(std::move(name)) {
    try {
        _root = std::make_unique<Json>(ParseJson(text));
    } catch (const Error& error) {
        throw Error(ErrorKind::Format, _name + " is damaged", error);
    }
    if (!_root->is_object()) throw Error(ErrorKind::Format, _name + " is not a save file");
}

// Destroying the unique_ptr needs Json as a complete type, which the include above provides. A
// moved-from document has no root left and may only be destroyed.
SaveDocument::SaveDocument(SaveDocument&&) noexcept = default;
SaveDocument::~SaveDocument() = default;

bool SaveDocument::Has(std::string_view key) const { return _root->contains(key); }

StoredValue SaveDocument::Get(std::string_view key) const {
    std::string source = fmt::format("{}, key \"{}\"", _name, key);
    auto entry = _root->find(key);
    if (entry == _root->end()) throw Error(ErrorKind::KeyNotFound, source + " was not found");
    auto type = entry->find("__type"), value = entry->find("value");
    // Looking up a member in something that is no object finds nothing, so a bare 5 fails here
    // too. A null value passes.
    if (type == entry->end() || !type->is_string() || value == entry->end()) {
        throw Error(ErrorKind::Format, source + " lacks its type or its value");
    }
    return {type->get<std::string>(), *value, source};
}

void SaveDocument::Set(std::string_view key, const StoredValue& value) {
    Json entry = {{"__type", value.Type()}};
    entry["value"] = value.Value();
    (*_root)[std::string(key)] = std::move(entry);
}

std::string SaveDocument::ToText() const { return WriteJson(*_root); }

} // namespace zt
