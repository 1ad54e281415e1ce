#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A colour in sRGB with straight alpha, each channel from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    /// "RRGGBB".
    std::string ToHexRgb() const;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

/// A colour with eight bits a channel.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    static Color32 From(const Color& color);
    Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1 / 255.0f); }

    bool operator==(const Color32&) const = default;
};

}  // namespace engine
