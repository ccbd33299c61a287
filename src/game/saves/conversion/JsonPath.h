#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Json.h"

// Finding things in a tree whose shape is not to be trusted. A path is member names joined by dots.
namespace zt::JsonPath {

// Null if the path is absent.
Json* Find(Json& tree, std::string_view path);
// Null also if it leads to anything but an object.
Json* FindObject(Json& tree, std::string_view path);
// The objects in the array at the path.
std::vector<Json*> ObjectsIn(Json& tree, std::string_view path);
// Empty unless the path leads to a text.
std::string TextAt(Json& tree, std::string_view path);

} // namespace zt::JsonPath
