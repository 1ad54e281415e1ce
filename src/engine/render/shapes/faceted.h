#pragma once

#include "engine/render/mesh.h"

// Shapes with flat faces. Each is centred on the origin, and builds triangles without normals.
namespace engine::shapes {

struct Box {
    Vector3 size{1};
    /// The radius of its edges, and the number of facets in each.
    float bevel = 0;
    int bevelSegments = 2;

    FIELDS(size, bevel, bevelSegments)
    void OnLoaded(const Content& source) const;
    MeshData Build() const;
};

/// Flat and facing up.
struct Quad {
    Vector2 size{1};

    FIELDS(size)
    MeshData Build() const;
};

/// An outline of (x, y) points that does not cross itself, given a thickness along z.
struct Extrusion {
    std::vector<Vector2> outline;
    float depth = 0.2f;
    float bevel = 0;

    FIELDS(outline, depth, bevel)
    void OnLoaded(const Content& source);
    MeshData Build() const;
};

}  // namespace engine::shapes
