#pragma once

#include <vector>

#include "engine/base/random.h"
#include "game/game.h"

namespace game {

/// Draws one of the entries, each with the chance of its Weight in `totalWeight`. Null when the draw falls past them
/// all.
template <class Entry>
const Entry* DrawByWeight(const std::vector<Entry>& entries, float totalWeight) {
    float draw = Random::Range(0.0f, totalWeight);
    for (const Entry& entry : entries) {
        if (draw <= entry.Weight) return &entry;
        draw -= entry.Weight;
    }
    return nullptr;
}

/// The same among the sum of their weights. Throws when there are no entries.
template <class Entry>
const Entry& DrawByWeight(const std::vector<Entry>& entries) {
    float totalWeight = 0;
    for (const Entry& entry : entries) totalWeight += entry.Weight;

    // Rounding can carry a draw past the last one.
    const Entry* drawn = DrawByWeight(entries, totalWeight);
    return drawn ? *drawn : entries.at(entries.size() - 1);
}

}  // namespace game
