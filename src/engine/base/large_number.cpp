/*
 * Does arithmetic on numbers stored as a value and a power of ten. Operators work on the two
 * halves and pass the result to Scaled, which keeps everyday sizes as they are and sends the rest
 * to the constructor to be normalised. Comparison relies on that single form, so new operations
 * should end the same way. Infinities and not-a-number carry a shift of 0.
 */
#include "engine/base/large_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/assets/content.h"
#include "engine/base/number_text.h"

namespace engine {
namespace {

// Products and quotients of two plain values still fit a double.
constexpr int PlainExponents = 100;
// Must stay ten to the power PlainExponents, or Scaled and the constructor would disagree on which
// numbers are plain.
constexpr double PlainLimit = 1e100;
constexpr int Digits = 15;

/// Stops short of the lowest integer, so that every exponent can be negated.
int64_t AddExponents(int64_t a, int64_t b) {
    constexpr int64_t Highest = std::numeric_limits<int64_t>::max();
    int64_t sum = 0;
    // A sum overflows only when both have the same sign, so the sign of `a` tells which way.
    if (__builtin_add_overflow(a, b, &sum)) return a > 0 ? Highest : -Highest;
    return std::max(sum, -Highest);
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    // from_chars takes no leading plus, which fmt writes in exponents such as "e+02". "+-5" is
    // left as it is, and so refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

struct Scientific {
    double Mantissa = 0;
    int Exponent = 0;
};

// Split and Join move the point in decimal text: multiplying by a power of ten would turn 1.15e2 into 114.99999...
Scientific Split(double value) {
    if (value == 0 || !std::isfinite(value)) return {value, 0};
    std::array<char, 32> buffer;
    // Rounding to 15 digits happens before the split, so a value just under 1000 becomes 1 and 3,
    // never a mantissa of 10.
    const std::string_view text(buffer.data(), fmt::format_to(buffer.data(), "{:.{}e}", value, Digits - 1));
    const size_t mark = text.find('e');
    return {*ParseWhole<double>(text.substr(0, mark)), *ParseWhole<int>(text.substr(mark + 1))};
}

double Join(double mantissa, int64_t exponent) {
    std::array<char, 48> buffer;
    return *ParseWhole<double>({buffer.data(), fmt::format_to(buffer.data(), "{}e{}", mantissa, exponent)});
}

}  // namespace

LargeNumber::LargeNumber(double mantissa, int64_t exponent) {
    if (mantissa == 0) return;
    const Scientific parts = Split(mantissa);
    value = parts.Mantissa;
    if (!IsFinite()) return;
    shift = AddExponents(exponent, parts.Exponent);
    // 250 with exponent 3 splits into 2.5 and 2, giving a shift of 5, and is stored as plain
    // 250000. 1.5 with exponent 3000 keeps its shift.
    if (shift >= -PlainExponents && shift < PlainExponents) value = Join(value, std::exchange(shift, 0));
}

LargeNumber LargeNumber::Scaled(double value, int64_t shift) {
    const double size = std::abs(value);
    if (shift != 0 || size >= PlainLimit || size < 1 / PlainLimit) return {value, shift};
    // Set directly, because the constructor from a double calls Scaled itself.
    LargeNumber plain;
    plain.value = value;
    return plain;
}

std::optional<LargeNumber> LargeNumber::Parse(std::string_view text) {
    // The halves are read apart, since a double cannot hold 1.5e3000. The finite check below
    // refuses "inf" and "nan".
    const size_t mark = text.find_first_of("eE");
    const auto mantissa = ParseWhole<double>(text.substr(0, mark));
    const auto exponent = ParseWhole<int64_t>(mark == std::string_view::npos ? "0" : text.substr(mark + 1));
    if (!mantissa || !exponent || !std::isfinite(*mantissa)) return std::nullopt;
    return LargeNumber(*mantissa, *exponent);
}

double LargeNumber::Mantissa() const {
    return Split(value).Mantissa;
}

int64_t LargeNumber::Exponent() const {
    return shift != 0 ? shift : Split(value).Exponent;
}

bool LargeNumber::IsFinite() const {
    return std::isfinite(value);
}

double LargeNumber::ToDouble() const {
    return shift == 0 ? value : value * std::pow(10.0, static_cast<double>(shift));
}

std::string LargeNumber::ToString() const {
    const int64_t exponent = Exponent();
    // Within these bounds the general format with 15 digits writes no exponent of its own.
    if (exponent > -5 && exponent < Digits) return fmt::format("{:.{}g}", value, Digits);
    return fmt::format("{}e{}", Mantissa(), exponent);
}

std::string LargeNumber::ToFixed(int decimals) const {
    return Exponent() < Digits ? FormatFixed(ToDouble(), decimals) : ToString();
}

LargeNumber LargeNumber::Floor() const {
    // A negative shift means a size below 10^-100 but not 0, so the floor is -1 or 0. A positive
    // one leaves no fraction to drop.
    if (shift < 0) return value < 0 ? -1 : 0;
    return shift > 0 ? *this : std::floor(value);
}

LargeNumber LargeNumber::Ceiling() const {
    return -(-*this).Floor();
}

LargeNumber LargeNumber::Round() const {
    return shift > 0 ? *this : std::nearbyint(ToDouble());
}

LargeNumber LargeNumber::Pow(double power) const {
    const double logarithm = (std::log10(value) + static_cast<double>(shift)) * power;
    // Works through the logarithm when the result or the number is not plain: 1e200 squared gives
    // 400, split into a mantissa of 10^0 and an exponent of 400.
    if (shift == 0 && std::abs(logarithm) < PlainExponents) return std::pow(value, power);
    const double whole = std::floor(logarithm);
    return {std::pow(10.0, logarithm - whole), SaturateTo<int64_t>(whole)};
}

LargeNumber LargeNumber::operator-() const {
    LargeNumber negated = *this;
    // Subtracting from 0 keeps zero from turning into -0.
    negated.value = 0 - value;
    return negated;
}

LargeNumber operator+(const LargeNumber& a, const LargeNumber& b) {
    if (a.shift == b.shift) return LargeNumber::Scaled(a.value + b.value, a.shift);
    // Zero has shift 0, so without these two lines it would count as the larger number and a tiny
    // one could vanish in the scaling below.
    if (a.value == 0) return b;
    if (b.value == 0) return a;
    if (a.shift < b.shift) return b + a;
    // An infinity times a power that has shrunk to 0 would become not-a-number.
    if (!b.IsFinite()) return b;
    const auto gap = static_cast<double>(AddExponents(b.shift, -a.shift));
    return LargeNumber::Scaled(a.value + b.value * std::pow(10.0, gap), a.shift);
}

LargeNumber operator*(const LargeNumber& a, const LargeNumber& b) {
    return LargeNumber::Scaled(a.value * b.value, AddExponents(a.shift, b.shift));
}

LargeNumber operator/(const LargeNumber& a, const LargeNumber& b) {
    return LargeNumber::Scaled(a.value / b.value, AddExponents(a.shift, -b.shift));
}

std::partial_ordering operator<=>(const LargeNumber& a, const LargeNumber& b) {
    // Shifts decide only between finite numbers of the same sign. Plain 1e50 has the larger value
    // beside 1e200, stored as 1 with shift 200, yet is the smaller number. Below zero the order
    // turns round.
    const bool shiftDecides = a.shift != b.shift && a.value * b.value > 0 && a.IsFinite() && b.IsFinite();
    if (!shiftDecides) return a.value <=> b.value;
    return a.value > 0 ? a.shift <=> b.shift : b.shift <=> a.shift;
}

void Load(const Content& from, LargeNumber& number) {
    const auto parsed = from.IsScalar() ? LargeNumber::Parse(from.Text()) : std::nullopt;
    from.Require(parsed.has_value(), "a number such as 250 or 1.5e30");
    number = *parsed;
}

}  // namespace engine
