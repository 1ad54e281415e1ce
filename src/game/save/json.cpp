#include "game/save/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/time_text.h"

namespace game {
namespace {

constexpr int MaxDepth = 64;
constexpr std::string_view Blanks = " \t\r\n";
constexpr std::string_view Separators = " \t\r\n\",:[]{}";

/// The string, the bare word or number, or the single separator with which `text` begins.
std::string_view FirstToken(std::string_view text) {
    if (text.front() != '"') return text.substr(0, std::max<size_t>(1, text.find_first_of(Separators)));
    size_t end = 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    return text.substr(0, end + 1);
}

/// The value of "NaN", "Infinity", "-Infinity", or a number too large for a double.
std::optional<double> ParseNonFinite(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return *end == '\0' && !std::isfinite(value) ? std::optional(value) : std::nullopt;
}

/// The parser would refuse the whole file for one number that is not finite. As a string, it gets through to be mended.
std::string QuoteNonFiniteNumbers(std::string_view text) {
    std::string quoted;
    while (!text.empty()) {
        const std::string token(FirstToken(text));
        quoted += ParseNonFinite(token) ? '"' + token + '"' : token;
        text.remove_prefix(token.size());
    }
    return quoted;
}

/// A tree is copied recursively, so a deep one would overflow the stack.
bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
    if (depth > MaxDepth) throw std::runtime_error("The values are nested too deeply");
    return true;
}

double ReadReal(const Json& json) {
    const auto nonFinite = json.is_string() ? ParseNonFinite(json.get<std::string>()) : std::nullopt;
    if (nonFinite) return *nonFinite;
    RequireJson(json.is_number(), "a number", json);
    return json.get<double>();
}

template <class Integer>
Integer ReadInteger(const Json& json) {
    const double value = ReadReal(json);
    RequireJson(value == std::trunc(value), "a whole number", json);
    // A double does not hold every 64-bit number, so it only decides whether this one fits.
    constexpr auto Limit = static_cast<double>(std::numeric_limits<Integer>::max());
    const bool isExact = json.is_number_integer() && std::abs(value) < Limit;
    return isExact ? json.get<Integer>() : SaturateTo<Integer>(value);
}

float NearestFinite(double value) {
    constexpr double Largest = std::numeric_limits<float>::max();
    return std::isnan(value) ? 0 : static_cast<float>(std::clamp(value, -Largest, Largest));
}

/// Every stored big number is an amount of money, so the nearest to minus infinity is nothing.
double NearestFiniteMantissa(double mantissa) {
    if (std::isfinite(mantissa)) return mantissa;
    const double nearest = mantissa > 0 ? std::numeric_limits<double>::max() : 0;
    Log::Warning("Saved big number {} is not finite, using {}", mantissa, nearest);
    return nearest;
}

}  // namespace

Json ParseJson(std::string_view text) {
    if (text.find_first_not_of(Blanks) == std::string_view::npos) return nullptr;
    return Json::parse(QuoteNonFiniteNumbers(text), RefuseDeepNesting);
}

void RequireJson(bool holds, std::string_view expectation, const Json& found) {
    if (!holds) throw std::runtime_error(fmt::format("expected {}, found {}", expectation, found.type_name()));
}

Json ToJson(bool value) {
    return value;
}

Json ToJson(int value) {
    return value;
}

Json ToJson(float value) {
    // By way of its shortest text, because 0.1f widens to 0.10000000149011612.
    return std::strtod(fmt::to_string(NearestFinite(value)).c_str(), nullptr);
}

Json ToJson(const std::string& value) {
    return value;
}

Json ToJson(DateTime value) {
    return FormatDateTime(value);
}

Json ToJson(const LargeNumber& value) {
    return {{"Mantissa", NearestFiniteMantissa(value.Mantissa())}, {"Exponent", value.Exponent()}};
}

void FromJson(const Json& json, bool& value) {
    RequireJson(json.is_boolean(), "true or false", json);
    value = json.get<bool>();
}

void FromJson(const Json& json, int& value) {
    value = ReadInteger<int>(json);
}

void FromJson(const Json& json, float& value) {
    value = NearestFinite(ReadReal(json));
}

void FromJson(const Json& json, std::string& value) {
    RequireJson(json.is_string() || json.is_null(), "a text", json);
    value = json.is_null() ? "" : json.get<std::string>();
}

void FromJson(const Json& json, DateTime& value) {
    const auto parsed = json.is_string() ? ParseDateTime(json.get<std::string>()) : std::nullopt;
    RequireJson(parsed.has_value(), "an ISO 8601 date and time", json);
    value = *parsed;
}

void FromJson(const Json& json, LargeNumber& value) {
    value = {};
    if (json.is_null()) return;
    RequireJson(json.contains("Mantissa") && json.contains("Exponent"), "a Mantissa and an Exponent", json);
    value = LargeNumber(NearestFiniteMantissa(ReadReal(json["Mantissa"])), ReadInteger<int64_t>(json["Exponent"]));
}

int32_t ParseEnumKey(const std::string& key, const EnumTable& table) {
    if (const auto* member = table.Find(key)) return member->Value;
    int32_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    if (error != std::errc() || end != key.data() + key.size()) throw std::runtime_error("unknown name " + key);
    return number;
}

}  // namespace game
