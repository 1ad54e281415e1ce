#pragma once

#include "engine/render/mesh.h"
#include "engine/render/spread.h"

// Ways to make many of one shape. Each replaces the shape with its copies.
namespace engine::shapes {

NAMED_ENUM(MirrorAxis, x, y, z);

/// Adds the reflection across the origin. Its parts swap "Left" and "Right" in their names.
MeshData Mirrored(const MeshData& shape, MirrorAxis axis);

/// Each copy is moved, turned about the origin and scaled one step further than the last.
struct Repeat {
    int count = 2;
    Vector3 offset;
    Quaternion rotation;
    Vector3 scale{1};

    FIELDS(count, offset, rotation, scale)
    MeshData Apply(const MeshData& shape) const;
};

/// Copies at random places on the ground, each turned and sized at random. The seed decides them all.
struct Scatter {
    int count = 10;
    int seed = 1;
    /// Their distance from the centre, unless `area` gives the size of a rectangle.
    Spread radius{0, 10};
    std::optional<Vector2> area;
    /// The middle of the ring or the rectangle, as x and z.
    Vector2 center;
    /// Circles that stay empty, each as x, z and radius.
    std::vector<Vector3> avoid;
    /// The least distance between two. A copy that finds no room is left out.
    float spacing = 0;
    Spread scale{1, 1};
    /// Each copy is multiplied by one of these.
    std::vector<Color> colors;

    FIELDS(count, seed, radius, area, center, avoid, spacing, scale, colors)
    MeshData Apply(const MeshData& shape) const;
};

}  // namespace engine::shapes
