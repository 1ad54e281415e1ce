#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace {

/// Ends the usual table with each benchmark's cost over that of the Floor with the same argument. It compares the
/// least CPU time among the repetitions, which other work on the machine disturbs least.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const double time = 1000 * run.cpu_accumulated_time / static_cast<double>(run.iterations);
            double& least = milliseconds[run.run_name.args].try_emplace(run.run_name.function_name, time).first->second;
            least = std::min(least, time);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        fmt::print("\n");
        for (const auto& [size, times] : milliseconds) {
            const auto floor = times.find("Floor");
            if (floor == times.end()) continue;
            for (const auto& [name, time] : times) {
                fmt::print("{:>5} mobs  {:<12} {:7.3f} ms  {:5.2f} x floor\n", size, name, time, time / floor->second);
            }
        }
    }

private:
    /// By argument, then by name.
    std::map<std::string, std::map<std::string, double>> milliseconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
