#pragma once

#include <cstdint>
#include <optional>

#include "base/DateTime.h"

namespace zt {

// The engine's clocks. Elapsed times are sums of frame lengths, so they stand still while the game is suspended.
namespace Time {

float Delta();
float UnscaledDelta();
double Elapsed();
double UnscaledElapsed();
int64_t Frame();

float Scale();
void SetScale(float scale);

// The wall clock.
DateTime Now();
DateTime UtcNow();

// For the engine and its drivers.
void BeginFrame(double seconds);
// An injected wall clock moves only with the frames; none goes back to the machine's.
void SetWallClock(std::optional<DateTime> now);

} // namespace Time
} // namespace zt
