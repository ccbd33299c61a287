#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace zt {

using Json = nlohmann::ordered_json;

// Invalid or too deeply nested text is a Format error.
Json ParseJson(std::string_view text);
// Compact text. Bytes that are not UTF-8 are replaced, so that it always parses again.
std::string WriteJson(const Json& tree);

} // namespace zt
