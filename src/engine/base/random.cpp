/*
 * Draws repeatable numbers by stepping one 64-bit state, so the number and order of draws decide
 * what follows.
 */
#include "engine/base/random.h"

namespace engine {

int RandomStream::Range(int min, int max) {
    if (min == max) return min;
    // In 64 bits the span cannot overflow. It is negative when min is above max: 5 to 2 draws 5, 4
    // or 3.
    const int64_t span = int64_t{max} - min;
    const auto offset = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomStream::Range(float min, float max) {
    constexpr uint32_t Steps = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Next() & Steps) / Steps);
}

Vector2 RandomStream::InsideUnitCircle() {
    // Without the root, points would crowd towards the centre.
    const float radius = std::sqrt(Range(0.0f, 1.0f));
    const float angle = Range(0.0f, glm::two_pi<float>());
    return radius * Vector2(std::cos(angle), std::sin(angle));
}

// SplitMix64.
uint64_t RandomStream::Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

}  // namespace engine
