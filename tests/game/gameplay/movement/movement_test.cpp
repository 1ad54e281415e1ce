/*
 * Loads small YAML scenes, runs a few movement or rotation systems on them and compares the
 * speeds, positions and facings that result with figures worked out by hand. Each test picks its
 * systems, and the components on the Mover entity supply their settings. RunSteps advances in
 * fixed steps, and the expected distances rest on 50 of them making a second. Where a test calls
 * systems.Run itself, the systems act without a physics step, so what they write can be checked on
 * its own.
 */
#include "game/gameplay/movement/movement.h"

#include "game/data/runtime_data.h"
#include "game/entity_scene_test.h"
#include "game/gameplay/movement/agent_movement.h"
#include "game/gameplay/movement/linear_movement.h"
#include "game/gameplay/movement/linear_rotation.h"

namespace game {
namespace {

struct MovementTest : EntitySceneTest {
    /// Loads one entity, Mover, with these further keys.
    void LoadMover(std::string_view keys) {
        // The doubled braces are fmt's escapes for YAML's single ones. The keys go in as an
        // argument, so their own braces need no doubling.
        LoadEntities(fmt::format("[{{name: Mover, EcsEntitySceneObject: , {}}}]", keys));
    }

    template <class T>
    static T& Mover() {
        return EntityOf("Mover").Get<T>();
    }
    static Vector3 PositionOf(std::string_view name) { return Object(name).GetTransform().Position(); }
};

TEST_F(MovementTest, ABodyIsPushedOnlyWhileBelowItsSpeedAndCarriedOnceKinematic) {
    systems.Add<RigidbodyMovementSystem>().Init();
    LoadMover(R"(Rigidbody: {mass: 50, useGravity: false}, MovableProvider: {BaseSpeed: 2, Acceleration: 100},
                 RigidbodyMovementProvider: {Direction: [1, 0, 0], AdditionalSpeed: 1})");
    RunSteps(2);
    EXPECT_NEAR(Mover<Movable>().ActualSpeed, 0.8f, 1e-4f);
    // The limit is 2 + 1 = 3, yet the speed settles at 3.2: the last push starts below 3 and is
    // not trimmed to fit.
    RunSteps(20);
    EXPECT_NEAR(Mover<Movable>().ActualSpeed, 3.2f, 1e-4f);

    ComponentOf<Rigidbody>("Mover").SetKinematic(true);
    const float before = PositionOf("Mover").x;
    // A kinematic body shows its move a step late, so eleven steps give ten steps of travel at the
    // full speed of 3.
    RunSteps(11);
    EXPECT_NEAR(PositionOf("Mover").x - before, 10 * 3 * Time::FixedDelta, 1e-4f);
}

TEST_F(MovementTest, ATransformGathersSpeedUpToItsBaseWithTheExtraOnTop) {
    systems.Add<TransformMovementSystem>().Init();
    LoadMover(R"(MovableProvider: {BaseSpeed: 2, Acceleration: 10},
                 TransformMovementProvider: {Direction: [0, 0, 1], AdditionalSpeed: 1})");
    RunSteps(50);
    EXPECT_NEAR(Mover<TransformMovement>().CurrentSpeed, 1, 1e-4f);
    // After one second the speed is 1, half the base. These 100 steps take it to 2, so that the
    // next second covers 2 + 1 = 3 units.
    RunSteps(100);
    const float before = PositionOf("Mover").z;
    RunSteps(50);
    EXPECT_NEAR(PositionOf("Mover").z - before, 3, 1e-3f);
}

TEST_F(MovementTest, SpeedFactorsCountForOneFrame) {
    RuntimeData runtimeData;
    systems.Add<SpeedUpReceiverSystem>().Add<SpeedModifiableSystem>().Provide(runtimeData).Init();
    LoadMover(R"(MovableProvider: {BaseSpeed: 2}, SpeedModifiableProvider: ,
                 SpeedUpReceiverProvider: {SpeedUpTrail: Trail}, children: [{name: Trail, active: false}])");
    EXPECT_EQ(Mover<Movable>().ResultSpeed, 2);

    // Both factors multiply the base: 2 × 2 × 1.5 = 6.
    runtimeData.SpeedMultiplayer = 2;
    Mover<SpeedModifiable>().SpeedModifiers.push_back(1.5f);
    RunSteps();
    EXPECT_EQ(Mover<Movable>().ResultSpeed, 6);
    EXPECT_TRUE(Object("Trail").IsActiveSelf());

    // So close to 1 the multiplier counts as none: the result is exactly 2, not 2.002, and the
    // trail goes off. The 1.5 pushed earlier was used up by the step before.
    runtimeData.SpeedMultiplayer = 1.001f;
    RunSteps();
    EXPECT_EQ(Mover<Movable>().ResultSpeed, 2);
    EXPECT_FALSE(Object("Trail").IsActiveSelf());
}

TEST_F(MovementTest, AGroundVelocityLeavesTheFallAloneAndActsOnlyWhileEnabled) {
    systems.Add<LinearXZVelocitySystem>().Init();
    LoadMover("Rigidbody: , LinearXZVelocityProvider: {Velocity: 2, VelocityModificator: 3, DirectionZ: -1}");
    auto& body = ComponentOf<Rigidbody>("Mover");
    body.SetVelocity({1, -4, 1});
    systems.Run();
    EXPECT_EQ(body.Velocity(), Vector3(1, -4, 1));
    // Until this is set the velocity stays as it was. Then z becomes 2 × 3 × -1 = -6, x becomes 0
    // for want of a DirectionX, and y keeps the fall.
    Mover<LinearXZVelocity>().IsEnabled = true;
    systems.Run();
    EXPECT_EQ(body.Velocity(), Vector3(0, -4, -6));
}

TEST_F(MovementTest, ABodyKeepsItsModifiedSpeedOverTheGround) {
    systems.Add<SpeedModifiableSystem>().Add<LinearPhysicsXZVelocitySystem>().Init();
    LoadMover(R"(Rigidbody: , MovableProvider: {BaseSpeed: 2}, SpeedModifiableProvider: ,
                 LinearPhysicsXZVelocityProvider: {Direction: [1, 1, -1]})");
    auto& body = ComponentOf<Rigidbody>("Mover");
    body.SetVelocity({3, -4, 0});
    Mover<SpeedModifiable>().SpeedModifiers.push_back(3);
    systems.Run();
    // ActualSpeed is the length of (3, -4, 0), fall included, as it was before the system replaced
    // the velocity.
    EXPECT_FLOAT_EQ(Mover<Movable>().ActualSpeed, 5);
    // The speed of 2 × 3 = 6 multiplies x and z separately, without normalising the direction, and
    // the direction's y is ignored.
    EXPECT_EQ(body.Velocity(), Vector3(6, -4, -6));
}

TEST_F(MovementTest, ATransformSlidesByTheFrameTimeButSpinsByTheFixedStep) {
    systems.Add<LinearMovementSystem>().Add<LinearRotationSystem>().Init();
    LoadMover(R"(LinearMovementProvider: {Speed: 2, SpeedModificator: 3, Direction: [0, 0, 1]},
                 LinearRotationProvider: {Axis: [0, 1, 0], Speed: 4.5})");
    for (int frame = 0; frame < 10; ++frame) {
        // The frame sets the time that the slide reads, so it comes before the systems: ten frames
        // of 0.1 s at 2 × 3 make 6 units.
        engine->Frame(0.1f);
        systems.Run();
    }
    EXPECT_NEAR(glm::distance(PositionOf("Mover"), Vector3(0, 0, 6)), 0, 1e-4f);
    // Ten runs turn it 90 degrees, from +z to +x. The slide still ended on the z axis, so its
    // direction does not turn with the object.
    EXPECT_NEAR(glm::distance(Object("Mover").GetTransform().Forward(), Vector3(1, 0, 0)), 0, 1e-4f);
}

TEST_F(MovementTest, ABodySpinsAboutItsOwnAxisOnlyWhileEnabled) {
    systems.Add<LinearRigidbodyRotationSystem>().Init();
    LoadMover(R"(rotation: [0, 90, 0], Rigidbody: {isKinematic: true},
                 LinearRigidbodyRotationProvider: {Axis: [1, 0, 0], Speed: 4.5})");
    // The yaw of 90 makes the body face +x. A turn about the world's x axis would leave that
    // facing as it is; only one about its own x axis tips it down to -y.
    for (const bool isEnabled : {false, true}) {
        Mover<LinearRigidbodyRotation>().IsEnabled = isEnabled;
        RunSteps(10);
        // One more engine frame without the systems lets the last turn show and adds no other.
        engine->Frame(Time::FixedDelta);
        const Vector3 expected = isEnabled ? Vector3(0, -1, 0) : Vector3(1, 0, 0);
        EXPECT_NEAR(glm::distance(Object("Mover").GetTransform().Forward(), expected), 0, 1e-3f);
    }
}

TEST_F(MovementTest, AnAgentWalksItsPathToTheEndStandsStillAndWalksItBack) {
    LoadEntities(R"(
- name: Mover
  EcsEntitySceneObject:
  NavMeshAgent:
  MovableProvider: {BaseSpeed: 2}
  NavMeshAgentMovementProvider:
  WaypointsMovementProvider: {TargetRadius: 0.01, waypointsPathEntitySceneObject: Path}
- name: Path
  position: [1, 0, 0]
  EcsEntitySceneObject:
  WaypointsPathProvider:
  children: [{name: First, position: [1, 0, 0]}, {name: Last, position: [1, 0, 2]}]
)");
    systems.Add<NavMeshAgentSpeedUpdateSystem>().Add<MovableSystem>().Add<WaypointsMovementSystem>().Init();
    // The waypoints are local to Path, so they lie at (2, 0, 0) and (2, 0, 2). In 1.5 s at speed 2
    // the agent covers 3 units: 2 to First and 1 towards Last.
    RunSteps(75);
    EXPECT_NEAR(glm::distance(PositionOf("Mover"), Vector3(2, 0, 1)), 0, 1e-3f);
    EXPECT_FALSE(EntityOf("Mover").Has<PathFinishedEvent>());
    // The last unit takes 0.5 s, which leaves 1 s of standing still.
    RunSteps(75);
    EXPECT_TRUE(EntityOf("Mover").Has<PathFinishedEvent>());
    EXPECT_NEAR(Mover<Movable>().StandStillTime, 1, 0.05f);

    // With true the same path is walked from its end; setting off clears the standing time.
    EntityOf("Mover").Set(ChangeWaypointsPathRequest{EntityOf("Path"), true});
    RunSteps(25);
    EXPECT_EQ(Mover<Movable>().StandStillTime, 0);
    RunSteps(50);
    EXPECT_NEAR(glm::distance(PositionOf("Mover"), PositionOf("First")), 0, 1e-3f);
}

}  // namespace
}  // namespace game
