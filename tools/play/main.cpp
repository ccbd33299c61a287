/*
 * Reads the options, starts a GameDriver with them and plays one script in it. Play reports what
 * fails in the script, and main what fails before it, such as a bad date; both turn it into a
 * failing exit code.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "driver/Targets.h"
#include "play/Command.h"
#include "play/Script.h"

namespace {

std::string CommandList() {
    std::string list = "Commands:";
    for (const zt::Command& command : zt::CommandSet::All()) list += "\n  " + command.usage;
    return list;
}

int Play(zt::GameDriver& driver, const std::string& path) {
    try {
        zt::Script(driver).RunFile(path);
        // Inside the try, so an error raised while quitting fails the run too.
        driver.Quit();
        return EXIT_SUCCESS;
    } catch (...) {
        std::fprintf(stderr, "%s\n", zt::Error::Current().Message().c_str());
        // The driver is still alive here, so the screen can be described as it was at the failure.
        if (driver.IsRunning()) std::fprintf(stderr, "On the screen:\n%s", zt::Targets::DescribeScreen().c_str());
        return EXIT_FAILURE;
    }
}

} // namespace

int main(int argc, char** argv) {
    zt::EngineOptions options;
    std::string script, now;
    int framesPerSecond = 60;
    bool echoLog = false;

    CLI::App arguments("Plays Zentara from a script, without a window.", "zentara-play");
    arguments.add_option("--data-dir", options.dataFolder, "The data folder; by default a temporary one");
    arguments.add_option("--seed", options.seed, "The seed of all chance");
    arguments.add_option("--now", now, "The wall clock at the start, such as 2026-03-10T12:00:00");
    arguments.add_option("--fps", framesPerSecond, "Frames per second of game time")->check(CLI::IsMember({30, 60}));
    arguments.add_flag("--log", echoLog, "Print the game's log");
    arguments.add_option("script", script, "A script file, or - for the standard input")->required();
    // Handed over as a function, so the list is built only when the help is printed.
    arguments.footer(CommandList);
    // Returns from main by itself after --help or a bad argument.
    CLI11_PARSE(arguments, argc, argv);

    try {
        // Parsed inside the try, so a malformed time ends in a message.
        if (!now.empty()) options.startTime = zt::DateTime::Parse(now);
        zt::GameDriver driver(options, framesPerSecond);
        driver.EchoLog = echoLog;
        return Play(driver, script);
    } catch (...) {
        std::fprintf(stderr, "zentara-play: %s\n", zt::Error::Current().Message().c_str());
        return EXIT_FAILURE;
    }
}
