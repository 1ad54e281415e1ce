#include <benchmark/benchmark.h>

#include <map>
#include <numeric>

#include "busy_game.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "meters.h"

namespace {

using namespace engine;
using benchmark::Counter;

constexpr int Minute = 60 * playtest::Playtest::FrameRate;

/// The slowest frame in a thousand over the median. Every repetition plays the same frames, so each frame counts with
/// the least time that it has taken: a hitch that does not come back was the machine's.
double Spike(int64_t mobs, std::vector<double> times) {
    static std::map<int64_t, std::vector<double>> leastByCrowd;
    std::vector<double>& least = leastByCrowd[mobs];
    for (size_t i = 0; i < std::min(least.size(), times.size()); ++i) times[i] = std::min(times[i], least[i]);
    least = times;

    std::ranges::sort(times);
    return times[times.size() * 999 / 1000] / times[times.size() / 2];
}

/// A minute of play, in which every ability fires. The frames that save are left out.
void GameFrame(benchmark::State& state) {
    BusyGame game(static_cast<int>(state.range(0)));
    std::vector<double> times;
    double living = 0;
    double walking = 0;
    for ([[maybe_unused]] auto frame : state) {
        const bool isSaving = game.IsAboutToSave();
        const double start = ThreadMilliseconds();
        game.Frame();
        if (!isSaving) times.push_back(ThreadMilliseconds() - start);
        living += game.LivingMobs();
        walking += game.WalkingMobs();
    }
    state.counters["ms"] = std::reduce(times.begin(), times.end()) / static_cast<double>(times.size());
    state.counters["spike"] = Spike(state.range(0), times);
    state.counters["living"] = Counter(living, Counter::kAvgIterations);
    state.counters["walking"] = Counter(walking, Counter::kAvgIterations);
}
BENCHMARK(GameFrame)->Arg(200)->Arg(2000)->Iterations(Minute)->Repetitions(3)->Unit(benchmark::kMillisecond);

/// Draws nothing, and keeps the most calls that a frame would have taken: one for each batch, and one for each sky.
struct CallCounter final : GraphicsDevice {
    DrawStats Draw(const DrawList& list) override {
        size_t calls = list.Overlay.Batches().size();
        for (const CameraPass& pass : list.Passes()) calls += pass.Batches.size() + 1 + pass.Triangles.Batches().size();
        most = std::max(most, static_cast<int>(calls));
        return {static_cast<int>(calls)};
    }

    int most = 0;
};

/// The same minute with a panel open, each frame as far as its finished draw list.
void DrawnFrame(benchmark::State& state) {
    BusyGame game(static_cast<int>(state.range(0)));
    game.Play().Tap("MobsToggle");
    CallCounter counter;
    for ([[maybe_unused]] auto frame : state) game.Frame(&counter);
    state.counters["calls"] = counter.most;
}
BENCHMARK(DrawnFrame)->Arg(200)->Arg(2000)->Iterations(Minute)->Unit(benchmark::kMillisecond);

/// Changes when anything spawns, begins to die, goes, or changes its text.
auto Appearance(const BusyGame& game) {
    std::vector<std::string> texts;
    for (const Label* label : Scenes::FindComponents<Label>()) texts.push_back(label->Text());
    return std::tuple(Scenes::FindComponents<Transform>(), game.DyingMobs(), texts);
}

/// The second minute of drawn play, by when the lists that only ever grow have seen every ability.
void QuietFrames(benchmark::State& state) {
    BusyGame game(BusyGame::ShippedCrowd);
    CallCounter counter;
    for (int frame = 0; frame < Minute; ++frame) game.Frame(&counter);

    Counter& quietFrames = state.counters["quiet"];
    Counter& allocations = state.counters["allocations"];
    auto before = Appearance(game);
    for ([[maybe_unused]] auto frame : state) {
        const bool isSaving = game.IsAboutToSave();
        const int64_t start = Allocations();
        game.Frame(&counter);
        const int64_t made = Allocations() - start;
        const auto after = Appearance(game);
        if (std::exchange(before, after) != after || isSaving) continue;
        ++quietFrames.value;
        allocations.value += static_cast<double>(made);
    }
}
BENCHMARK(QuietFrames)->Iterations(Minute)->Unit(benchmark::kMillisecond);

/// A process of its own, from its launch until the control panel takes touches, and out again.
void Start(benchmark::State& state) {
    const LateSave save;
    const auto command = fmt::format("echo 'wait MobsToggle' | '{}' --data-dir '{}' - 2>/dev/null", PLAYTEST_PROGRAM,
                                     save.Folder().string());
    const double start = ChildrenSeconds();
    for ([[maybe_unused]] auto run : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("the game has not started");
    }
    state.counters["seconds"] = ChildrenSeconds() - start;
}
BENCHMARK(Start)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

/// An hour of play, spread over a hundred visits to the levels in turn.
void Hour(benchmark::State& state) {
    constexpr int Visits = 100;
    /// By then each level has been loaded twice.
    constexpr int Settled = 10;

    TrimHeap();
    BusyGame game(BusyGame::ShippedCrowd);
    const int levels = Scenes::CountInBuild() - 1;
    double resident = 0;
    double settledHeap = 0;
    for ([[maybe_unused]] auto hour : state) {
        for (int visit = 1; visit <= Visits; ++visit) {
            game.GoToLevel(visit % levels);
            for (int frame = 0; frame < 60 * Minute / Visits; ++frame) game.Frame();
            resident = std::max(resident, ResidentMegabytes());
            if (visit == Settled) settledHeap = HeapMegabytes();
        }
    }
    state.counters["resident"] = resident;
    state.counters["growth"] = HeapMegabytes() - settledHeap;
}
BENCHMARK(Hour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
