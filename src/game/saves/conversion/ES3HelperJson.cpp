/*
 * Edits save text as a JSON tree, typing objects and replacing one root entry at a time.
 */
#include "game/saves/conversion/ES3HelperJson.h"

#include <nlohmann/json.hpp>

namespace zt::ES3Helper {

void AddTypeFirst(Json& object, const std::string& typeFqn) {
    // Without this, the update below would put the old type name back over the new one.
    object.erase("__type");
    Json typed = {{"__type", typeFqn}};
    typed.update(object);
    object = std::move(typed);
}

void AddTypePropertyIfMissing(Json& object, const std::string& typeFqn) {
    if (object.is_object() && !object.contains("__type")) AddTypeFirst(object, typeFqn);
}

std::string SetRootMember(const std::string& raw, const std::string& key, const std::optional<std::string>& type,
                          const std::function<void(const Writer&)>& writeValue) {
    Json root = Trim(raw).empty() ? Json::object() : ParseJson(raw);
    if (!root.is_object()) throw Error(ErrorKind::Format, "A save is a JSON object");
    // The whole entry is replaced, so nothing of its earlier value survives. With no type given,
    // "__type" is written as null.
    Json& entry = root[key] = {{"__type", type ? Json(*type) : Json()}};
    writeValue(Writer(entry["value"]));
    return WriteJson(root);
}

} // namespace zt::ES3Helper
