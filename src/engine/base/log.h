#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// The program's log, on standard error. Safe to write from any thread.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    template <class... Arguments>
    static void Debug(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        Write(LogLevel::Debug, format, fmt::make_format_args(arguments...));
    }
    template <class... Arguments>
    static void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        Write(LogLevel::Info, format, fmt::make_format_args(arguments...));
    }
    template <class... Arguments>
    static void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        Write(LogLevel::Warning, format, fmt::make_format_args(arguments...));
    }
    template <class... Arguments>
    static void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        Write(LogLevel::Error, format, fmt::make_format_args(arguments...));
    }

    /// Lines below this level are not printed. It starts at Info.
    static void SetLevel(LogLevel level);

    /// Also hands every line, printed or not, to `listener`. An empty one ends that.
    static void SetListener(Listener listener);

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args arguments);
};

}  // namespace engine
