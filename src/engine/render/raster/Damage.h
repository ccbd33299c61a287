#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/raster/RenderTarget.h"

namespace zt {

// The first pixel whose centre is at or past that coordinate.
inline int FirstPixel(float coordinate, float min, float max) { return CeilToInt(Clamp(coordinate, min, max) - 0.5f); }

// Whole pixels, y down; the right and bottom edges are outside.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool IsEmpty() const { return left >= right || top >= bottom; }
    int64_t Area() const { return IsEmpty() ? 0 : int64_t{right - left} * (bottom - top); }
    PixelRect Union(const PixelRect& other) const;
    // Inline, as every patch is cut by every changed rectangle.
    PixelRect Intersection(const PixelRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    bool Touches(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

// The pixels that can differ between the last frame and this one, found from their patches. A pixel is left alone
// where the same patches, unchanged, cover it in the same order in both frames, or where one of those patches hides
// it in both, in front of every patch that changed there, so that drawing it again would give what it holds already.
class Damage {
public:
    // The pixels that any patch of a frame can touch.
    static PixelRect Footprint(const Patch& patch) {
        Vec2 min = patch.clip.Min(), max = patch.clip.Max();
        Vec2 low = max, high = min;
        for (Vec2 corner : patch.corners) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
        return {FirstPixel(low.x, min.x, max.x), FirstPixel(low.y, min.y, max.y), FirstPixel(high.x, min.x, max.x),
                FirstPixel(high.y, min.y, max.y)};
    }

    // The next frame changes everything, whatever its patches.
    void Invalidate() { _whole = true; }
    // Collects a frame's patches, back to front. `Add` needs the corners only while it runs, and returns the patch's
    // footprint.
    void Begin(PixelRect screen);
    PixelRect Add(const Patch& patch);
    // Compares the frame with the last one, which it then replaces, and returns what changed, as a few rectangles.
    const std::vector<PixelRect>& End();

private:
    // A patch as numbers, bit for bit, with where it lands.
    struct Print {
        uint64_t hash;
        uint32_t firstWord, wordCount;
        PixelRect footprint;
        // What it paints over whatever lies behind it, for an edge once known.
        PixelRect hides = {};
        // Its place among the frame's edges, if it is one.
        int edge = -1;
    };
    // A bitmap patch that repeats one column of its bitmap upright, as the edges of cards and buttons do, so that its
    // opaque rows hide what lies behind. They are worked out once it is kept, and once while it stays.
    struct Edge {
        const Bitmap* bitmap;
        Affine toSource;
        Rect source;
        bool known = false;

        bool Repeats() const;
        PixelRect OpaqueRows(const PixelRect& footprint) const;
    };
    struct Frame {
        std::vector<Print> prints;
        std::vector<uint32_t> words;
        std::vector<Edge> edges;

        bool Same(const Print& print, const Frame& other, const Print& otherPrint) const;
        void Clear() { prints.clear(), words.clear(), edges.clear(); }
    };

    // Pairs equal patches of the two frames, keeps the most pairs that stand in the same order in both, and notes
    // where every other patch of either frame lands.
    void MarkChanged();
    // What the kept patch `j` of this frame, which was `i` of the last, hides.
    PixelRect HidesOf(size_t j, size_t i);
    // Notes the part of a changed patch's footprint that no kept patch in front of it hides. `place` is the patch's
    // in its frame.
    void NoteShown(const PixelRect& footprint, int place, bool last);
    void Note(const PixelRect& rect);
    // Joins rectangles until at most `count` are left.
    void Fit(size_t count);

    // A kept patch that hides what lies behind it, with its places in both frames.
    struct Hider {
        PixelRect hides;
        int last, frame;
    };
    // The frontmost places in both frames of the hiders that reach into a cell of the screen.
    struct Cell {
        int last = -1, frame = -1;
    };
    // The cells that a rectangle reaches into on the screen.
    PixelRect CellsOf(const PixelRect& rect) const;

    Frame _last, _frame;
    PixelRect _screen;
    bool _whole = true;
    std::vector<PixelRect> _changed;
    // Scratch for the comparison.
    std::vector<std::pair<uint64_t, uint32_t>> _byHash;
    std::vector<bool> _used, _kept;
    std::vector<int> _matched;
    std::vector<int> _tails, _before;
    std::vector<Hider> _hiders;
    std::vector<Cell> _cells;
    int _cellColumns = 0;
    std::vector<PixelRect> _shown;
    std::vector<int64_t> _growths;
};

} // namespace zt
