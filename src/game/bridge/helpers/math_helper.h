#pragma once

#include "engine/base/math.h"
#include "game/game.h"

namespace engine {
struct MeshData;
}

namespace game {

namespace MathHelper {

/// Whether a position lies over a rectangle on the ground, edges included. `size.y` is its length along z.
bool IsInQuadXZ(Vector3 center, Vector2 size, Vector3 position);
/// The same for a square that reaches `radius` to each side.
bool IsInQuadXZ(Vector3 center, float radius, Vector3 position);
/// At height 0, whatever the centre's.
Vector3 GetRandomPositionInQuadXZ(Vector3 center, Vector2 size);

bool Approximately(float a, float b, float threshold);
/// The smallest power of two that is not below `size`, and at least 2.
int64_t GetPowerOfTwoSize(int size);

}  // namespace MathHelper

/// Halves go to the even neighbour.
Vector3 Round(Vector3 vector, int decimalPlaces);

/// Of the tetrahedron that the triangle forms with the origin.
float SignedVolumeOfTriangle(Vector3 p1, Vector3 p2, Vector3 p3);
/// Of a closed mesh.
float Volume(const MeshData& mesh);

}  // namespace game
