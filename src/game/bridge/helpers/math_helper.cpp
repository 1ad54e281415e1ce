/*
 * Stateless helpers for ground-plane tests and picks, tolerances, sizes, rounding and mesh volume.
 * The quad functions work on x and z alone, and the volume is summed from signed triangle volumes.
 */
#include "game/bridge/helpers/math_helper.h"

#include <bit>

#include "engine/base/random.h"
#include "engine/render/mesh.h"

namespace game {

bool MathHelper::IsInQuadXZ(Vector3 center, Vector2 size, Vector3 position) {
    const Vector2 middle(center.x, center.z);
    return Rect{middle - size / 2.0f, middle + size / 2.0f}.Contains({position.x, position.z});
}

bool MathHelper::IsInQuadXZ(Vector3 center, float radius, Vector3 position) {
    return IsInQuadXZ(center, Vector2(radius * 2), position);
}

Vector3 MathHelper::GetRandomPositionInQuadXZ(Vector3 center, Vector2 size) {
    const Vector2 half = size / 2.0f;
    return {Random::Range(center.x - half.x, center.x + half.x), 0,
            Random::Range(center.z - half.y, center.z + half.y)};
}

bool MathHelper::Approximately(float a, float b, float threshold) {
    return std::abs(a - b) <= threshold;
}

int64_t MathHelper::GetPowerOfTwoSize(int size) {
    // Clamping first keeps zero and negative sizes from turning into huge unsigned values. 5 gives
    // 8, and 8 stays 8.
    return std::bit_ceil(static_cast<uint32_t>(std::max(size, 2)));
}

Vector3 Round(Vector3 vector, int decimalPlaces) {
    // With 1 decimal place, 1.25 becomes 12.5, rounds to 12 and comes back as 1.2.
    const float factor = std::pow(10.0f, static_cast<float>(decimalPlaces));
    const Vector3 scaled = vector * factor;
    return Vector3(std::nearbyint(scaled.x), std::nearbyint(scaled.y), std::nearbyint(scaled.z)) / factor;
}

float SignedVolumeOfTriangle(Vector3 p1, Vector3 p2, Vector3 p3) {
    return glm::dot(p1, glm::cross(p2, p3)) / 6;
}

float Volume(const MeshData& mesh) {
    const auto corner = [&](size_t index) { return mesh.Vertices[mesh.Triangles[index]].Position; };
    float volume = 0;
    for (size_t i = 0; i + 2 < mesh.Triangles.size(); i += 3) {
        // Faces turned towards the origin cancel the surplus of those turned away, so the origin
        // may lie outside the mesh. The winding decides the sign of the sum, hence the final abs.
        volume += SignedVolumeOfTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    return std::abs(volume);
}

}  // namespace game
