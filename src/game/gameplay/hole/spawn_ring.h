#pragma once

#include <vector>

#include "game/gameplay/hole/hole.h"

namespace game {

/// The hole's ring of spawn points, in equal sectors. A point on a boundary belongs to both of its sectors.
std::vector<SpawnSector> BuildSpawnSectors(const Hole& hole);

/// The sector that a position on the ground lies in. Null in a sliver just short of the full turn.
SpawnSector* FindSpawnSector(Hole& hole, Vector3 position);

/// How many positions a circle has room for, about `step` apart.
int CountOnCircle(float radius, float step);

/// The point on the ground at that angle and distance from the origin.
Vector3 PointOnCircle(float degrees, float radius);

}  // namespace game
