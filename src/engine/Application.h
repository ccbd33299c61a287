#pragma once

#include <string>

#include "base/Event.h"
#include "base/Random.h"

namespace zt {

// What game code may know and ask of the running program.
namespace Application {

std::string Version();
// Where the player's files are.
const std::string& DataFolder();
// No window and no sound device.
bool IsHeadless();

void Quit();
// True from the quit calls on.
bool IsQuitting();
// Raised once, as the quit calls begin.
const Event<>& Quitting();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

} // namespace Application

// The run's seeded source of chance.
Random& Chance();

} // namespace zt
