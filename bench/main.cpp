/*
 * Runs the benchmarks and closes with a short table of the figures that matter, some of them held
 * against a goal. While the runs are reported, the reporter files each time and counter under a
 * text key and keeps the least; at the end it looks up the keys that the summary names. A renamed
 * benchmark, argument or counter therefore has to be renamed in the summary too, or its row
 * disappears.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>

#include "engine/base/log.h"

namespace {

/// A line of the summary. A figure is named by its benchmark, the argument and a counter, or "cpu" for the
/// milliseconds of one iteration.
struct Row {
    std::string_view Title;
    std::string Figure;
    /// What the figure is divided by, if anything.
    std::string Over;
    // An upper bound that may itself be reached: a goal of 0 is met by a value of 0.
    std::optional<double> Goal;
};

// The keys must match what Note builds. A benchmark without an argument leaves nothing between the
// slash and the space, as in "QuietFrames/ quiet".
const Row Summary[] = {
    {"bare Bullet step, 200 capsules, ms", "Floor/200 cpu"},
    {"bare Bullet step, 2,000 capsules, ms", "Floor/2000 cpu"},
    {"engine frame with one step over that step, 200", "SceneLayer/200 cpu", "Floor/200 cpu"},
    {"engine frame with one step over that step, 2,000", "SceneLayer/2000 cpu", "Floor/2000 cpu"},
    {"game frame, 200 mobs, ms", "GameFrame/200 ms"},
    {"game frame, 2,000 mobs, ms", "GameFrame/2000 ms"},
    {"mobs alive on average, of 200", "GameFrame/200 living"},
    {"mobs alive on average, of 2,000", "GameFrame/2000 living"},
    {"game frame over the bare step, 200", "GameFrame/200 ms", "Floor/200 cpu", 3},
    {"game frame over the bare step, 2,000", "GameFrame/2000 ms", "Floor/2000 cpu", 2},
    {"slowest frame in 1,000 over the median, 200", "GameFrame/200 spike", "", 5},
    {"slowest frame in 1,000 over the median, 2,000", "GameFrame/2000 spike", "", 5},
    {"most draw calls with a panel open, 200", "DrawnFrame/200 calls", "", 150},
    {"most draw calls with a panel open, 2,000", "DrawnFrame/2000 calls", "", 150},
    {"quiet frames in a minute", "QuietFrames/ quiet"},
    {"heap allocations in all of them", "QuietFrames/ allocations", "", 0},
    {"start to a playable frame, s", "Start/ seconds", "", 1},
    {"most memory in an hour with 100 level changes, MB", "Hour/ resident", "", 150},
    {"heap growth over the last 90 of them, MB", "Hour/ growth", "", 1},
};

/// Ends the usual table with the summary. Of the repetitions it takes the least value, which other work on the machine
/// has disturbed least.
class SummaryReporter final : public benchmark::ConsoleReporter {
public:
    SummaryReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Means and other aggregates are passed over, as are failed runs, so that the least is
            // taken from real repetitions alone.
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            // The library gives the seconds of all iterations together: 2 s over 500 iterations
            // make 4 ms.
            Note(run, "cpu", 1000 * run.cpu_accumulated_time / static_cast<double>(run.iterations));
            for (const auto& [name, counter] : run.counters) Note(run, name, counter);
            ConsoleReporter::ReportRuns({run});
        }
    }

    void Finalize() override {
        fmt::print("\n");
        for (const Row& row : Summary) {
            // A row is left out when one of its figures was not measured, for example because a
            // filter chose other benchmarks.
            if (!figures.contains(row.Figure) || !figures.contains(row.Over)) continue;
            const double value = figures[row.Figure] / figures[row.Over];
            fmt::print("{:<52}{:>8.4g}", row.Title, value);
            // A missed goal shows only in this text; the exit status does not change.
            if (row.Goal) fmt::print("   at most {:<4} {}", *row.Goal, value <= *row.Goal ? "met" : "MISSED");
            fmt::print("\n");
        }
    }

private:
    void Note(const Run& run, std::string_view counter, double value) {
        const auto name = fmt::format("{}/{} {}", run.run_name.function_name, run.run_name.args, counter);
        // The first repetition inserts its value and later ones can only lower it: 4.2, 3.9 and
        // 4.0 leave 3.9. This goes for counters as well, so the row of mobs alive shows the lowest
        // average.
        double& least = figures.try_emplace(name, value).first->second;
        least = std::min(least, value);
    }

    // The empty name stands for 1, so a row with nothing in Over is divided by 1 and passes the
    // lookup like any other.
    std::map<std::string, double> figures{{"", 1}};
};

}  // namespace

int main(int argc, char** argv) {
    // The library takes its own flags out of the arguments first; whatever is left is refused
    // below.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    engine::Log::SetLevel(engine::LogLevel::Warning);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
