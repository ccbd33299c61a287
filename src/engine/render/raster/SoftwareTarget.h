#pragma once

#include <optional>

#include "engine/render/raster/Coverage.h"
#include "engine/render/raster/Damage.h"
#include "engine/render/raster/RenderTarget.h"
#include "engine/render/raster/Rows.h"

struct SDL_Window;

namespace zt {

// Draws with the processor: headless, and in a window where there is no graphics card. Patches wait until the frame
// is shown or read, so that what an opaque patch covers is never drawn at all. Only the pixels that the frame changes
// are drawn again, and only those are shown: at rest, little or nothing.
class SoftwareTarget : public RenderTarget {
public:
    SoftwareTarget(int width, int height) : _width(width), _height(height) {}
    explicit SoftwareTarget(SDL_Window* window) : _window(window) {}

    void BeginFrame() override;
    void Draw(const Patch& patch) override;
    void Present() override;
    Bitmap ReadPixels() override;
    void Repaint() override { _repaint = true; }

    // The last frame that was shown or read, drawn whole from nothing, as it would be without keeping the last one.
    Bitmap RedrawWhole();

private:
    enum class Kind : uint8_t { Plain, Repeated, Copied, Sampled };
    // Part of a row of a patch, with where it starts in the bitmap.
    struct Span {
        int y, x, count;
        Kind kind;
        Color tint;
        int64_t u, v;
        const uint32_t* pixels;
    };
    struct Waiting {
        Patch patch;
        size_t firstCorner;
        PixelRect footprint;
        size_t firstSpan = 0, endSpan = 0;
    };
    // Where one row of a patch reads its bitmap.
    struct RowSource {
        Walk u, v;
        Kind kind;
        const uint32_t* row = nullptr;
    };

    void Flush();
    // Draws the patches on the pixels that `_changed` holds, over black.
    void Rasterize(std::vector<Waiting>& patches, const std::vector<Vec2>& corners, uint32_t* pixels);
    // A part of a row, from `x`, that nothing covers.
    void AddSpan(const std::optional<RowSource>& source, int y, int first, int x, int count, Color tint);
    // Covers what the row hides from `low` to `high`.
    void CoverOpaque(const Patch& patch, const std::optional<RowSource>& source, int y, int first, int low, int high);
    // Whether the second patch, drawn just after the first, reads the same pixels of the same bitmap for each span.
    bool ReadAlike(const Waiting& first, const Waiting& second) const;
    // `sampled` when the samples of the span are still there from the last call.
    void DrawSpan(uint32_t* pixels, const Patch& patch, const Span& span, bool sampled);
    void ChangeOnly(const std::vector<PixelRect>& rects);
    // Where the frame is kept: in the window's own pixels where they are laid out as ours, so that showing it copies
    // nothing.
    uint32_t* FrameStore();
    Bitmap ViewportOf(const uint32_t* pixels) const;

    SDL_Window* _window = nullptr;
    int _width = 0;
    int _height = 0;
    std::vector<uint32_t> _pixels;
    uint32_t* _frame = nullptr;
    std::vector<uint32_t> _samples;
    // This frame's patches until it is flushed, and then the last frame's.
    std::vector<Waiting> _waiting, _shown;
    std::vector<Vec2> _corners, _shownCorners;
    bool _flushed = true;
    std::vector<Span> _spans;
    Coverage _coverage;
    Damage _damage;
    // The pixels to draw: the same rectangles, as bands of rows.
    std::vector<PixelRect> _changedRects;
    Bands _changed;
    // What the window has yet to be shown.
    std::vector<PixelRect> _unshown;
    bool _repaint = true;
    const void* _shownSurface = nullptr;
    PixelRect _shownWindow;
};

} // namespace zt
