#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/time.h"

namespace engine {

/// The first moment of the year 1, which stands for "never".
inline constexpr DateTime MinDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

/// ISO 8601 with every digit that a DateTime has: "2026-01-01T12:00:00.0000000Z". MinDateTime gets no zone.
std::string FormatDateTime(DateTime utc);
/// Reads ISO 8601 of the years 1 to 9999, with or without a fraction. A time without a zone is taken as UTC.
std::optional<DateTime> ParseDateTime(std::string_view text);

/// Saturates at some thousands of years.
TimeSpan FromSeconds(double seconds);
double ToSeconds(TimeSpan span);

/// Fills in a pattern such as "hh\:mm\:ss" or "%h' h '%m' min'": h, m and s are hours, minutes and seconds, with two
/// digits when doubled, and what is in single quotes or follows a backslash is copied. The first unit does not wrap
/// round, so an hour in "mm\:ss" is "60:00". A negative span counts as zero.
std::string FormatDuration(TimeSpan span, std::string_view pattern);

}  // namespace engine
