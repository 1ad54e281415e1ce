#pragma once

#include <optional>

#include "engine/base/math.h"

namespace engine {

/// The space that a collider takes: all points within Radius of a box. A sphere's box is a point, a capsule's is a
/// line, and a box collider has no radius, so one set of formulas serves all three.
struct Volume {
    Vector3 Center;
    Quaternion Rotation;
    Vector3 HalfSize;
    float Radius = 0;

    /// Half the size of the upright box around it.
    Vector3 Extents() const;
    bool Overlaps(const Volume& other) const;
    /// How far along the ray, whose direction has length 1, it is entered. A ray that starts inside does not enter.
    std::optional<float> DistanceAlong(const Ray& ray, float maxDistance) const;

private:
    Vector3 ToLocal(Vector3 point) const { return glm::conjugate(Rotation) * (point - Center); }
    /// From the nearest point of the box to a point in the box's own frame.
    Vector3 GapTo(Vector3 local) const { return local - glm::clamp(local, -HalfSize, HalfSize); }
};

}  // namespace engine
