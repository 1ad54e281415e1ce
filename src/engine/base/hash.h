#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A 32-bit hash of a name (FNV-1a) that is the same in every run and every version, so it may be stored.
constexpr int32_t NameHash(std::string_view name) {
    uint32_t hash = 2166136261;
    for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619;
    return static_cast<int32_t>(hash);
}

}  // namespace engine
