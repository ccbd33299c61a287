#pragma once

#include "engine/render/raster/RenderTarget.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace zt {

// Draws into a window with the graphics card.
class GpuTarget : public RenderTarget {
public:
    // None where there is no accelerated renderer that blends premultiplied colours.
    static std::unique_ptr<RenderTarget> TryCreate(SDL_Window* window);

    explicit GpuTarget(SDL_Renderer* renderer) : _renderer(renderer) {}
    GpuTarget(const GpuTarget&) = delete;
    ~GpuTarget() override;

    void BeginFrame() override;
    void Draw(const Patch& patch) override;
    void Present() override;
    Bitmap ReadPixels() override;

private:
    SDL_Texture* TextureOf(const Bitmap& bitmap);

    SDL_Renderer* _renderer;
    Rect _clip;
};

} // namespace zt
