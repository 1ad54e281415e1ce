/*
 * Does the geometry of the circles around the hole: cutting the spawn ring into sectors, finding
 * the sector of a position and spacing points on a circle. PointOnCircle turns an angle into a
 * position and FindSpawnSector turns a position back into an angle, so both must measure from +x
 * towards +z.
 */
#include "game/gameplay/hole/spawn_ring.h"

#include <numbers>

namespace game {
namespace {

/// In degrees. It keeps an angle that rounding left just short of a boundary from missing the next sector.
constexpr float BoundaryTolerance = 0.1f;

}  // namespace

std::vector<SpawnSector> BuildSpawnSectors(const Hole& hole) {
    std::vector<SpawnSector> sectors(hole.SpawnSectorsCount);
    float bound = 0;
    for (SpawnSector& sector : sectors) {
        sector.AngelFrom = bound;
        bound += 360.0f / static_cast<float>(hole.SpawnSectorsCount);
        sector.AngelTo = bound;
    }

    float angle = 0;
    for (int point = 0; point < hole.SpawnPointsCount; ++point) {
        for (SpawnSector& sector : sectors) {
            // With 8 sectors, a point at 45 degrees passes for the one that ends there and, as
            // 45.1, for the one that starts there.
            if (angle + BoundaryTolerance >= sector.AngelFrom && angle <= sector.AngelTo) {
                sector.SpawnPositions.push_back(PointOnCircle(angle, hole.SpawnRadius));
            }
        }
        angle += 360.0f / static_cast<float>(hole.SpawnPointsCount);
    }
    return sectors;
}

SpawnSector* FindSpawnSector(Hole& hole, Vector3 position) {
    const float signedAngle = glm::degrees(std::atan2(position.z, position.x));
    // atan2 gives -180 to 180, so -90 becomes 270. The tolerance then moves a position just short
    // of a boundary into the next sector, and takes one above 359.9 past the end of the last.
    const float angle = (signedAngle < 0 ? signedAngle + 360 : signedAngle) + BoundaryTolerance;
    for (SpawnSector& sector : hole.SpawnSectors) {
        if (sector.AngelFrom <= angle && angle <= sector.AngelTo) return &sector;
    }
    return nullptr;
}

int CountOnCircle(float radius, float step) {
    // In the default rounding mode halves go to the even number, so 2.5 gives 2.
    return SaturateTo<int>(std::nearbyint(2 * radius * std::numbers::pi_v<float> / step));
}

Vector3 PointOnCircle(float degrees, float radius) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians) * radius, 0, std::sin(radians) * radius};
}

}  // namespace game
