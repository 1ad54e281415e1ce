/*
 * Writes moments and spans as text and reads moments back. Formatting clamps a moment to the years
 * 1 to 9999, while parsing refuses one outside them. A duration's pattern is read once from left
 * to right, each unit taking its share of the whole seconds left.
 */
#include "engine/base/time_text.h"

// When optimising, g++ 12 takes a variable in this library's parser for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <date/date.h>
#pragma GCC diagnostic pop
#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/base/math.h"

namespace engine {
namespace {

constexpr DateTime EndOfCalendar = std::chrono::sys_days(std::chrono::year(10'000) / 1 / 1);

int64_t SecondsIn(char unit) {
    return unit == 'h' ? 3600 : unit == 'm' ? 60 : 1;
}

}  // namespace

std::string FormatDateTime(DateTime utc) {
    // An earlier moment becomes MinDateTime and so loses its zone too.
    const DateTime moment = std::clamp(utc, MinDateTime, EndOfCalendar - TimeSpan(1));
    return date::format(std::locale::classic(), moment == MinDateTime ? "%FT%T" : "%FT%TZ", moment);
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    for (const char* format : {"%FT%TZ", "%FT%T%Ez", "%FT%T"}) {
        std::istringstream stream{std::string(text)};
        DateTime moment;
        date::from_stream(stream, format, moment);
        // The last format would also accept the start of a longer text, so nothing may be left
        // over.
        const bool isWhollyRead = stream && stream.rdbuf()->in_avail() <= 0;
        if (isWhollyRead && moment >= MinDateTime && moment < EndOfCalendar) return moment;
    }
    return std::nullopt;
}

TimeSpan FromSeconds(double seconds) {
    // In ticks this is 2e18, well within int64_t. Not-a-number passes the clamp and ends up as 0.
    constexpr double Longest = 2e11;
    return TimeSpan(SaturateTo<int64_t>(std::round(std::clamp(seconds, -Longest, Longest) * TimeSpan::period::den)));
}

double ToSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

std::string FormatDuration(TimeSpan span, std::string_view pattern) {
    int64_t secondsLeft = std::max<int64_t>(std::chrono::floor<std::chrono::seconds>(span).count(), 0);
    std::string text;
    bool isQuoted = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char symbol = pattern[i];
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (symbol == '\'') {
            isQuoted = !isQuoted;
        } else if (symbol == '\\' && next != '\0') {
            text += pattern[++i];
        } else if (!isQuoted && (symbol == 'h' || symbol == 'm' || symbol == 's')) {
            // 3725 seconds as "h\:mm" gives 1 with 125 left, then 02. Units must run from large to
            // small, or the smaller one takes everything.
            text += fmt::format("{:0{}}", secondsLeft / SecondsIn(symbol), next == symbol ? 2 : 1);
            secondsLeft %= SecondsIn(symbol);
            if (next == symbol) ++i;
        } else if (isQuoted || symbol != '%') {
            text += symbol;
        }
    }
    return text;
}

}  // namespace engine
