/*
 * Draws the run's drawables into its display. Draw works out the global light first, because
 * drawables read it from the painter, and then paints them in order, through the main camera or,
 * for overlays, straight in screen coordinates. DrawFrame presents the result, while
 * SaveScreenshot writes it to a PNG.
 */
#include "engine/render/Renderer.h"

#include "base/FastCast.h"
#include "base/Math.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/Painter.h"

namespace zt {
namespace {

// Effects get their time as a float, which stays precise if it starts over now and then.
constexpr double EFFECT_PERIOD_SECONDS = 3600;

Color AmbientLight(const std::vector<Drawable*>& drawables) {
    std::optional<Color> sum;
    for (Drawable* drawable : drawables) {
        auto* light = FastCast<Light2D>(drawable);
        if (!light || !light->global) continue;
        Color before = sum.value_or(Color::Black);
        // A light's share is clamped before it is added, and so is the sum: a channel of 0.8 at
        // intensity 2 adds 1, not 1.6.
        auto add = [&](float to, float channel) { return Clamp01(to + Clamp01(channel * light->intensity)); };
        sum = Color{add(before.r, light->color.r), add(before.g, light->color.g), add(before.b, light->color.b)};
    }
    // Having no global light means fully lit, whereas a global light of zero intensity gives
    // black.
    return sum.value_or(Color::White);
}

} // namespace

Renderer& Renderer::Get() { return PerRun<Renderer>(); }

Renderer::Renderer() : _display(Application::IsHeadless() ? Display::Mode::Headless : Display::Mode::Window) {}

void Renderer::DrawFrame() {
    Draw(/*still=*/false);
    _display.Present();
}

void Renderer::SaveScreenshot(const std::string& path) {
    Draw(/*still=*/true);
    _display.SavePng(path);
}

RenderTarget& Renderer::Draw(bool still) {
    RenderTarget& target = _display.BeginFrame();
    Painter painter(target, static_cast<float>(std::fmod(Time::Elapsed(), EFFECT_PERIOD_SECONDS)), still);
    const std::vector<Drawable*>& drawables = DrawablesInOrder();
    painter.SetAmbientLight(AmbientLight(drawables));

    Camera* camera = Camera::Main();
    Affine view = camera ? camera->WorldToScreen() : Affine{};
    if (camera) painter.DrawShape(Screen::BOUNDS, {}, {.color = camera->backgroundColor});
    for (Drawable* drawable : drawables) {
        bool overlay = drawable->IsOverlay();
        // Without a main camera only overlays are drawn, over no background.
        if (!overlay && !camera) continue;
        painter.Begin(overlay ? Affine{} : view);
        Guarded([&] { drawable->Draw(painter); });
    }
    return target;
}

} // namespace zt
