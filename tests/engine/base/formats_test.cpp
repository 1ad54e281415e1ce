/*
 * Checks how dates, durations and numbers are turned into text, and how dates are read back, with
 * small tables of inputs and expected results.
 */
#include <gtest/gtest.h>

#include "engine/base/number_text.h"
#include "engine/base/time_text.h"

namespace engine {
namespace {

TEST(FormatsTest, DatesComeBackAsUtcWithSevenDigits) {
    // An offset is taken off to reach UTC, so 03:04:05.5 at +08:00 is 19:04:05.5 on the day
    // before. A text without an offset is not shifted, and the earliest date is written without a
    // Z.
    const std::pair<std::string, std::string> cases[] = {
        {"2026-01-02T03:04:05.1234567Z", "2026-01-02T03:04:05.1234567Z"},
        {"2026-01-02T03:04:05Z", "2026-01-02T03:04:05.0000000Z"},
        {"2026-01-02T03:04:05.5+08:00", "2026-01-01T19:04:05.5000000Z"},
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00.0000000"},
        {"9999-12-31T23:59:59.9999999", "9999-12-31T23:59:59.9999999Z"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(FormatDateTime(ParseDateTime(text).value()), written);
    for (const char* text :
         {"", "2026-01-02", "2026-02-30T00:00:00Z", "2026-01-02T25:00:00Z", "2026-01-02T03:04:05Z!"}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }
}

TEST(FormatsTest, DurationsFollowTheirPattern) {
    // The remaining 0.9 s is cut off, not rounded up.
    EXPECT_EQ(FormatDuration(FromSeconds(3725.9), R"(hh\:mm\:ss)"), "01:02:05");
    // A pattern without hours lets the minutes run past 59, and a negative duration shows as zero.
    EXPECT_EQ(FormatDuration(FromSeconds(3600), R"(mm\:ss)"), "60:00");
    EXPECT_EQ(FormatDuration(FromSeconds(-5), R"(mm\:ss)"), "00:00");
    EXPECT_EQ(FormatDuration(FromSeconds(7500), "%h'hours '%m'分钟'"), "2hours 5分钟");
}

TEST(FormatsTest, NumbersLoseOnlyTheZerosAfterThePoint) {
    // 1.125 is exact in binary, so this is a true tie, and it goes up where rounding to even would
    // give 1.12. The next line shows that a value rounded to zero loses its minus sign.
    EXPECT_EQ(FormatFixed(1.125, 2), "1.13");
    EXPECT_EQ(FormatFixed(-0.001, 1), "0.0");
    EXPECT_EQ(FormatTrimmed(100), "100");
    EXPECT_EQ(FormatTrimmed(100, 0), "100");
    EXPECT_EQ(FormatTrimmed(0.2504), "0.25");
}

}  // namespace
}  // namespace engine
