/*
 * Walks a parsed tree by dotted member names and hands back pointers into it, so a change made
 * through them changes the tree. The other lookups go through Find and then check what kind of
 * value it reached.
 */
#include "game/saves/conversion/JsonPath.h"

#include <nlohmann/json.hpp>

#include "base/Strings.h"

namespace zt::JsonPath {

Json* Find(Json& tree, std::string_view path) {
    Json* place = &tree;
    for (std::string_view name : Split(path, ".")) {
        // On an array, a text or a number, find gives end(), so a path that runs through one
        // counts as absent.
        auto member = place->find(name);
        if (member == place->end()) return nullptr;
        place = &*member;
    }
    return place;
}

Json* FindObject(Json& tree, std::string_view path) {
    Json* found = Find(tree, path);
    return found && found->is_object() ? found : nullptr;
}

std::vector<Json*> ObjectsIn(Json& tree, std::string_view path) {
    std::vector<Json*> objects;
    if (Json* list = Find(tree, path); list && list->is_array()) {
        for (Json& element : *list) {
            if (element.is_object()) objects.push_back(&element);
        }
    }
    return objects;
}

std::string TextAt(Json& tree, std::string_view path) {
    Json* found = Find(tree, path);
    return found && found->is_string() ? found->get<std::string>() : "";
}

} // namespace zt::JsonPath
