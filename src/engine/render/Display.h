#pragma once

#include <memory>
#include <string>

#include "base/Geometry.h"

struct SDL_Window;

namespace zt {

class RenderTarget;

// Where frames go: a resizable window that keeps 9:16 or, headless, a picture in memory. One exists at a time.
class Display {
public:
    enum class Mode { Window, Headless };

    explicit Display(Mode mode, int width = 540, int height = 960);
    ~Display();

    // None while there is no display.
    static Display* Current();

    bool IsHeadless() const { return _window == nullptr; }
    // Between the coordinates of mouse events and screen coordinates.
    Vec2 WindowToScreen(Vec2 point) const;
    Vec2 ScreenToWindow(Vec2 point) const;
    // Finger events give fractions of this.
    Vec2 WindowSize() const;

    // Fits the picture to the window and returns what to draw on.
    RenderTarget& BeginFrame();
    void Present();
    // After the window lost its picture.
    void Repaint() const;
    // Writes what has been drawn since BeginFrame.
    void SavePng(const std::string& path);

private:
    SDL_Window* _window = nullptr;
    Vec2 _headlessSize;
    std::unique_ptr<RenderTarget> _target;
};

} // namespace zt
