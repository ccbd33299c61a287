#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace zt {

class OpaqueRuns;

// ARGB pixels with premultiplied alpha, so that filtering leaves no dark fringes. Rows run downwards, and a clear
// margin of one pixel all round gives turned pictures smooth edges.
class Bitmap {
public:
    Bitmap(int width, int height)
        : _width(width), _height(height), _pixels(size_t(width + 2) * (height + 2)), _serial(++lastSerial) {}
    // A copy may be changed, so it is another bitmap.
    Bitmap(const Bitmap& other) : Bitmap(other._width, other._height) { CopyFrom(other); }
    Bitmap& operator=(const Bitmap& other) {
        if (this != &other) *this = Bitmap(other);
        return *this;
    }
    Bitmap(Bitmap&&) = default;
    Bitmap& operator=(Bitmap&&) = default;

    int Width() const { return _width; }
    int Height() const { return _height; }
    int Stride() const { return _width + 2; }
    size_t Bytes() const { return _pixels.size() * sizeof(uint32_t); }
    // Tells bitmaps apart that come one after another to the same address.
    uint64_t Serial() const { return _serial; }
    // The margin is at -1, and at the width and the height.
    uint32_t* Row(int y) { return _pixels.data() + (y + 1) * Stride() + 1; }
    const uint32_t* Row(int y) const { return _pixels.data() + (y + 1) * Stride() + 1; }

    static uint32_t WhiteWithAlpha(uint32_t alpha) { return alpha * 0x01010101u; }

    // Where the picture starts, from the point that it is drawn at. Only glyphs have one.
    int left = 0;
    int top = 0;
    // The graphics card's copy, once there is one.
    mutable std::shared_ptr<void> texture;
    // Where it hides what lies below, once something has asked.
    mutable std::shared_ptr<const OpaqueRuns> opaqueRuns;

private:
    void CopyFrom(const Bitmap& other) {
        _pixels = other._pixels;
        left = other.left;
        top = other.top;
    }

    int _width;
    int _height;
    std::vector<uint32_t> _pixels;
    uint64_t _serial;

    static inline std::atomic<uint64_t> lastSerial;
};

} // namespace zt
