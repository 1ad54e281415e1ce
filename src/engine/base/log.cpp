/*
 * Formats a log line once and hands it to the printer and to an optional listener. Both live in
 * one Output, built at first use. Write holds its mutex throughout, since the sink does no locking
 * of its own.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace engine {
namespace {

struct Output {
    Output() { logger.set_pattern("%H:%M:%S.%e %^%-7l%$ %v"); }

    std::mutex mutex;
    spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    Log::Listener listener;
};

Output& TheOutput() {
    static Output output;
    return output;
}

// The table is indexed by LogLevel's value, so its order must match the enum.
spdlog::level::level_enum ToSpdlog(LogLevel level) {
    constexpr std::array levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return levels[static_cast<size_t>(level)];
}

}  // namespace

void Log::SetLevel(LogLevel level) {
    TheOutput().logger.set_level(ToSpdlog(level));
}

void Log::SetListener(Listener listener) {
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().listener = std::move(listener);
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    if (!output.listener && !output.logger.should_log(ToSpdlog(level))) return;

    const std::string line = fmt::vformat(format, arguments);
    output.logger.log(ToSpdlog(level), line);
    // This runs under the mutex, so a listener must not itself log or set a listener.
    if (output.listener) output.listener(level, line);
}

}  // namespace engine
