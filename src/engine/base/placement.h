/*
 * Writes the columns of the matrix directly: each rotated axis times its scale, then the position.
 */
#pragma once

#include "engine/base/math.h"

namespace engine {

/// Scales, then turns, then moves.
inline Matrix4 PlacementMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}  // namespace engine
