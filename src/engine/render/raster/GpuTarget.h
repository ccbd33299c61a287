#pragma once

#include <vector>

#include "engine/render/raster/Damage.h"
#include "engine/render/raster/RenderTarget.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace zt {

// Draws into a window with the graphics card. Patches wait until the frame is shown or read, so that a frame that
// changes nothing is neither drawn nor shown, as the processor's frames are not.
class GpuTarget : public RenderTarget {
public:
    // None where there is no accelerated renderer that blends premultiplied colours.
    static std::unique_ptr<RenderTarget> TryCreate(SDL_Window* window);
    // Through SDL's software renderer into a picture in memory, so that tests need no graphics card.
    static std::unique_ptr<GpuTarget> InMemory(int width, int height);

    explicit GpuTarget(SDL_Renderer* renderer) : _renderer(renderer) {}
    GpuTarget(const GpuTarget&) = delete;
    ~GpuTarget() override;

    void BeginFrame() override;
    void Draw(const Patch& patch) override;
    void Present() override;
    void Repaint() override { _stale = true; }
    Bitmap ReadPixels() override;
    int PresentedFrames() const { return _presented; }

private:
    SDL_Texture* TextureOf(const Bitmap& bitmap);
    // Once a frame, whether it differs from the last.
    void Compare();
    // Once a frame, into the renderer's buffer.
    void Render();
    void DrawNow(const Patch& patch);

    SDL_Renderer* _renderer;
    SDL_Surface* _surface = nullptr;
    Rect _clip;
    std::vector<Patch> _patches;
    std::vector<Vec2> _corners;
    std::vector<size_t> _firstCorners;
    Damage _damage;
    bool _compared = false;
    bool _rendered = false;
    // The window does not show the last frame compared.
    bool _stale = true;
    int _presented = 0;
};

} // namespace zt
