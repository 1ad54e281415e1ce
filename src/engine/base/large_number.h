#pragma once

#include <fmt/format.h>

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Content;

/// A number with the digits of a double and a 64-bit power of ten, for amounts that outgrow every built-in type.
///
/// Amounts of everyday size are held as plain doubles, so whole ones up to 10^14 add, subtract and compare exactly.
class LargeNumber {
public:
    constexpr LargeNumber() = default;
    LargeNumber(double number) : LargeNumber(Scaled(number, 0)) {}
    /// `mantissa` times ten to the power `exponent`. The mantissa may be of any size.
    LargeNumber(double mantissa, int64_t exponent);

    /// Reads "250", "-0.5" or "1.5e3000".
    static std::optional<LargeNumber> Parse(std::string_view text);

    /// At least 1 and below 10 in size, or 0. It has 15 digits, so storing and restoring a number again and again
    /// does not make it drift.
    double Mantissa() const;
    int64_t Exponent() const;

    /// False after a division by zero, and for what was made from an infinity or not-a-number.
    bool IsFinite() const;
    /// Infinite for what is too large for a double.
    double ToDouble() const;
    /// The default text: "1250", "0.5", and from 10^15 on "1.5e30".
    std::string ToString() const;
    /// With that many decimals: "1250.00". What has too many digits for that gets the default text.
    std::string ToFixed(int decimals) const;

    LargeNumber Floor() const;
    LargeNumber Ceiling() const;
    /// Halves go to the even neighbour.
    LargeNumber Round() const;
    /// For numbers above zero.
    LargeNumber Pow(double power) const;

    LargeNumber operator-() const;
    friend LargeNumber operator+(const LargeNumber& a, const LargeNumber& b);
    friend LargeNumber operator-(const LargeNumber& a, const LargeNumber& b) { return a + -b; }
    friend LargeNumber operator*(const LargeNumber& a, const LargeNumber& b);
    friend LargeNumber operator/(const LargeNumber& a, const LargeNumber& b);
    LargeNumber& operator+=(const LargeNumber& other) { return *this = *this + other; }
    LargeNumber& operator-=(const LargeNumber& other) { return *this = *this - other; }
    LargeNumber& operator*=(const LargeNumber& other) { return *this = *this * other; }
    LargeNumber& operator/=(const LargeNumber& other) { return *this = *this / other; }

    friend bool operator==(const LargeNumber&, const LargeNumber&) = default;
    friend std::partial_ordering operator<=>(const LargeNumber& a, const LargeNumber& b);

private:
    static LargeNumber Scaled(double value, int64_t shift);

    // The number is value * 10^shift. The shift is 0 for all but the very large and the very small, and those keep
    // their value between 1 and 10, so that each number has one form.
    double value = 0;
    int64_t shift = 0;
};

void Load(const Content& from, LargeNumber& number);

}  // namespace engine

template <>
struct fmt::formatter<engine::LargeNumber> : fmt::formatter<std::string_view> {
    auto format(const engine::LargeNumber& number, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(number.ToString(), context);
    }
};
