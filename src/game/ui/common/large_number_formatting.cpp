/*
 * Splits an amount into a figure below 1000 and a count of thousand-steps, which picks the word or
 * letters after it.
 */
#include "game/ui/common/large_number_formatting.h"

#include <array>
#include <string_view>

#include "engine/assets/localization.h"

namespace game {
namespace {

// Both tables are indexed by the number of thousand-steps. There is no "ai".
constexpr std::array Suffixes{"",   "K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "aj", "ak",
                              "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az"};
constexpr std::array ScaleKeys{"", "ui.thousand", "ui.million", "ui.billion", "ui.trillion", "ui.quadrillion"};
constexpr std::string_view OverflowSuffix = "**";

std::string_view SuffixFor(int64_t steps) {
    if (steps >= std::ssize(Suffixes)) return OverflowSuffix;
    // Steps 1 to 5 use localized words, so the letters begin with "ab" at step 6.
    if (steps > 0 && steps < std::ssize(ScaleKeys)) return Localization::Localize(ScaleKeys[steps]);
    return Suffixes[steps];
}

}  // namespace

std::string ToIdleGameFormat(const LargeNumber& value, bool isAccurate) {
    if (!value.IsFinite() || value < 1000) return (isAccurate ? value.ToFixed(2) : value.Round().ToFixed(0)) + " ";

    // 1.5 with exponent 4 becomes 1.5 with exponent 1, shown as 15.00, and 4 / 3 = 1 step gives
    // the word for thousand.
    const LargeNumber scaled(value.Mantissa(), value.Exponent() % 3);
    return fmt::format("{} {}", scaled.ToFixed(2), SuffixFor(value.Exponent() / 3));
}

}  // namespace game
