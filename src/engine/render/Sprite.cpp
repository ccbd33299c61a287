/*
 * Keeps a program-wide library of SVG artworks by path and hands out sprites, which are plain
 * pointers into it. Find looks in the library before it looks for a file, so a picture defined
 * earlier wins over a file of the same path. ConvexOutline rasterises the artwork on a small grid
 * and wraps a polygon around the visible pixels.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "base/Error.h"
#include "base/Math.h"
#include "engine/assets/Assets.h"
#include "engine/render/raster/Artwork.h"
// ASSETS

namespace zt {
namespace {

constexpr int OUTLINE_GRID = 48;

// Artworks stay for the life of the program, so handles never dangle.
std::map<std::string, Artwork, std::less<>>& Library() {
    // A std::map does not move its nodes, so adding pictures leaves the addresses that sprites
    // hold intact.
    static std::map<std::string, Artwork, std::less<>> library;
    return library;
}

// Twice the triangle's area; positive when its corners run anticlockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// The points are sorted from bottom to top, then from left to right.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::vector<Vec2> hull;
    for (int side = 0; side < 2; ++side) {
        // Corners before start belong to the side already built, so the second pass must not pop
        // them.
        size_t start = hull.size();
        for (Vec2 point : points) {
            while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
            hull.push_back(point);
        }
        // A side ends on the point where the other begins, so that point is dropped here to appear
        // only once.
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    return hull;
}

// Removes the corner whose triangle with its two neighbours is smallest, which takes the least
// area off the outline.
void DropFlattestCorner(std::vector<Vec2>& hull) {
    size_t count = hull.size(), flattest = 0;
    auto area = [&](size_t i) { return Turn(hull[(i + count - 1) % count], hull[i], hull[(i + 1) % count]); };
    for (size_t i = 1; i < count; ++i) {
        if (area(i) < area(flattest)) flattest = i;
    }
    hull.erase(hull.begin() + flattest);
}

} // namespace

Sprite Sprite::FromText(std::string_view path) {
    Sprite sprite = Find(path);
    if (!sprite && !path.empty()) throw Error(ErrorKind::Content, fmt::format("there is no picture art/{}.svg", path));
    return sprite;
}

Sprite Sprite::Find(std::string_view path) {
    if (auto found = Library().find(path); found != Library().end()) return Sprite(&found->second);
    if (path.empty() || path.find("..") != path.npos) return {};
    std::string file = fmt::format("art/{}.svg", path);
    if (!Assets::FindFile(file)) return {};
    return Sprite(&Library()
                       .try_emplace(std::string(path), std::string(path), [file] { return Assets::ReadFile(file); })
                       .first->second);
}

// try_emplace keeps an existing picture, so defining a path again returns the first one and
// ignores the new SVG.
Sprite Sprite::Define(std::string_view path, std::string_view svg) {
    return Sprite(&Library()
                       .try_emplace(std::string(path), std::string(path), [text = std::string(svg)] { return text; })
                       .first->second);
}

const std::string& Sprite::Path() const {
    static const std::string NONE;
    return _artwork ? _artwork->path : NONE;
}

// Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is the name.
std::string Sprite::Name() const { return Path().substr(Path().rfind('/') + 1); }
Vec2 Sprite::Size() const { return _artwork ? _artwork->size : Vec2{}; }
Edges Sprite::Border() const { return _artwork ? _artwork->border : Edges{}; }
Vec2 Sprite::Pivot() const { return _artwork ? _artwork->pivot : Vec2{0.5f, 0.5f}; }

std::vector<Vec2> Sprite::ConvexOutline(int maxCorners) const {
    if (!_artwork) return {};
    Bitmap bitmap = _artwork->Rasterize(OUTLINE_GRID, OUTLINE_GRID);
    std::vector<Vec2> points;
    for (int y = 0; y < OUTLINE_GRID; ++y) {
        for (int x = 0; x < OUTLINE_GRID; ++x) {
            // Bitmap rows run downwards, so the row is flipped to make y point up. The shift tests
            // the top bit of alpha: a pixel counts from 128 on.
            if (bitmap.Row(OUTLINE_GRID - 1 - y)[x] >> 31) points.push_back({x + 0.5f, y + 0.5f});
        }
    }
    // ConvexHull pops from its list on both passes, so it must not be given an empty one.
    std::vector<Vec2> hull = points.empty() ? points : ConvexHull(points);
    // A blank picture, or one whose visible points all lie on a line, gets the whole grid square.
    if (hull.size() < 3) hull = {{0, 0}, {OUTLINE_GRID, 0}, {OUTLINE_GRID, OUTLINE_GRID}, {0, OUTLINE_GRID}};
    while (std::ssize(hull) > std::max(maxCorners, 3)) DropFlattestCorner(hull);
    // For a picture 500 pixels wide with a centred pivot, x = 48 becomes (1 - 0.5) * 500 / 250 =
    // 1.
    for (Vec2& corner : hull) corner = (corner / OUTLINE_GRID - Pivot()) * Size() / PIXELS_PER_UNIT;
    return hull;
}

} // namespace zt
