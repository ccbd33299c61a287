#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"

namespace zt {

struct Artwork;

// A handle to an SVG picture under assets/art; none by default, and as cheap to copy as a pointer.
class Sprite {
public:
    static constexpr float PIXELS_PER_UNIT = 250;

    Sprite() = default;
    // "icons/cash" is assets/art/icons/cash.svg, and the empty text is none. A missing picture is a Content error.
    static Sprite FromText(std::string_view path);
    // None where the picture is missing.
    static Sprite Find(std::string_view path);
    // Makes a picture that has no file known under that path.
    static Sprite Define(std::string_view path, std::string_view svg);

    explicit operator bool() const { return _artwork != nullptr; }
    bool operator==(const Sprite&) const = default;

    // "icons/cash"
    const std::string& Path() const;
    // "cash"
    std::string Name() const;
    // In the SVG's own pixels.
    Vec2 Size() const;
    // The root's data-border="top right bottom left": the margins that slicing does not stretch.
    Edges Border() const;
    // The root's data-pivot="x y", as fractions of the size from the bottom left; the centre by default.
    Vec2 Pivot() const;
    // A convex polygon around what is visible: anticlockwise, in world units from the pivot.
    std::vector<Vec2> ConvexOutline(int maxCorners = 8) const;

    const Artwork* GetArtwork() const { return _artwork; }

private:
    explicit Sprite(const Artwork* artwork) : _artwork(artwork) {}

    const Artwork* _artwork = nullptr;
};

} // namespace zt
