#pragma once

#include "engine/render/mesh.h"

namespace engine {

/// The normal of the triangle that `Triangles[corner]` belongs to, scaled by its area and its angle at that corner.
/// Sums of these favour the large faces and do not depend on how a quad was cut in two.
Vector3 WeightedNormal(const MeshData& mesh, size_t corner);

/// `normal` at length 1, however short it was; up, when it has no direction.
Vector3 UnitNormal(Vector3 normal);

/// `mesh` with normals that blend across the edges that bend less than `creaseDegrees`. Vertices on the others are
/// split.
MeshData Shaded(const MeshData& mesh, float creaseDegrees);

}  // namespace engine
