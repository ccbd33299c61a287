/*
 * Reads colours from names or hex digits and writes them as hex. A name is just another spelling
 * of a hex text, which goes through the same parser.
 */
#include "base/Color.h"

#include <charconv>

#include <fmt/core.h>

#include "base/Math.h"
#include "base/Strings.h"

namespace zt {
namespace {

// The hues are softened to sit well in the game's palette.
constexpr std::pair<std::string_view, std::string_view> NAMED_COLORS[] = {
    {"white", "#ffffff"},  {"black", "#000000"},  {"clear", "#00000000"}, {"grey", "#808080"},
    {"gray", "#808080"},   {"red", "#e0453a"},    {"green", "#3a9d4a"},   {"blue", "#2f7fd6"},
    {"yellow", "#f5b81f"}, {"orange", "#f28a2e"}, {"purple", "#8e5bd1"},  {"lightblue", "#5fb8e8"},
};

} // namespace

std::optional<Color> Color::TryParse(std::string_view text) {
    for (auto [name, hex] : NAMED_COLORS) {
        if (EqualsIgnoreCase(name, text)) return TryParse(hex);
    }
    if (!text.starts_with('#')) return {};
    text.remove_prefix(1);
    unsigned value = 0;
    auto [end, error] = std::from_chars(text.begin(), text.end(), value, 16);
    // Digits must fill the whole text, so a stray character after valid ones fails it.
    if (error != std::errc() || end != text.end()) return {};
    switch (text.size()) {
    // A single digit stands for itself doubled, which is a factor of 17: "#f80" gives 255, 136 and
    // 0.
    case 3: return FromBytes((value >> 8) * 17, (value >> 4 & 15) * 17, (value & 15) * 17);
    case 6: return FromBytes(value >> 16, value >> 8 & 255, value & 255);
    case 8: return FromBytes(value >> 24, value >> 16 & 255, value >> 8 & 255, value & 255);
    default: return {};
    }
}

std::string Color::ToHex() const {
    // Clamping keeps a channel above 1 from needing a third digit.
    auto byte = [](float channel) { return ToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

} // namespace zt
