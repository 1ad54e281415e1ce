#pragma once

#include "engine/render/mesh.h"

// Shapes that are the same all round the y axis. Each is centred on the origin, and builds triangles without normals.
namespace engine::shapes {

/// What the round shapes share: the number of sides that stand for the circle.
struct Round {
    int segments = 12;

    FIELDS(segments)
    void OnLoaded(const Content& source) const;
};

/// A profile of (radius, height) points, turned about the axis. Its outside is on the right as it runs upward.
struct Lathe : Round {
    std::vector<Vector2> profile;

    FIELDS_WITH_BASE(Round, profile)
    void OnLoaded(const Content& source) const;
    MeshData Build() const;
};

struct Sphere : Round {
    float radius = 0.5f;

    FIELDS_WITH_BASE(Round, radius)
    MeshData Build() const;
};

struct Capsule : Round {
    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;

    FIELDS_WITH_BASE(Round, radius, height)
    MeshData Build() const;
};

struct Cylinder : Round {
    float radius = 0.5f;
    std::optional<float> topRadius;
    float height = 1;
    float bevel = 0;

    FIELDS_WITH_BASE(Round, radius, topRadius, height, bevel)
    MeshData Build() const;
};

struct Cone : Round {
    float radius = 0.5f;
    float height = 1;

    FIELDS_WITH_BASE(Round, radius, height)
    MeshData Build() const;
};

struct Torus : Round {
    /// To the middle of the tube.
    float radius = 0.5f;
    float tube = 0.15f;
    int tubeSegments = 8;

    FIELDS_WITH_BASE(Round, radius, tube, tubeSegments)
    void OnLoaded(const Content& source) const;
    MeshData Build() const;
};

/// Flat and facing up. With an inner radius it is a ring.
struct Disc : Round {
    float radius = 0.5f;
    float innerRadius = 0;

    FIELDS_WITH_BASE(Round, radius, innerRadius)
    MeshData Build() const;
};

}  // namespace engine::shapes
