/*
 * Steers the run itself: starting, quitting and restarting the game, letting time pass, preparing
 * its folders and services, and nesting other script lines. Commands that need a running session
 * go through line.Game(), while those that prepare or end one go through line.Driver().
 */
#include <filesystem>

#include "driver/Monkey.h"
#include "platform/Platform.h"
#include "play/Command.h"

namespace zt {
namespace {

// SECONDS is 0 when left out. The game quits before it is launched again, so the new session
// starts from what the old one left behind.
void Restart(const Line& line) {
    line.Driver().Quit(line.Number(0, 0));
    line.Driver().Launch();
}

void Repeat(const Line& line) {
    // Runs the words after COUNT as a command of their own: "repeat 3 tap Shop" taps three times,
    // and a count of 0 runs nothing.
    for (int i = 0; i < line.Number(0); ++i) line.RunRest(1);
}

void CopyData(const Line& line) {
    using enum std::filesystem::copy_options;
    // Merges into the data folder: files of the same name are replaced, and others already there
    // stay.
    std::filesystem::copy(line.Path(0), line.Driver().Options().dataFolder, recursive | overwrite_existing);
}

void ExpectCalls(const Line& line) {
    line.Game();
    ServiceLine& service = Platform::Get().Line(line.Text(0));
    // Without an OPERATION, the calls of the service are counted whatever they were.
    int count =
        line.Has(2) ? service.Count(line.Text(2), line.Has(3) ? line.Text(3) : "") : std::ssize(service.Calls());
    if (count != line.Number(1)) throw Error(Format("there were {0}", count));
}

void ExpectLog(const Line& line) {
    if (!line.Game().WasLogged(line.Text(0))) throw Error("nothing of the kind was logged");
}

const CommandSet COMMANDS{
    {"wait SECONDS", [](const Line& line) { line.Game().RunSeconds(line.Number(0)); }},
    {"boot [deny]", [](const Line& line) { line.Driver().Boot(!line.Has(0)); }},
    {"away SECONDS", [](const Line& line) { line.Game().Away(line.Number(0)); }},
    {"restart [SECONDS]", Restart},
    {"quit [SECONDS]", [](const Line& line) { line.Driver().Quit(line.Number(0, 0)); }},
    {"monkey ACTIONS", [](const Line& line) { Monkey(line.Game()).Act(ToInt(line.Number(0))); }},
    {"include SCRIPT", [](const Line& line) { line.Include(line.Path(0)); }},
    {"repeat COUNT COMMAND...", Repeat},
    {"data FOLDER", CopyData},
    {"assets FOLDER",
     [](const Line& line) {
         // Made absolute at once, so that a later change of the working directory cannot redirect
         // it.
         line.Driver().Options().extraAssetFolders.push_back(std::filesystem::absolute(line.Path(0)));
     }},
    {"scene NAME", [](const Line& line) { line.Driver().FirstScene = line.Text(0); }},
    {"no-configuration", [](const Line& line) { line.Driver().Options().loadConfiguration = false; }},
    {"spawn TEMPLATE", [](const Line& line) { line.Game(), Prefab::FromText(line.Text(0)).Instantiate(nullptr); }},
    {"service NAME succeed|refuse|late|silent",
     [](const Line& line) { line.Driver().SetServiceBehavior(line.Text(0), ParseServiceBehavior(line.Text(1))); }},
    {"expect-calls SERVICE COUNT [OPERATION [SUBJECT]]", ExpectCalls},
    {"expect-log \"TEXT\"", ExpectLog},
    {"allow-error \"TEXT\"", [](const Line& line) { line.Driver().AllowError(line.Text(0)); }},
};

} // namespace

} // namespace zt
