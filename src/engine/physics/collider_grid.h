#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/member_list.h"

namespace engine {

/// The colliders of one layer, sorted into the cells of a grid that lies flat over them. A crowd moves as a whole in
/// every step, so the grid is not kept up but laid anew, and only when it is searched.
class ColliderGrid {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Says that colliders may have moved.
    void Invalidate() { isStale = true; }

    const MemberList<Collider>& Members() const { return members; }

    /// Calls `visit` with each collider that overlaps `volume`, until it returns false.
    template <class Visit>
    void Search(const Volume& volume, Visit visit) {
        if (isStale) Rebuild();
        const Vector3 extents = volume.Extents();
        const Vector3 low = volume.Center - extents;
        const Vector3 high = volume.Center + extents;
        const Vector2Int from = CellOf(low - largestExtents);
        const Vector2Int to = CellOf(high + largestExtents);
        for (int row = from.y; row <= to.y; ++row) {
            const uint32_t end = cellStarts[IndexOf({to.x, row}) + 1];
            for (uint32_t i = cellStarts[IndexOf({from.x, row})]; i < end; ++i) {
                if (!byCell[i].Meets(low, high)) continue;
                const Entry& entry = entries[byCell[i].entry];
                if (entry.volume.Overlaps(volume) && !visit(*entry.collider)) {
                    return;
                }
            }
        }
    }

private:
    struct Entry {
        Volume volume;
        Vector3 extents;
        Collider* collider;
    };

    /// The upright box around an entry.
    struct Box {
        Vector3 low;
        Vector3 high;
        uint32_t entry;

        /// Most boxes miss, on one side or another: one branch is foreseen, where six would not be.
        bool Meets(Vector3 otherLow, Vector3 otherHigh) const {
            const Vector3 gap = glm::max(low - otherHigh, otherLow - high);
            return std::max(std::max(gap.x, gap.y), gap.z) <= 0;
        }
    };

    void Rebuild();
    void FitAroundEntries();
    void SortIntoCells();

    Vector2Int CellOf(Vector3 point) const {
        // In this order, max and min also turn not-a-number into a cell.
        const auto along = [last = static_cast<float>(side - 1)](float cells) {
            return static_cast<int>(std::min(last, std::max(0.0f, cells)));
        };
        return {along((point.x - corner.x) * cellsPerUnit), along((point.z - corner.z) * cellsPerUnit)};
    }
    int IndexOf(Vector2Int cell) const { return cell.y * side + cell.x; }

    MemberList<Collider> members;
    bool isStale = true;

    std::vector<Entry> entries;
    /// By the cell of their centre, row by row.
    std::vector<Box> byCell;
    /// Where each cell begins in byCell, and where the last one ends.
    std::vector<uint32_t> cellStarts;
    Vector3 corner;
    Vector3 largestExtents;
    float cellsPerUnit = 1;
    int side = 1;
};

}  // namespace engine
