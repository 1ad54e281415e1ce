/*
 * Checks overlaps and ray hits of simple volumes against distances worked out by hand. A volume is
 * a box of HalfSize grown by Radius on all sides, so balls, capsules and cubes differ in those two
 * fields alone. Both tests walk a table and print the row's name when it fails.
 */
#include "engine/physics/volume.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const Volume Ball{.Radius = 1};
const Volume Capsule{.HalfSize = {0, 2, 0}, .Radius = 0.5f};
const Volume Cube{.HalfSize = Vector3(1)};

Volume At(Volume volume, Vector3 center, Vector3 degrees = {}) {
    volume.Center = center;
    volume.Rotation = Euler(degrees);
    return volume;
}

// Each touchingAt is the offset at which the two surfaces just meet. For the lying capsule that is
// 1 for the cube plus 2 + 0.5 for the capsule, 3.5 in all.
TEST(Volume, OverlapsEndWhereTheSurfacesPart) {
    const float root2 = std::sqrt(2.0f);
    const struct {
        const char* name;
        Volume fixed, moved;
        Vector3 turn, touchingAt;
    } cases[] = {
        {"two balls", Ball, Ball, {}, {2, 0, 0}},
        {"ball on a capsule's end", Capsule, Ball, {}, {0, 3.5f, 0}},
        {"ball on a cube's edge", Cube, Ball, {}, {1 + root2 / 2, 1 + root2 / 2, 0}},
        {"parallel capsules", Capsule, Capsule, {}, {1, 0, 0}},
        {"crossed capsules", Capsule, Capsule, {0, 0, 90}, {0, 0, 1}},
        {"lying capsule on a cube", Cube, Capsule, {0, 0, 90}, {3.5f, 0, 0}},
        {"turned cube on a cube", Cube, Cube, {0, 45, 0}, {1 + root2, 0, 0}},
    };
    for (const auto& [name, fixed, moved, turn, touchingAt] : cases) {
        // Exact contact, a share of 1, is left out because rounding would decide it.
        for (const float share : {0.0f, 0.5f, 0.99f, 1.01f}) {
            const Volume other = At(moved, touchingAt * share, turn);
            EXPECT_EQ(fixed.Overlaps(other), share < 1) << name << " at " << share;
            EXPECT_EQ(other.Overlaps(fixed), share < 1) << name << " at " << share;
        }
    }
}

// A ray given no direction runs along +z: from (0.6, 0, -5) it meets the ball at z = -0.8, after
// 4.2. The slanted ray falls 120 at 0.6 per unit, hence 200. A start inside the volume counts as
// no hit.
TEST(Volume, RaysEnterAtTheSurface) {
    // A distance along a ray is not negative, so -1 can stand for an empty result.
    constexpr float Miss = -1;
    const struct {
        const char* name;
        Volume volume;
        Ray ray;
        float distance;
    } cases[] = {
        {"off centre", Ball, {{0.6f, 0, -5}}, 4.2f},
        {"just past", Ball, {{1.01f, 0, -5}}, Miss},
        {"from inside", Ball, {{0, 0, -0.5f}}, Miss},
        {"pointing away", Ball, {{0, 0, 5}}, Miss},
        {"out of reach", Ball, {{0, 0, -302}}, Miss},
        {"a lying capsule's side", At(Capsule, {}, {0, 0, 90}), {{1.9f, 0, -5}}, 4.5f},
        {"a turned cube's edge", At(Cube, {}, {0, 45, 0}), {{0, 0, -5}}, 5 - std::sqrt(2.0f)},
        {"flat ground, aslant", {.HalfSize = {500, 0, 500}}, {{0, 120, 0}, {0, -0.6f, 0.8f}}, 200},
    };
    for (const auto& [name, volume, ray, distance] : cases) {
        EXPECT_NEAR(volume.DistanceAlong(ray, 300).value_or(Miss), distance, 1e-3f) << name;
    }
}

}  // namespace
}  // namespace engine
