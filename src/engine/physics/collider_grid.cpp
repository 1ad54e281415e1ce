/*
 * Lays colliders out in a flat grid over x and z, so that a search visits few of them. Adding,
 * removing or moving one just marks the grid as stale; the next search rebuilds it by taking the
 * volumes, fitting the grid around their centres and sorting them into cells.
 */
#include "engine/physics/collider_grid.h"

#include <numeric>

namespace engine {
namespace {

/// Crowds are uneven, so most cells stay empty to keep the full ones small.
constexpr float CellsPerCollider = 4;

}  // namespace

void ColliderGrid::Add(Collider& collider) {
    members.Add(collider);
    Invalidate();
}

void ColliderGrid::Remove(Collider& collider) {
    members.Remove(collider);
    Invalidate();
}

void ColliderGrid::Rebuild() {
    entries.clear();
    for (Collider* collider : members) {
        const Volume volume = collider->WorldVolume();
        entries.push_back({volume, volume.Extents(), collider});
    }
    FitAroundEntries();
    SortIntoCells();
    isStale = false;
}

void ColliderGrid::FitAroundEntries() {
    corner = entries.empty() ? Vector3{} : entries.front().volume.Center;
    Vector3 farCorner = corner;
    largestExtents = {};
    for (const Entry& entry : entries) {
        corner = glm::min(corner, entry.volume.Center);
        farCorner = glm::max(farCorner, entry.volume.Center);
        largestExtents = glm::max(largestExtents, entry.extents);
    }
    // 25 colliders give 1 + 10 = 11 cells a side.
    side = 1 + static_cast<int>(std::sqrt(CellsPerCollider * static_cast<float>(entries.size())));
    // The lower bound of 1 avoids a division by zero when all centres coincide.
    cellsPerUnit = static_cast<float>(side) / std::max({farCorner.x - corner.x, farCorner.z - corner.z, 1.0f});
}

void ColliderGrid::SortIntoCells() {
    const auto cellOf = [this](const Entry& entry) { return IndexOf(CellOf(entry.volume.Center)); };
    // The extra slot at the end holds the total. Cells with 2, 0 and 1 colliders sum to 2, 2, 3,
    // 3, and filling leaves 0, 2, 2, 3.
    cellStarts.assign(side * side + 1, 0);
    for (const Entry& entry : entries) ++cellStarts[cellOf(entry)];
    std::partial_sum(cellStarts.begin(), cellStarts.end(), cellStarts.begin());

    // Each cell is filled from its end, which leaves its counter at its start.
    byCell.resize(entries.size());
    for (auto i = static_cast<uint32_t>(entries.size()); i-- > 0;) {
        const Entry& entry = entries[i];
        const Vector3 center = entry.volume.Center;
        byCell[--cellStarts[cellOf(entry)]] = {center - entry.extents, center + entry.extents, i};
    }
}

}  // namespace engine
