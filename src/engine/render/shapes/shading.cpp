/*
 * Works out normals from the triangles and splits vertices at sharp edges. Shaded weighs the
 * normal at each corner, groups the corners by vertex index and blends within a group, so vertices
 * that merely share a position stay apart.
 */
#include "engine/render/shapes/shading.h"

namespace engine {

Vector3 WeightedNormal(const MeshData& mesh, size_t corner) {
    const auto position = [&](size_t step) {
        // Steps round within the triangle: from corner 4, step 2 leads to 3.
        return mesh.Vertices.at(mesh.Triangles.at(corner - corner % 3 + (corner + step) % 3)).Position;
    };
    const Vector3 toNext = position(1) - position(0);
    const Vector3 toLast = position(2) - position(0);
    const Vector3 normal = glm::cross(toNext, toLast);
    // The cross product's length is twice the area, and atan2 gives the angle. A triangle without
    // area adds nothing.
    return normal * std::atan2(glm::length(normal), glm::dot(toNext, toLast));
}

Vector3 UnitNormal(Vector3 normal) {
    const float length = glm::length(normal);
    return length > 0 ? normal / length : axis::Up;
}

MeshData Shaded(const MeshData& mesh, float creaseDegrees) {
    std::vector<std::vector<size_t>> cornersAt(mesh.Vertices.size());
    std::vector<Vector3> normals;
    for (size_t corner = 0; corner < mesh.Triangles.size(); ++corner) {
        cornersAt[mesh.Triangles[corner]].push_back(corner);
        normals.push_back(WeightedNormal(mesh, corner));
    }

    const float minAgreement = std::cos(glm::radians(creaseDegrees));
    MeshData shaded{.Triangles = mesh.Triangles};
    for (size_t index = 0; index < mesh.Vertices.size(); ++index) {
        const size_t firstCopy = shaded.Vertices.size();
        for (const size_t corner : cornersAt[index]) {
            Vector3 sum;
            for (const size_t other : cornersAt[index]) {
                const float agreement = glm::dot(UnitNormal(normals[corner]), UnitNormal(normals[other]));
                // Faces are compared with this corner's own, not in a chain: with a crease of 40
                // degrees and faces at 0, 30 and 60, the middle one blends with both, the outer
                // ones only with the middle.
                if (agreement >= minAgreement) sum += normals[other];
            }
            MeshVertex vertex = mesh.Vertices[index];
            vertex.Normal = UnitNormal(sum);

            // Corners that blend the same faces sum them in the same order, so an exact comparison
            // finds their shared copy.
            size_t copy = firstCopy;
            while (copy < shaded.Vertices.size() && shaded.Vertices[copy].Normal != vertex.Normal) ++copy;
            if (copy == shaded.Vertices.size()) shaded.Vertices.push_back(vertex);
            shaded.Triangles[corner] = copy;
        }
    }
    return shaded;
}

}  // namespace engine
