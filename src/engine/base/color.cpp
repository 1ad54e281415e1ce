/*
 * Converts colours between hexadecimal text, floats and bytes; writing text goes through the
 * bytes, so both round alike.
 */
#include "engine/base/color.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/base/math.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    // Stopping early means a character that is no hex digit. Eight digits at most cannot overflow
    // 32 bits.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // Six digits get an opaque alpha: "#FF8000" becomes FF8000FF.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHexRgb() const {
    const Color32 bytes = Color32::From(*this);
    return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

Color32 Color32::From(const Color& color) {
    // The half makes dropping the fraction round to the nearest: 0.25 gives 63.75 + 0.5, so 64.
    const auto byte = [](float channel) { return SaturateTo<uint8_t>(channel * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace engine
