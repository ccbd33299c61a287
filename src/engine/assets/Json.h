#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace zt {

using Json = nlohmann::ordered_json;

// Invalid or too deeply nested text is a Format error.
Json ParseJson(std::string_view text);

} // namespace zt
