#pragma once

#include "engine/render/raster/RenderTarget.h"

struct SDL_Window;

namespace zt {

// Draws with the processor: headless, and in a window where there is no graphics card.
class SoftwareTarget : public RenderTarget {
public:
    SoftwareTarget(int width, int height) : _width(width), _height(height) {}
    explicit SoftwareTarget(SDL_Window* window) : _window(window) {}

    void BeginFrame() override;
    void Draw(const Patch& patch) override;
    void Present() override;
    Bitmap ReadPixels() override;

private:
    void DrawRow(const Patch& patch, int x, int y, int count, Color tint);

    SDL_Window* _window = nullptr;
    int _width = 0;
    int _height = 0;
    std::vector<uint32_t> _pixels;
    std::vector<uint32_t> _samples;
};

} // namespace zt
