/*
 * Turns numbers into text, rounding first where decimals are fixed, because fmt sends exact ties
 * to the even digit: 0.125 gives 0.13, not 0.12.
 */
#include "engine/base/number_text.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {

std::string FormatFixed(double number, int decimals) {
    const double steps = std::pow(10.0, decimals);
    // Adding zero takes the sign off a negative zero.
    return fmt::format("{:.{}f}", std::round(number * steps) / steps + 0.0, decimals);
}

std::string FormatTrimmed(double number, int maxDecimals) {
    std::string text = FormatFixed(number, maxDecimals);
    // Without decimals the zeros count: 100 would become 1.
    if (maxDecimals > 0) text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string FormatFloat(float number) {
    return fmt::format("{:.7g}", number);
}

}  // namespace engine
