#pragma once

#include <unordered_map>

#include "engine/base/ref.h"

namespace platform {

/// The device's copies of meshes or textures. Each is made when first needed, and lasts as long as its original.
template <class Original, class Copy>
class DeviceCopies {
public:
    /// Call it before each frame: a new original may have the address of a dead one.
    void Sweep() {
        std::erase_if(entries, [](const auto& entry) { return !entry.second.life.IsAlive(); });
    }

    Copy& Of(const Original& original) { return entries.try_emplace(&original, original).first->second.copy; }

private:
    struct Entry {
        explicit Entry(const Original& original) : life(original.CurrentLife()), copy(original) {}

        engine::Life life;
        Copy copy;
    };

    std::unordered_map<const Original*, Entry> entries;
};

}  // namespace platform
