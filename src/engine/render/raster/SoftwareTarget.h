#pragma once

#include <optional>

#include "engine/render/raster/Coverage.h"
#include "engine/render/raster/RenderTarget.h"
#include "engine/render/raster/Rows.h"

struct SDL_Window;

namespace zt {

// Draws with the processor: headless, and in a window where there is no graphics card. Patches wait until the frame
// is shown or read, so that what an opaque patch covers is never drawn at all.
class SoftwareTarget : public RenderTarget {
public:
    SoftwareTarget(int width, int height) : _width(width), _height(height) {}
    explicit SoftwareTarget(SDL_Window* window) : _window(window) {}

    void BeginFrame() override;
    void Draw(const Patch& patch) override;
    void Present() override;
    Bitmap ReadPixels() override;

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
        size_t firstSpan = 0, endSpan = 0;
    };
    // Where one row of a patch reads its bitmap.
    struct RowSource {
        Walk u, v;
        Kind kind;
        const uint32_t* row;
    };

    void Flush();
    // Keeps the parts from `from` on that nothing covers.
    void Split(const std::optional<RowSource>& source, int y, int first, int from, int count, Color tint);
    void CoverOpaque(const Patch& patch, const std::optional<RowSource>& source, int y, int first, int count);
    void DrawSpan(const Patch& patch, const Span& span);

    SDL_Window* _window = nullptr;
    int _width = 0;
    int _height = 0;
    std::vector<uint32_t> _pixels;
    std::vector<uint32_t> _samples;
    std::vector<Waiting> _waiting;
    std::vector<Vec2> _corners;
    std::vector<Span> _spans;
    Coverage _coverage;
};

} // namespace zt
