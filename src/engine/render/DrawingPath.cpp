/*
 * Decides whether frames are drawn by the processor or by the graphics card, and words the reason
 * for the log. A forced choice is answered at once; Auto goes on to ask for the GL renderer's name
 * and checks it against known software rasterisers.
 */
#include "engine/render/DrawingPath.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/Strings.h"

namespace zt {

// The match is exact and case-sensitive, so "GPU" gives nullopt.
std::optional<RendererChoice> ParseRendererChoice(std::string_view text) {
    if (text == "auto") return RendererChoice::Auto;
    if (text == "software") return RendererChoice::Software;
    if (text == "gpu") return RendererChoice::Gpu;
    return std::nullopt;
}

bool IsSoftwareGl(std::string_view glRenderer) {
    // Mesa's rasterisers, the Windows and Apple fallbacks, and GL over a Vulkan rasteriser.
    constexpr std::array SOFTWARE{"llvmpipe", "softpipe", "swrast", "software", "gdi generic", "lavapipe"};
    // The words in the list are lower case, so the name is lowered before the search. A word may
    // stand anywhere in the name.
    std::string name = ToLower(glRenderer);
    return std::ranges::any_of(SOFTWARE, [&](const char* word) { return name.find(word) != std::string::npos; });
}

PathDecision ChooseDrawingPath(RendererChoice choice, const std::function<std::string()>& glRenderer) {
    if (choice == RendererChoice::Software) return {DrawingPath::Software, "Drawing with the processor, as asked"};
    if (choice == RendererChoice::Gpu) return {DrawingPath::Gpu, "Drawing with the graphics card, as asked"};
    std::string name = glRenderer();
    if (name.empty()) return {DrawingPath::Software, "Drawing with the processor: there is no GL"};
    if (IsSoftwareGl(name)) {
        return {DrawingPath::Software,
                fmt::format("Drawing with the processor: GL is a software rasteriser ({})", name)};
    }
    return {DrawingPath::Gpu, fmt::format("Drawing with the graphics card ({})", name)};
}

} // namespace zt
