// Measures the game on the late-game save. The README has the targets and the last figures.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include "bench/LateGame.h"
#include "engine/render/Renderer.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/LocationsManager.h"
#include "game/plant/ProgressionData.h"
#include "game/plant/visuals/Gramophone.h"
#include "game/progression/TriviaCalendar.h"
#include "game/saves/SaveManager.h"

namespace zt {
namespace {

constexpr int LOCATIONS = 6;
constexpr double MIB = 1024 * 1024;

// Game time passes without waiting here, so the figure is what a launch costs beyond the waits that the game makes
// (its splash, fades and timeouts), and `waited_s` is how long those take.
void Launch(benchmark::State& state) {
    double waited = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<LateGame>(60);
        state.ResumeTiming();
        game->Boot();
        Renderer::Get().DrawFrame();
        state.PauseTiming();
        waited += Time::UnscaledElapsed();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["waited_s"] = waited / static_cast<double>(state.iterations());
}

void LogicInLocation(benchmark::State& state) {
    LateGame game(30);
    game.Enter();
    game.TravelTo(static_cast<int>(state.range()));
    for (auto _ : state) game.RunSeconds(1);
    state.counters["times_real_time"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}

// The pictures in view are rasterised at their steady sizes a few frames after they first show.
[[gnu::noinline]] void Settle(LateGame& game) {
    constexpr int SETTLING_FRAMES = 10;
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
        game.RunFrames();
        Renderer::Get().DrawFrame();
    }
}

// A whole frame, logic included. Not inlined, so that a profile can tell the timed frames apart.
[[gnu::noinline]] void RunDrawnFrames(benchmark::State& state, LateGame& game) {
    Settle(game);
    for (auto _ : state) {
        game.RunFrames();
        Renderer::Get().DrawFrame();
    }
}

// What the window measurement rests on: the launch months after the save, under the report of the absence and the
// end of the event, with nothing tapped.
void FrameAtRestAsLaunched(benchmark::State& state) {
    constexpr double MONTHS_AWAY_DAYS = 280;
    constexpr double SETTLING_SECONDS = 20;
    LateGame game(30);
    game.Options().startTime = game.Options().startTime->AddDays(MONTHS_AWAY_DAYS);
    game.Boot();
    // Drawn, as in the window, so that the pictures of passing sizes are made before the frames are timed.
    for (int frame = 0; frame < SETTLING_SECONDS * 30; ++frame) {
        game.RunFrames();
        Renderer::Get().DrawFrame();
    }
    RunDrawnFrames(state, game);
}

void FrameInLocation(benchmark::State& state) {
    LateGame game(60);
    game.Enter();
    game.TravelTo(static_cast<int>(state.range()));
    RunDrawnFrames(state, game);
}

// The music player and the trivia are made when the gramophone in the lobby or the calendar in the laboratory is
// tapped; they are opened that way in the first location that has the object. The other menus that need no context
// are opened in the first location that has them.
Ref<UIMenu> OpenMenu(LateGame& game, MenuType type) {
    auto tapObject = [&]() -> bool {
        if (type == MenuType::MusicPlayerMenu) {
            Ref<Gramophone> gramophone = Scenes::FindComponent<Gramophone>();
            if (gramophone) gramophone->OpenMenu();
            return gramophone;
        }
        Ref<TriviaCalendar> calendar = Scenes::FindComponent<TriviaCalendar>();
        if (calendar) calendar->OpenTriviaMenu();
        return calendar;
    };
    bool madeOnTap = type == MenuType::MusicPlayerMenu || type == MenuType::TriviaMenu;
    for (int id = 0;; ++id) {
        if (madeOnTap && tapObject()) {
            game.RunSeconds(0.1);
            return UIManager::Instance()->TryGetMenuByType(type);
        }
        if (Ref<UIMenu> menu = madeOnTap ? nullptr : UIManager::Instance()->TryGetMenuByType(type)) {
            menu->OpenMenu();
            return menu;
        }
        if (id == LOCATIONS) return nullptr;
        game.TravelTo(id);
    }
}

void FrameWithMenu(benchmark::State& state, MenuType type) {
    LateGame game(60);
    game.Enter();
    Ref<UIMenu> menu = OpenMenu(game, type);
    if (!menu) return state.SkipWithError("no open location has this menu");
    game.RunSeconds(1);
    if (!menu->IsOpen()) return state.SkipWithError("the menu did not open");
    RunDrawnFrames(state, game);
}

void SettleHoursAway(benchmark::State& state) {
    LateGame game(30);
    game.Enter();
    game.TravelTo(0);
    TimeSpan absence = TimeSpan::FromHours(static_cast<double>(state.range()));
    for (auto _ : state) {
        LocationsManager::Instance()->ApplyProgression(absence, FastForwardType::IdleProgression, false);
    }
}

void SaveOnTheMainThread(benchmark::State& state) {
    LateGame game(30);
    game.Enter();
    for (auto _ : state) {
        SaveManager::Instance()->Save(false);
        state.PauseTiming();
        game.RunUntil([] { return !SaveManager::Instance()->IsPreviousSaveRunning(); }, 1);
        state.ResumeTiming();
    }
}

double HeapBytes() {
    struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// Six hours of play with 100 location switches, drawing now and then. What a visit leaves in the picture cache varies,
// so growth compares the heap's mean over a round of the map, from the second round to the last whole one.
void MemoryOverSixHours(benchmark::State& state) {
    constexpr int SWITCHES = 100;
    LateGame game(30);
    game.Enter();
    std::vector<double> rounds(SWITCHES / LOCATIONS);
    for (auto _ : state) {
        for (int visit = 0; visit < SWITCHES; ++visit) {
            game.TravelTo(visit % LOCATIONS);
            game.RunSeconds(6 * 3600.0 / SWITCHES);
            Renderer::Get().DrawFrame();
            if (visit / LOCATIONS < std::ssize(rounds)) rounds[visit / LOCATIONS] += HeapBytes() / LOCATIONS;
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) * 1024 / MIB;
    state.counters["growth_MiB"] = (rounds.back() - rounds[1]) / MIB;
}

void RegisterBenchmarks() {
    using enum MenuType;
    auto add = [](const std::string& name, int iterations, auto... run) {
        return benchmark::RegisterBenchmark(name.c_str(), run...)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations);
    };
    add("Launch", 5, Launch);
    add("LogicInLocation", 60, LogicInLocation)->DenseRange(0, LOCATIONS - 1);
    add("FrameAtRestAsLaunched", 120, FrameAtRestAsLaunched);
    add("FrameInLocation", 120, FrameInLocation)->DenseRange(0, LOCATIONS - 1);
    for (MenuType type :
         {JuiceManagementMenu, LabStaffMenu, LabUpgradesMenu, LabProductsMenu, TreeMenu, MusicPlayerMenu, TriviaMenu,
          PrestigeMenu, ShopMenu, HamburgerMenu, FortificationMenu, AddConsumerMenu, CraftingMenu, ManhattanGoalsMenu,
          ChristmasGoalsMenu, ViradizudadoEnvirometerMenu, ViradizudadoGreenFactoryMenu}) {
        add("FrameWithMenu/" + EnumName(type), 120, FrameWithMenu, type);
    }
    add("SettleHoursAway", 20, SettleHoursAway)->Arg(1)->Arg(30 * 24);
    add("SaveOnTheMainThread", 20, SaveOnTheMainThread);
    add("MemoryOverSixHours", 1, MemoryOverSixHours);
}

} // namespace
} // namespace zt

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    zt::RegisterBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    return EXIT_SUCCESS;
}
