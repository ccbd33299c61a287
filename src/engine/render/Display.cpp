/*
 * Sets up a window or a picture in memory and hands frames to one render target, which draws with
 * the processor or the GPU. The constructor settles the drawing path, then opens the window, then
 * makes the target, falling back to software when no GPU target can be had. After that, frame
 * calls go straight to the target, while points pass between window and screen through one
 * letterbox map. SDL failures in opening the window or saving a picture are thrown as errors.
 */
#include "engine/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "base/Error.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/DrawingPath.h"
#include "engine/render/GlProbe.h"
#include "engine/render/WindowIcon.h"
#include "engine/render/raster/GpuTarget.h"
#include "engine/render/raster/SoftwareTarget.h"
#include "engine/storage/Preferences.h"

namespace zt {
namespace {

// Leaves room for the title bar.
constexpr int DESKTOP_MARGIN = 48;
// "auto", "software" or "gpu"; the command line's --renderer wins over it.
constexpr char RENDERER_SETTING[] = "display.renderer";

// The display constructed last. A display clears it on destruction only if it still points to that
// display.
Display* current = nullptr;

[[noreturn]] void Fail(std::string_view action) {
    throw Error(ErrorKind::IO, fmt::format("Could not {}: {}", action, SDL_GetError()));
}

SDL_Window* OpenWindow(int width, int height) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("open a window");
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.h < height) {
        // On a desktop with 900 usable rows, a 540 by 960 window gets max(852, 480) = 852 rows and
        // 540 * 852 / 960 = 479 columns. The width must be worked out before the height is
        // overwritten, and multiplying first keeps the integer division from losing the ratio.
        int fitting = std::max(desktop.h - DESKTOP_MARGIN, height / 2);
        width = width * fitting / height;
        height = fitting;
    }
    SDL_Window* window = SDL_CreateWindow("Zentara", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("open a window");
    // The smallest size is itself 9:16.
    SDL_SetWindowMinimumSize(window, 180, 320);
    return window;
}

// The command line comes first, then the stored setting. An unknown word in the setting is logged
// and counts as auto, so a mistyped preference doesn't stop the start.
RendererChoice WantedRenderer() {
    if (auto asked = Engine::Current().Options().renderer) return *asked;
    std::string setting = Preferences::GetString(RENDERER_SETTING, "auto");
    if (auto choice = ParseRendererChoice(setting)) return *choice;
    Log::Warning(fmt::format("The setting {} is \"{}\", not auto, software or gpu", RENDERER_SETTING, setting));
    return RendererChoice::Auto;
}

// Without this, SDL would show our blitter's frames through GL, which costs as much as drawing with a software GL.
void KeepFramebufferOffGl() { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); }

Affine ScreenToWindowMap(Vec2 windowSize) { return RenderTarget::ScreenToPixels(RenderTarget::Letterbox(windowSize)); }

} // namespace

Display::Display(Mode mode, int width, int height)
    : _headlessSize{static_cast<float>(width), static_cast<float>(height)} {
    if (mode == Mode::Headless) {
        _target = std::make_unique<SoftwareTarget>(width, height);
    } else {
        // Asked before the window opens, which a GL renderer would make anew.
        PathDecision decision = ChooseDrawingPath(WantedRenderer(), AskGlRenderer);
        Log::Info(decision.reason);
        _window = OpenWindow(width, height);
        if (decision.path == DrawingPath::Gpu) {
            _target = GpuTarget::TryCreate(_window);
            if (!_target) Log::Warning("There is no accelerated renderer, so the processor draws");
        }
        // Reached both when software was chosen and when the GPU target could not be made. The
        // hint comes before the target because SDL reads it when it first creates the window's
        // surface.
        if (!_target) {
            KeepFramebufferOffGl();
            _target = std::make_unique<SoftwareTarget>(_window);
        }
        WindowIcon::Show(_window);
    }
    // Set last, so that a constructor that throws leaves Current() as it was.
    current = this;
}

Display::~Display() {
    if (current == this) current = nullptr;
    // The target goes before the window it was made for. A headless display stops at the next
    // line, since it never started SDL's video.
    _target.reset();
    if (!_window) return;
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display* Display::Current() { return current; }

Vec2 Display::WindowSize() const {
    if (!_window) return _headlessSize;
    int width = 0, height = 0;
    // These are window units, which on a high-DPI screen can be fewer than the pixels. Mouse
    // events use the same units, so a size in pixels would misplace them.
    SDL_GetWindowSize(_window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Display::WindowToScreen(Vec2 point) const { return ScreenToWindowMap(WindowSize()).Inverse().Apply(point); }
Vec2 Display::ScreenToWindow(Vec2 point) const { return ScreenToWindowMap(WindowSize()).Apply(point); }

RenderTarget& Display::BeginFrame() {
    _target->BeginFrame();
    return *_target;
}

void Display::Present() { _target->Present(); }
void Display::Repaint() const { _target->Repaint(); }

void Display::SavePng(const std::string& path) {
    Bitmap picture = _target->ReadPixels();
    // The surface borrows the bitmap's memory, so the picture must outlive it. The stride counts
    // pixels, hence the factor to bytes, and the XRGB format ignores the top byte, so no
    // transparency reaches the file.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(picture.Row(0), picture.Width(), picture.Height(), 32,
                                           picture.Stride() * sizeof(uint32_t), SDL_PIXELFORMAT_XRGB8888);
    bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    // Freeing null is allowed, so both failures share this path.
    SDL_FreeSurface(surface);
    if (!saved) Fail("write " + path);
}

} // namespace zt
