/*
 * Keeps effect parameters as two short lists of name and value, one for numbers and one for
 * colours, searched from the front. FromText fills them through the same setters that other
 * callers use.
 */
#include "engine/render/Material.h"

#include <fmt/core.h>

#include "base/Error.h"
#include "base/Strings.h"

namespace zt {
namespace {

template <class T>
void Set(std::vector<std::pair<std::string, T>>& values, std::string_view name, T value) {
    // Replacing in place keeps each name unique within its list, so Get's first match is the only
    // one. In FromText, the later of two equal names therefore wins.
    for (auto& entry : values) {
        if (entry.first != name) continue;
        entry.second = value;
        return;
    }
    values.emplace_back(name, value);
}

template <class T>
T Get(const std::vector<std::pair<std::string, T>>& values, std::string_view name, T fallback) {
    for (const auto& entry : values) {
        if (entry.first == name) return entry.second;
    }
    return fallback;
}

} // namespace

Material Material::FromText(std::string_view text) {
    Material material;
    for (std::string_view setting : Split(text, " ,;")) {
        auto parts = Split(setting, "=");
        std::string_view value = parts.size() == 2 ? parts[1] : "";
        // A number is tried before a colour, so a value that reads as both is stored as a number,
        // where GetColor won't find it.
        if (auto number = ParseNumber<float>(value)) {
            material.SetFloat(parts[0], *number);
        } else if (auto color = Color::TryParse(value)) {
            material.SetColor(parts[0], *color);
        } else {
            throw Error(ErrorKind::Content, fmt::format("'{}' is not name=number or name=colour", setting));
        }
    }
    return material;
}

void Material::SetFloat(std::string_view name, float value) { Set(_floats, name, value); }
float Material::GetFloat(std::string_view name, float fallback) const { return Get(_floats, name, fallback); }
void Material::SetColor(std::string_view name, Color value) { Set(_colors, name, value); }
Color Material::GetColor(std::string_view name, Color fallback) const { return Get(_colors, name, fallback); }

} // namespace zt
