/*
 * Plays the game with the automatic player from the command line and prints its progress. The
 * arguments fill the engine's options and the run's settings; then the game boots, optionally from
 * copied data, and is played as one sitting or as a number of days. The player's journal records
 * the run, and both the lines printed on the way and the closing summary are drawn from it.
 */
#include <cmath>
#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "driver/GameDriver.h"
#include "game/economy/config/LocationAsset.h"
#include "player/AutoPlayer.h"

namespace zt {
namespace {

constexpr double HALF_HOUR = 1800;
constexpr double HOUR = 3600;

// With `days` at 0 the run is one sitting of `minutes`; otherwise `minutes` and `reportMinutes`
// have no effect.
struct Settings {
    std::string from, location, until;
    int days = 0;
    int minutes = 120;
    int framesPerSecond = 30;
    int reportMinutes = 0;
    bool listsPurchases = false;
};

void Print(const std::string& line) {
    std::puts(line.c_str());
    // Output to a pipe or file is buffered in blocks, so without the flush a long run would show
    // nothing for a while.
    std::fflush(stdout);
}

void PrintGap(const char* title, const Journal::Gap& gap) {
    Print(Format("{0}: {1} s from {2}, ended by {3}", title, RoundToInt(gap.Seconds), FormatPlayTime(gap.From),
                 gap.EndedBy));
}

// How much faster the second run earned what the first run had earned when it prestiged.
void PrintSecondRun(const Journal& journal) {
    const Journal::Step* prestige = journal.Find("crank-town: prestige 1");
    const Journal::Step* caughtUp = journal.Find(AutoPlayer::CAUGHT_UP);
    // A run that stopped before either step has no second run to compare.
    if (!prestige || !caughtUp) return;
    // A prestige at 3600 s that is caught up with at 6300 s makes a second run of 2700 s, and 3600
    // / 2700 is printed as 1.33.
    double second = caughtUp->Seconds - prestige->Seconds;
    Print(Format("The second run earned what the first had in {0}, {1} times as fast", FormatPlayTime(second),
                 std::round(prestige->Seconds / second * 100) / 100));
}

// "Days with nothing new: 2 of 28 (days 16, 27)"
void PrintDays(const std::string& title, const std::vector<int>& days, int of) {
    std::string line = Format("{0}: {1} of {2}", title, days.size(), of);
    for (size_t i = 0; i < days.size(); ++i) line += (i == 0 ? " (days " : ", ") + std::to_string(days[i]);
    Print(days.empty() ? line : line + ")");
}

void PlayOneSitting(AutoPlayer& player, const Settings& settings) {
    Journal& journal = player.GetJournal();
    // With no report interval the whole sitting is a single stretch. With 120 minutes and a report
    // every 50, the stretches are 50, 50 and 20, the last cut by the `min` below.
    int stretch = settings.reportMinutes > 0 ? settings.reportMinutes : settings.minutes;
    for (int played = 0; played < settings.minutes && !journal.Find(settings.until); played += stretch) {
        player.Play(60 * std::min(stretch, settings.minutes - played), settings.until);
        Print(journal.DescribeNow());
    }
}

void Play(const EngineOptions& options, const Settings& settings) {
    GameDriver game(options, settings.framesPerSecond);
    if (!settings.from.empty()) {
        using std::filesystem::copy_options;
        // The driver must exist, as the target folder is taken from its options, and it must not
        // have booted, or the game would start without the copied files. Files of the same name
        // are replaced; others in the folder stay.
        std::filesystem::copy(settings.from, game.Options().dataFolder,
                              copy_options::recursive | copy_options::overwrite_existing);
    }
    game.Boot();

    AutoPlayer player(game);
    Journal& journal = player.GetJournal();
    // Subscribing before any travel or play lets the steps reached there be printed as they
    // happen.
    journal.StepReached.Subscribe(&game, [&](const Journal::Step& step) { Print(journal.Describe(step)); });
    if (settings.listsPurchases) {
        journal.Purchased.Subscribe(
            &game, [&](const std::string& what) { Print("       " + FormatPlayTime(journal.Now()) + "    " + what); });
    }
    if (!settings.location.empty()) player.TravelTo(*Assets::Get<LocationAsset>(settings.location));

    if (settings.days == 0) PlayOneSitting(player, settings);
    // The step to stop at is looked for only between days, so the day that reaches it is still
    // played to its end.
    for (int day = 0; day < settings.days && !journal.Find(settings.until); ++day) {
        player.PlayDay(!settings.location.empty());
        Print(journal.DescribeNow());
    }
    PrintGap("Longest wait for a purchase in the first half hour", journal.LongestGap(HALF_HOUR));
    PrintGap("Longest wait for a purchase in the first hour", journal.LongestGap(HOUR));
    // The limit is the present moment, so this one covers the whole run.
    PrintGap("Longest wait of all", journal.LongestGap(journal.Now()));
    PrintSecondRun(journal);
    if (settings.days > 0) {
        // The total is the journal's own day, since a run stopped by `--until` may have played
        // fewer days than were asked for.
        PrintDays("Days with nothing new", journal.DaysWithNothingNew(), journal.Day());
        PrintDays("Days with no first purchase, milestone, reward, prestige or place", journal.DaysWithoutAStep(),
                  journal.Day());
    }
    Print("Best income by week:");
    for (const std::string& line : journal.DescribeBestIncomes()) Print("  " + line);
    // Printed in the form that `--now` accepts, so another run can start from this time.
    Print("The clock stands at " + Time::Now().ToString("yyyy-MM-ddTHH:mm:ss"));
    game.Quit();
}

} // namespace
} // namespace zt

int main(int argc, char** argv) {
    zt::EngineOptions options;
    zt::Settings settings;
    // Kept as text and parsed inside the `try` below, so a malformed date is reported like any
    // other error.
    std::string now;

    CLI::App arguments("Plays Zentara by itself, and prints when it reached each step.", "zentara-autoplay");
    arguments.add_option("--minutes", settings.minutes, "Play one sitting of this length (the default, 120)");
    arguments.add_option("--days", settings.days, "Play days of three 10-minute visits instead");
    arguments.add_option("--until", settings.until, "Stop at this step");
    arguments.add_option("--location", settings.location, "Go to this location, locked or not, and stay there");
    arguments.add_option("--from", settings.from, "Start from a copy of this data folder")
        ->check(CLI::ExistingDirectory);
    arguments.add_option("--data-dir", options.dataFolder, "Play in this data folder, and keep it");
    arguments.add_option("--seed", options.seed, "The seed of all chance");
    arguments.add_option("--now", now, "The wall clock at the start, such as 2026-03-10T12:00:00");
    arguments.add_option("--fps", settings.framesPerSecond, "Fewer frames run faster, but fill vials a little slower")
        ->check(CLI::IsMember({4, 8, 16, 30, 60}));
    arguments.add_option("--report", settings.reportMinutes, "In a sitting, print the figures every so many minutes");
    arguments.add_flag("--purchases", settings.listsPurchases, "Print every purchase");
    // The macro returns from `main` itself on a bad argument or a request for help, so nothing is
    // played then.
    CLI11_PARSE(arguments, argc, argv);

    try {
        if (!now.empty()) options.startTime = zt::DateTime::Parse(now);
        zt::Play(options, settings);
        return EXIT_SUCCESS;
    } catch (...) {
        // Whatever was thrown, a failed copy included, ends as one line on stderr and a failing
        // exit code.
        std::fprintf(stderr, "zentara-autoplay: %s\n", zt::Error::Current().Message().c_str());
        return EXIT_FAILURE;
    }
}
