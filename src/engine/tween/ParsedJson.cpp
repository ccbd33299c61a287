/*
 * Spells a value as JSON text, and lends parsed JSON to a callback for its call only.
 */
#include "engine/tween/ParsedJson.h"

#include <nlohmann/json.hpp>

namespace zt {

std::string JsonTextOf(const Reader& reader) { return reader.IsText() ? reader.AsText() : reader.Value().dump(); }

void WithParsedJson(const std::string& text, const std::function<void(const Json&)>& use) { use(ParseJson(text)); }

} // namespace zt
