#pragma once

#include <string>

// Numbers as the player reads them, whatever the device's locale. Halves are rounded away from zero.
namespace engine {

/// With exactly that many decimals: "2.50".
std::string FormatFixed(double number, int decimals);
/// With at most that many decimals: "2.5", "3".
std::string FormatTrimmed(double number, int maxDecimals = 3);
/// The default text of a float, without the noise in its last digit: 0.15f * 100 is "15".
std::string FormatFloat(float number);

}  // namespace engine
