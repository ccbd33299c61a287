/*
 * Draws a frame's patches through an SDL renderer, and presents only when something changed.
 * Between BeginFrame and Present or ReadPixels, Draw just queues patches and hands them to the
 * damage tracking; nothing reaches SDL until Render. The changed rectangles serve only to tell
 * whether anything changed, as Render draws the whole frame again. Compare and Render each do
 * their work once a frame, so ReadPixels and Present can share it.
 */
#include "engine/render/raster/GpuTarget.h"

#include <algorithm>

#include <SDL.h>

namespace zt {
namespace {

// The source colour is added as it is and the target scaled by 1 - alpha: 50 at alpha 0.5 over 100
// gives 50 + 50 = 100.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect ToSdl(const Rect& rect) { return {ToInt(rect.x), ToInt(rect.y), ToInt(rect.width), ToInt(rect.height)}; }

SDL_Color ToSdl(Color color) {
    auto byte = [](float channel) { return Saturate<Uint8>(channel * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// A stretched pixel is read at its centre, or filtering would pull its neighbours in.
float KeepInside(float coordinate, float step, float first, float count) {
    // With 4 source pixels from 10 on, an enlarged patch reads between 10.5 and 13.5.
    return step < 0.99f ? Clamp(coordinate, first + 0.5f, first + count - 0.5f) : coordinate;
}

} // namespace

std::unique_ptr<RenderTarget> GpuTarget::TryCreate(SDL_Window* window) {
    // SDL reads this hint while creating a renderer, so it has to be set before.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) return nullptr;
    auto target = std::make_unique<GpuTarget>(renderer);
    // Not every SDL backend takes a custom blend mode. On failure `target` destroys the renderer
    // as it goes.
    if (SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) != 0) return nullptr;
    return target;
}

std::unique_ptr<GpuTarget> GpuTarget::InMemory(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    auto target = std::make_unique<GpuTarget>(renderer);
    target->_surface = surface;
    return target;
}

GpuTarget::~GpuTarget() {
    // Textures belong to their renderer, so the cache lets go of its own first. The surface goes
    // last, as a software renderer draws into it.
    Cache().Clear();
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

void GpuTarget::BeginFrame() {
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    StartFrame({static_cast<float>(width), static_cast<float>(height)});
    _damage.Begin({0, 0, std::max(width, 1), std::max(height, 1)});
    _patches.clear();
    _corners.clear();
    _firstCorners.clear();
    _compared = _rendered = false;
}

SDL_Texture* GpuTarget::TextureOf(const Bitmap& bitmap) {
    if (!bitmap.texture) {
        SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                 bitmap.Width() + 2, bitmap.Height() + 2);
        if (!texture) return nullptr;
        // The upload starts one pixel above and left of the bitmap, so its storage needs a border
        // of one pixel on each side, which filtering at the edges then reads.
        SDL_UpdateTexture(texture, nullptr, bitmap.Row(-1) - 1, bitmap.Stride() * sizeof(uint32_t));
        SDL_SetTextureBlendMode(texture, PremultipliedBlend());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        bitmap.texture = std::shared_ptr<SDL_Texture>(texture, SDL_DestroyTexture);
    }
    return static_cast<SDL_Texture*>(bitmap.texture.get());
}

void GpuTarget::Draw(const Patch& patch) {
    _damage.Add(patch);
    _patches.push_back(patch);
    // An index, not a pointer, as `_corners` may move while it grows; Render points the patches at
    // their copied corners. The bitmaps are not copied here and have to live until then.
    _firstCorners.push_back(_corners.size());
    _corners.insert(_corners.end(), patch.corners.begin(), patch.corners.end());
}

void GpuTarget::Compare() {
    // Damage::End makes this frame the last one and empties the current, so a second call would
    // compare against nothing drawn and report a change.
    if (std::exchange(_compared, true)) return;
    if (!_damage.End().empty()) _stale = true;
}

void GpuTarget::Render() {
    if (std::exchange(_rendered, true)) return;
    // Forgotten along with SDL's own clip, or a patch with the same clip as the last one drawn
    // would not set it again.
    _clip = {};
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    for (size_t i = 0; i < _patches.size(); ++i) {
        _patches[i].corners = {_corners.data() + _firstCorners[i], _patches[i].corners.size()};
        DrawNow(_patches[i]);
    }
}

void GpuTarget::DrawNow(const Patch& patch) {
    SDL_Texture* texture = patch.bitmap ? TextureOf(*patch.bitmap) : nullptr;
    if (patch.bitmap && !texture) return;
    if (_clip != patch.clip) {
        _clip = patch.clip;
        SDL_Rect clip = ToSdl(_clip);
        SDL_RenderSetClipRect(_renderer, &clip);
    }

    const Affine& map = patch.toSource;
    // How far the source position moves for a pixel of the screen; 0.5 means the bitmap is drawn
    // at twice its size.
    Vec2 step{Vec2{map.a, map.c}.Magnitude(), Vec2{map.b, map.d}.Magnitude()};
    SDL_Vertex vertices[16];
    int indices[48];
    int vertexCount = 0, indexCount = 0;
    for (Vec2 corner : patch.corners) {
        SDL_FPoint uv{};
        if (texture) {
            // The 1 skips the border and the 2 counts both sides of it: in a bitmap 30 wide, x =
            // 15 becomes 16 / 32 = 0.5.
            Vec2 at = map.Apply(corner);
            uv = {(KeepInside(at.x, step.x, patch.source.x, patch.source.width) + 1) / (patch.bitmap->Width() + 2),
                  (KeepInside(at.y, step.y, patch.source.y, patch.source.height) + 1) / (patch.bitmap->Height() + 2)};
        }
        if (vertexCount >= 2) {
            // A fan around the first corner, which needs a convex outline: four corners give 0, 1,
            // 2 and 0, 2, 3.
            for (int index : {0, vertexCount - 1, vertexCount}) indices[indexCount++] = index;
        }
        vertices[vertexCount++] = {
            {corner.x, corner.y}, ToSdl(patch.paint.At(corner.y)), {Clamp01(uv.x), Clamp01(uv.y)}};
    }
    SDL_RenderGeometry(_renderer, texture, vertices, vertexCount, indices, indexCount);
}

void GpuTarget::Present() {
    Compare();
    if (!_stale) return;
    Render();
    SDL_RenderPresent(_renderer);
    _stale = false;
    ++_presented;
}

Bitmap GpuTarget::ReadPixels() {
    Compare();
    Render();
    // `_stale` is left as it is, so a Present after this still shows the frame.
    SDL_Rect area = ToSdl(Viewport());
    Bitmap picture(area.w, area.h);
    SDL_RenderReadPixels(_renderer, &area, SDL_PIXELFORMAT_ARGB8888, picture.Row(0),
                         picture.Stride() * sizeof(uint32_t));
    return picture;
}

} // namespace zt
