/*
 * Checks rotations, smoothing, saturating conversions, curves and ranges against values worked out
 * by hand. Rotations are mostly judged by where they send an axis, since different angles can
 * describe the same turn. Curves and ranges are parsed from YAML, so their text forms are tested
 * along with their results.
 */
#include "engine/base/math.h"

#include "engine/base/min_max.h"
#include "support/engine_test.h"

namespace engine {
namespace {

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

using MathTest = EngineTest;

TEST_F(MathTest, EulerAnglesTurnAboutZThenXThenY) {
    EXPECT_THAT(Euler({0, 90, 0}) * axis::Forward, IsNear(axis::Right));
    EXPECT_THAT(Euler({90, 0, 0}) * axis::Forward, IsNear(-axis::Up));
    // The roll takes right to up, the pitch takes up to forward and the yaw takes forward back to
    // right. Another order would end on a different axis.
    EXPECT_THAT(Euler({90, 90, 90}) * axis::Right, IsNear(axis::Right));
    // Angles come back between 0 and 360, so -30 is read as 330.
    EXPECT_THAT(EulerAngles(Euler({-30, 200, 45})), IsNear(Vector3(330, 200, 45)));
    // Straight down, two of the axes coincide.
    const Quaternion down = Euler({90, 40, 10});
    // At this pitch yaw and roll turn about the same line, so the angles read back may differ from
    // 40 and 10. What must agree is the rotation they make.
    EXPECT_THAT(Euler(EulerAngles(down)) * axis::Right, IsNear(down * axis::Right));
}

TEST_F(MathTest, LooksAlongAnyDirection) {
    // The first direction is not of unit length, and the last two are parallel to the up axis,
    // where a cross product with it gives no sideways axis.
    for (const Vector3& direction : {Vector3(3, 1, -2), -axis::Forward, axis::Up, -axis::Up}) {
        EXPECT_THAT(LookRotation(direction) * axis::Forward, IsNear(Normalized(direction)));
    }
    EXPECT_THAT(LookRotation(axis::Right) * axis::Up, IsNear(axis::Up));
    EXPECT_EQ(LookRotation({}), Quaternion());
}

TEST_F(MathTest, TurnsTheShortWayAndStopsAtTheTarget) {
    const Quaternion from = Euler({0, 350, 0});
    const Quaternion to = Euler({0, 30, 0});
    // The short way from 350 to 30 is 40 degrees through zero. A turn of 15 ends at 365, which is
    // 5, a turn of 90 stops at 30, and half way is 10.
    EXPECT_NEAR(EulerAngles(RotateTowards(from, to, 15)).y, 5, 0.01);
    EXPECT_NEAR(EulerAngles(RotateTowards(from, to, 90)).y, 30, 0.01);
    EXPECT_NEAR(EulerAngles(Slerp(from, to, 0.5f)).y, 10, 0.01);
    EXPECT_FLOAT_EQ(DeltaAngle(350, 30), 40);
}

TEST_F(MathTest, SmoothDampArrivesWithoutOvershooting) {
    // One step is a usual frame and the other a very long one. At a starting speed of 200, a
    // single unchecked step would already pass the target at 10.
    for (const float step : {1 / 60.0f, 1 / 3.0f}) {
        Vector3 position;
        Vector3 velocity(200, 0, 0);
        for (int i = 0; i < 200; ++i) {
            position = SmoothDamp(position, {10, 0, 0}, velocity, 0.3f, step);
            ASSERT_LE(position.x, 10);
        }
        // A step of zero must leave position and velocity as they are, where dividing by it would
        // spoil them.
        position = SmoothDamp(position, {10, 0, 0}, velocity, 0.3f, 0);
        EXPECT_THAT(position, IsNear(Vector3(10, 0, 0)));
        EXPECT_THAT(velocity, IsNear(Vector3()));
    }
}

TEST_F(MathTest, ConversionsSaturate) {
    EXPECT_EQ(SaturateTo<int>(-2.9), -2);
    EXPECT_EQ(SaturateTo<int>(-1e30), std::numeric_limits<int>::min());
    // This is one more than the highest int64_t, which a double cannot hold exactly, so a plain
    // cast would be undefined.
    EXPECT_EQ(SaturateTo<int64_t>(0x1p63), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(SaturateTo<int>(std::nan("")), 0);
}

TEST_F(MathTest, CurvesRunStraightOrBendAndStayLevelOutside) {
    const auto straight = Parse<Curve>("[[1, 0], [3, 4], [4, 0]]");
    // From (1, 0) to (3, 4) the slope is 2, so 1.5 gives 1, and on the way down 3.25 gives 3.
    // Before the first key and after the last the curve keeps their values.
    for (const auto& [time, value] : {std::pair(0.0f, 0), {1.5f, 1}, {3, 4}, {3.25f, 3}, {9, 0}}) {
        EXPECT_FLOAT_EQ(straight.Evaluate(time), value) << time;
    }
    // The third number of a key is its slope. Slopes of 0 and 4 at these ends make the curve the
    // square of time, so 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(Parse<Curve>("[[0, 0, 0], [2, 4, 4]]").Evaluate(0.5f), 0.25f);
    for (const char* yaml : {"[]", "[[0]]", "[[1, 0], [1, 1]]"}) EXPECT_THROW(Parse<Curve>(yaml), ContentError) << yaml;
}

TEST_F(MathTest, RangesClampAndIntegerDrawsExcludeTheEnd) {
    const auto range = Parse<MinMaxInt>("[0, 10]");
    EXPECT_EQ(range.Lerp(0.55f), 5);
    EXPECT_EQ(range.Lerp(2), 10);
    std::set<int> drawn;
    // With ten possible values, 300 draws leave practically no chance of missing one, so the exact
    // set can be expected.
    for (int i = 0; i < 300; ++i) drawn.insert(range.Random());
    EXPECT_THAT(drawn, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));

    EXPECT_EQ(Parse<MinMaxVector3>("{min: [1, 2, 3], max: [1, 2, 3]}").Random(), Vector3(1, 2, 3));
    EXPECT_EQ(Parse<MinMaxColor32>("['#000000', '#C86400']").Lerp(0.5f), (Color32{100, 50, 0}));
    // The curve is 0.55 throughout, which lands on -4.5 and gives -5. Together with 5.5 giving 5
    // above, this shows rounding down, not toward zero.
    EXPECT_EQ(Parse<MinMaxIntCurveValue>("{min: -10, max: 0, curve: 0.55}").Lerp(0), -5);
}

}  // namespace
}  // namespace engine
