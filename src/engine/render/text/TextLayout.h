#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/RichText.h"

namespace zt {

class Font;

ZT_ENUM(VerticalAlign, Top, Middle, Bottom);

// Whatever decides where glyphs go. The colour is given when drawing, so fading a text needs no new layout.
struct TextStyle {
    float size = 36;
    // Above 0, text that overflows its box shrinks, down to this size.
    float minSize = 0;
    bool bold = false;
    bool wrap = true;
    bool richText = true;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1;
    // Each is drawn unless it is clear; their widths follow the size.
    Color outlineColor = Color::Clear;
    Color shadowColor = Color::Clear;

    bool operator==(const TextStyle&) const = default;
};

// A character or inline picture in its place: on the baseline, from the box's top left, y up.
struct PlacedGlyph {
    const Font* font = nullptr;
    int index = 0;
    Sprite sprite;
    Vec2 position;
    float size = 0;
    float advance = 0;
    std::optional<Color> color;
    Color outlineColor = Color::Clear;

    // Where an inline picture goes.
    Rect SpriteRect() const;
};

// Text set in a box. Keep it until the text, the style or the box changes.
class TextLayout {
public:
    static constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

    TextLayout() = default;
    // Along an unbounded side the box is as large as the text.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box = {UNBOUNDED, UNBOUNDED});

    // The room that the text needs at its full size, wrapped to that width.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width = UNBOUNDED);

    Vec2 Size() const { return _bounds.Size(); }
    // Around the lines, from the box's top left, y up.
    const Rect& Bounds() const { return _bounds; }
    int LineCount() const { return _lineCount; }
    // After shrinking.
    float FontSize() const { return _fontSize; }
    // Whether it is larger than its box even so.
    bool Overflows() const { return _overflows; }
    // Where a caret after the last character stands: the middle of its line, from the box's top left.
    Vec2 EndPosition() const { return _endPosition; }
    const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }
    Color ShadowColor() const { return _shadowColor; }

private:
    std::vector<PlacedGlyph> _glyphs;
    Rect _bounds;
    Vec2 _endPosition;
    Color _shadowColor = Color::Clear;
    float _fontSize = 0;
    int _lineCount = 0;
    bool _overflows = false;
};

} // namespace zt
