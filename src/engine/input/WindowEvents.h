#pragma once

namespace zt {

class Display;
class Engine;

// Hands what happened in the window to Input, and its closing, minimising and restoring to the engine.
// It does not return while the window is minimised.
void PumpWindowEvents(Engine& engine, const Display& display);

} // namespace zt
