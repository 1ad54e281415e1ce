/*
 * Tests rounded boxes against each other and against rays. The box and its radius are handled
 * apart: distances are measured to the bare box, and the radii are weighed against them
 * afterwards. A point is clamped in the box's own frame, while two real boxes go to Bullet's
 * solver.
 */
#include "engine/physics/volume.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

constexpr float SurfaceTolerance = 1e-4f;
constexpr int MaxRaySteps = 32;

/// Between their boxes, the radii left aside.
float BoxDistance(const Volume& a, const Volume& b) {
    btBoxShape first(ToBullet(a.HalfSize));
    btBoxShape second(ToBullet(b.HalfSize));
    first.setMargin(0);
    second.setMargin(0);
    btGjkEpaSolver2::sResults result;
    const bool isApart =
        btGjkEpaSolver2::Distance(&first, FrameOf(a), &second, FrameOf(b), ToBullet(a.Center - b.Center), result);
    return isApart ? result.distance : 0;
}

}  // namespace

Vector3 Volume::Extents() const {
    const glm::mat3 axes = glm::mat3_cast(Rotation);
    // Adds up how far each turned half axis reaches along every world axis. A square of half size
    // 1 turned by 45 degrees reaches about 1.41.
    return glm::abs(axes[0]) * HalfSize.x + glm::abs(axes[1]) * HalfSize.y + glm::abs(axes[2]) * HalfSize.z + Radius;
}

bool Volume::Overlaps(const Volume& other) const {
    const float reach = Radius + other.Radius;
    if (other.HalfSize == Vector3{}) {
        const Vector3 gap = GapTo(ToLocal(other.Center));
        return glm::dot(gap, gap) <= reach * reach;
    }
    // The swapped call has a point as its argument, so it ends in the branch above and never swaps
    // back.
    return HalfSize == Vector3{} ? other.Overlaps(*this) : BoxDistance(*this, other) <= reach;
}

std::optional<float> Volume::DistanceAlong(const Ray& ray, float maxDistance) const {
    // The distance to a convex shape is convex along a ray, so Newton's method closes in without ever passing it.
    const Ray local{ToLocal(ray.Origin), glm::conjugate(Rotation) * ray.Direction};
    float travelled = 0;
    for (int step = 0; step < MaxRaySteps && travelled <= maxDistance; ++step) {
        const Vector3 gap = GapTo(local.At(travelled));
        const float length = glm::length(gap);
        const float clearance = length - Radius;
        // A hit at step 0 means that the ray began inside or on the surface, which is no entry.
        // Past this line the length is above 0, so the division below holds.
        if (clearance <= SurfaceTolerance) return step > 0 ? std::optional(travelled) : std::nullopt;

        const float approach = -glm::dot(gap, local.Direction) / length;
        // By convexity, a distance that has stopped falling never falls again, so the ray misses.
        if (approach <= 0) break;
        travelled += clearance / approach;
    }
    return std::nullopt;
}

}  // namespace engine
