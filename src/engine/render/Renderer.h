#pragma once

#include <string>

#include "engine/render/Display.h"

namespace zt {

// Draws the scenes on this run's display.
class Renderer {
public:
    // The first call opens the window, unless the run is headless.
    static Renderer& Get();
    Renderer();

    // The engine calls this every frame when there is a window. Headless, only the benchmark does.
    void DrawFrame();
    void SaveScreenshot(const std::string& path);
    // Draws without presenting.
    RenderTarget& Draw(bool still);

private:
    Display _display;
};

} // namespace zt
