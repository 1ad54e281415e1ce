/*
 * Collects log lines through a listener that the constructor installs and the destructor removes,
 * with one mutex guarding the list between logging and reading threads.
 */
#include "playtest/run_log.h"

namespace playtest {

using namespace engine;

RunLog::RunLog() {
    Log::SetListener([this](LogLevel level, std::string_view line) {
        const std::scoped_lock lock(mutex);
        lines.emplace_back(level, line);
    });
}

RunLog::~RunLog() {
    // The listener holds `this`, so it must be gone before the members are destroyed.
    Log::SetListener({});
}

std::vector<std::string> RunLog::Lines(LogLevel from) const {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> found;
    for (const auto& [level, line] : lines) {
        if (level >= from) found.push_back(line);
    }
    return found;
}

bool RunLog::TakeErrors(std::string_view part) {
    const std::scoped_lock lock(mutex);
    return 0 < std::erase_if(lines, [&](const auto& line) {
               return line.first == LogLevel::Error && line.second.find(part) != std::string::npos;
           });
}

}  // namespace playtest
