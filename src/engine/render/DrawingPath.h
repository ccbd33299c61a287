#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zt {

// How frames reach the window: our own blitter, or SDL's renderer on the graphics card.
enum class DrawingPath { Software, Gpu };

// What the player asked for, with `--renderer` or the setting of that name.
enum class RendererChoice { Auto, Software, Gpu };

// From "auto", "software" or "gpu"; none for anything else.
std::optional<RendererChoice> ParseRendererChoice(std::string_view text);

// A GL renderer that rasterises on the processor, such as Mesa's llvmpipe, which otherwise passes for accelerated.
bool IsSoftwareGl(std::string_view glRenderer);

struct PathDecision {
    DrawingPath path;
    // For the log: what was chosen, and why.
    std::string reason;
};

// `glRenderer` names the machine's GL renderer, or gives an empty text where there is none; it is asked only when
// the choice is left to the machine, since asking costs a GL context.
PathDecision ChooseDrawingPath(RendererChoice choice, const std::function<std::string()>& glRenderer);

} // namespace zt
