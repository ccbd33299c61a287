/*
 * Turns text into a JSON tree and back, and reports refused text as a Format error.
 */
#include "engine/assets/Json.h"

#include <nlohmann/json.hpp>

#include "base/Error.h"

namespace zt {
namespace {

// Copying, comparing and printing a tree all recurse.
constexpr int DEEPEST_NESTING = 64;

void CheckNesting(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the character after a backslash, so that \" does not end the string.
            i += c == '\\';
        } else if (c == '[' || c == '{') {
            // 64 levels pass; the 65th throws.
            if (++depth > DEEPEST_NESTING) throw Error(ErrorKind::Format, "The JSON text is nested too deeply");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

} // namespace

Json ParseJson(std::string_view text) {
    // Must come before parsing, so that no tree too deep for the recursive work is ever built.
    CheckNesting(text);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw Error(ErrorKind::Format, error.what());
    }
}

std::string WriteJson(const Json& tree) { return tree.dump(-1, ' ', false, Json::error_handler_t::replace); }

} // namespace zt
