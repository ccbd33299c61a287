/*
 * Settles the options from defaults and the command line, builds the engine, loads the first scene
 * and runs it. An exception from any of these engine steps is printed, shown on the desktop and
 * turned into a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "engine/Prelude.h"
#include "engine/storage/Desktop.h"
#include "game/GameTypes.h"

namespace {

std::string DefaultDataFolder() {
    // A variable that is set but empty counts as unset. Without HOME as well, the folder is
    // relative to the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/zentara";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/zentara";
}

void PrintProblem(const zt::LogEntry& entry) {
    if (entry.type != zt::LogType::Info) std::fprintf(stderr, "%s\n", entry.message.c_str());
}

} // namespace

int main(int argc, char** argv) {
    zt::EngineOptions options{.dataFolder = DefaultDataFolder(), .headless = false, .seed = std::random_device()()};
    options.registerTypes = zt::RegisterGameTypes;

    CLI::App arguments("Zentara: crank a power plant, and light up a growing town.", "zentara");
    arguments.set_version_flag("--version", "Zentara " + zt::Application::Version());
    arguments.add_option("--data-dir", options.dataFolder, "Where saves and settings are kept")->capture_default_str();
    std::string renderer;
    arguments
        .add_option("--renderer", renderer, "Draw with the graphics card or the processor, or let the machine decide")
        ->check(CLI::IsMember({"gpu", "software", "auto"}));
    // Returns from main on help, version or a wrong argument, before an engine exists.
    CLI11_PARSE(arguments, argc, argv);
    // Empty means that the option was not given, and the engine's default stays.
    if (!renderer.empty()) options.renderer = zt::ParseRendererChoice(renderer);

    try {
        // Declared before the engine and so destroyed after it, which keeps the subscription alive
        // for problems logged while the engine shuts down.
        zt::Object console;
        zt::Engine engine(options);
        zt::Log::Received().Subscribe(&console, PrintProblem);
        zt::Scenes::LoadNow(zt::FIRST_SCENE);
        engine.Run();
    } catch (...) {
        std::string reason = zt::Error::Current().Message();
        std::fprintf(stderr, "zentara: %s\n", reason.c_str());
        // Started from a menu, the game has no terminal to say it on.
        zt::Desktop::ShowStartFailure(reason);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
