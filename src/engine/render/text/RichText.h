#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Enum.h"
#include "engine/render/Sprite.h"

namespace zt {

ZT_ENUM(TextAlign, Left, Center, Right);

// The look that <material="name"> gives.
struct TextPreset {
    std::optional<Color> color;
    Color outlineColor;
};

// One character or inline picture, with what the tags around it ask for.
struct RichCharacter {
    char32_t code = 0;
    Sprite sprite;
    std::optional<Color> color;
    // In canvas units; 0 is the label's own size.
    float size = 0;
    float sizeFactor = 1;
    bool bold = false;
    std::optional<TextAlign> align;
    const TextPreset* preset = nullptr;
};

// UTF-8 text with the tags <b>, <br>, <color>, <size>, <align>, <material> and <sprite>, in any case. A tag that is
// unknown or malformed, or names a missing picture, shows as text.
namespace RichText {

// Canvas units per unit of a <size> tag.
inline constexpr float SIZE_FACTOR = 1.6f;

std::vector<RichCharacter> Parse(std::string_view text);
// Every character as it stands, for what the player typed.
std::vector<RichCharacter> Literal(std::string_view text);
// What a reader sees: no tags or pictures, and a line feed for each <br>.
std::string PlainText(std::string_view text);

} // namespace RichText
} // namespace zt
