/*
 * Forwards game code's questions and requests to the engine that is running. Apart from Version,
 * each call throws if there is none.
 */
#include "engine/Application.h"

#include "engine/Engine.h"

namespace zt {

std::string Application::Version() { return ZENTARA_VERSION; }
// The reference points into the engine's options, so it ends with the engine.
const std::string& Application::DataFolder() { return Engine::Current().Options().dataFolder; }
bool Application::IsHeadless() { return Engine::Current().Options().headless; }
// This sets a flag that Engine::Run checks between frames.
void Application::Quit() { Engine::Current().RequestQuit(); }
bool Application::IsQuitting() { return Engine::Current().IsQuitting(); }
const Event<>& Application::Quitting() { return Engine::Current().Quitting(); }
int Application::TargetFrameRate() { return Engine::Current().TargetFrameRate(); }
void Application::SetTargetFrameRate(int framesPerSecond) { Engine::Current().SetTargetFrameRate(framesPerSecond); }

Random& Chance() { return Engine::Current().Chance(); }

} // namespace zt
