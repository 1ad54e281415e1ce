/*
 * Checks bodies, queries, interpolation and walking agents against results that can be worked out
 * by hand. Most tests load a small scene, set speeds or forces, advance simulated time and compare
 * positions. RunSteps moves by whole fixed steps where exact numbers matter, while RunFrames and
 * RunSeconds also cover frames that fall between steps.
 */
#include "engine/physics/physics.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

struct PhysicsTest : EngineTest {
    PhysicsTest() {
        // The solid capsule has a radius of 0.4 and the trigger around it one of 0.5 on a layer of
        // its own. Bodies therefore collide at 0.4, while queries for MobsTrigger find them at
        // 0.5.
        WriteResource("Mob", R"(
name: Mob
layer: Mobs
Rigidbody: {mass: 50, interpolation: Interpolate, constraints: [FreezePositionY, FreezeRotation]}
CapsuleCollider:
  - {center: [0, 1, 0], radius: 0.4}
  - {center: [0, 1, 0], radius: 0.5, isTrigger: true, layer: MobsTrigger}
)");
    }

    void RunSteps(int count = 1) {
        for (int i = 0; i < count; ++i) engine->Frame(Time::FixedDelta);
    }

    static size_t MobsNear(Vector3 center, float radius, size_t room = 500) {
        // The query writes into this buffer and returns the part it filled, so the room sets the
        // highest count it can give.
        std::vector<Collider*> buffer(room);
        return Physics::OverlapSphere(center, radius, buffer, LayerMask::Of({"MobsTrigger"})).size();
    }
};

TEST_F(PhysicsTest, AForceActsForOneStepAndAHeavyBodyShovesALightOneAtItsOwnHeight) {
    LoadScene("[{name: Heavy, template: Mob}, {name: Light, template: Mob, position: [2, 0.9, 0]}]");
    auto& heavy = ComponentOf<Rigidbody>("Heavy");
    auto& light = ComponentOf<Rigidbody>("Light");
    heavy.SetMass(150);
    heavy.AddForce({30'000, 0, 0});
    RunSteps(5);
    // A force of 30000 on a mass of 150 for one step of 0.02 s gives a speed of 4. Had it acted
    // for five steps, the speed would be 20.
    EXPECT_NEAR(heavy.Velocity().x, 4, 1e-4f);
    // Five steps of 0.02 s at speed 4 make 0.4, so the first step already moves the body with its
    // new speed.
    EXPECT_NEAR(heavy.Position().x, 0.4f, 1e-4f);

    RunSteps(50);
    // The momentum of 150 * 4 = 600 is shared by a mass of 200 once the two move together, which
    // gives 3.
    EXPECT_NEAR(light.Velocity().x, 3, 0.3f);
    EXPECT_NEAR(150 * heavy.Velocity().x + 50 * light.Velocity().x, 600, 1);
    // The capsules meet at different heights, which could lift or tip the light body if its height
    // and rotation were not frozen.
    EXPECT_EQ(light.Position().y, 0.9f);
    EXPECT_EQ(light.Rotation(), Quaternion{});
}

TEST_F(PhysicsTest, ABodyFallsOntoScaledGroundUnlessItDetectsNoCollisions) {
    LoadScene(R"([{name: Ground, position: [0, -1, 0], scale: [20, 2, 20], BoxCollider: },
                  {name: Ball, position: [5, 3, 0], Rigidbody: , SphereCollider: {center: [0, 1, 0]}}])");
    RunSeconds(3);
    // The ground is 2 high around -1, so its top is at 0. The sphere's centre is 1 above the
    // object, and with a radius of 0.5 the object comes to rest at -0.5.
    EXPECT_NEAR(Object("Ball").GetTransform().Position().y, -0.5f, 0.05f);

    ComponentOf<Rigidbody>("Ball").SetDetectCollisions(false);
    RunSeconds(1);
    // A free fall covers about 4.9 in one second, so from -0.5 the ball is well below -4 once
    // nothing holds it.
    EXPECT_LT(Object("Ball").GetTransform().Position().y, -4);
}

TEST_F(PhysicsTest, AnInterpolatedBodyAdvancesEvenlyInEveryFrameEvenWhileItIsScaled) {
    LoadScene("[{name: Mob, template: Mob}]");
    ComponentOf<Rigidbody>("Mob").SetVelocity({6, 0, 0});
    RunFrames(3);
    Transform& transform = Object("Mob").GetTransform();
    for (int frame = 0; frame < 12; ++frame) {
        const float before = transform.Position().x;
        // Writing the scale touches the same transform that interpolation moves, and must not be
        // taken for a new position.
        transform.SetLocalScale(transform.LocalScale() * 1.01f);
        RunFrames();
        // A speed of 6 over a frame of 1/60 s is 0.1. Fixed steps last 0.02 s and do not line up
        // with frames, so without interpolation the advance would be uneven.
        EXPECT_NEAR(transform.Position().x - before, 0.1f, 1e-4f);
    }
}

TEST_F(PhysicsTest, ARecycledBodyStartsAtRestWhereItIsPutAndIsSolidAgain) {
    LoadScene("[{name: Mob, template: Mob}, {name: Wall, position: [12, 0, 0], BoxCollider: {size: [1, 9, 9]}}]");
    auto& body = ComponentOf<Rigidbody>("Mob");
    body.SetKinematic(true);
    body.MovePosition({0.1f, 0, 0});
    RunSteps();
    // A kinematic body gets its speed from the move it is asked to make, here 0.1 in 0.02 s.
    EXPECT_NEAR(body.Velocity().x, 5, 1e-4f);
    body.SetDetectCollisions(false);
    // Switching collision detection off hides the body from queries as well.
    EXPECT_EQ(MobsNear({0, 1, 0}, 1), 0u);

    // These changes are made while the object is inactive and have to hold once it is active
    // again, with the speed of 5 forgotten.
    Object("Mob").SetActive(false);
    body.SetKinematic(false);
    body.SetDetectCollisions(true);
    body.GetTransform().SetPosition({10, 0, 0});
    Object("Mob").SetActive(true);
    EXPECT_EQ(body.Position(), Vector3(10, 0, 0));
    EXPECT_EQ(MobsNear({10, 1, 0}, 0.1f), 1u);
    // Two frames would show interpolation still sliding from the old place to the new one.
    RunFrames(2);
    EXPECT_EQ(body.GetTransform().Position(), Vector3(10, 0, 0));

    body.SetVelocity({3, 0, 0});
    RunSeconds(2);
    // The wall's near face is at 12 - 0.5 = 11.5, and the solid radius of 0.4 stops the body at
    // 11.1.
    EXPECT_NEAR(body.Position().x, 11.1f, 0.05f);
}

TEST_F(PhysicsTest, OverlapsAgreeWithCheckingEveryCollider) {
    GameObject& top = LoadScene("[]").Top();
    const auto anywhere = [](float reach) {
        return Vector3(Random::Range(-reach, reach), 0, Random::Range(-reach, reach));
    };
    for (int i = 0; i < 300; ++i) Template::At("Mob").Instantiate(top, anywhere(15));

    for (int i = 0; i < 200; ++i) {
        // Steps run on one round in ten, so queries are also made right after objects were
        // switched off, with no step in between.
        if (i % 10 == 0) RunSteps();
        if (i % 3 == 0) top.Children()[i]->SetActive(false);
        const Vector3 center = anywhere(18);
        const float radius = Random::Range(0.0f, 4.0f);
        const size_t expected = std::ranges::count_if(top.GetComponentsInChildren<Rigidbody>(), [&](Rigidbody* mob) {
            // Distances are taken on the ground, and the query is raised by 1 to the middle of the
            // upright capsules. There a sphere touches a trigger of radius 0.5 when the distance
            // is at most radius + 0.5.
            return glm::distance(mob->Position(), center) <= radius + 0.5f;
        });
        ASSERT_EQ(MobsNear(center + axis::Up, radius), expected);
        // The room is 0, 1 or 2, so a full buffer must cut the result short, and an empty one must
        // give 0.
        ASSERT_EQ(MobsNear(center + axis::Up, radius, i % 3), std::min<size_t>(expected, i % 3));
    }
}

TEST_F(PhysicsTest, ARayFindsTheNearestColliderOnItsLayers) {
    LoadScene(R"([{name: Far, template: Mob, position: [0, 0, 9]}, {name: Near, template: Mob, position: [0, 0, 5]},
                  {name: Pane, layer: Tap, position: [0, 1, 2], BoxCollider: }])");
    // The direction has length 7, yet distances along the ray are in world units. The trigger of
    // Near begins at 5 - 0.5 = 4.5, so a ray of length 4 stops before it.
    const Ray ray{{0, 1, 0}, {0, 0, 7}};
    const auto hit = Physics::Raycast(ray, 300, LayerMask::Of({"MobsTrigger"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Collider->Object().Name(), "Near");
    EXPECT_NEAR(hit->Point.z, 4.5f, 1e-3f);
    // With all layers included, the pane at 2 is closer than both mobs.
    EXPECT_EQ(Physics::Raycast(ray, 300, LayerMask::All())->Collider->Object().Name(), "Pane");
    EXPECT_FALSE(Physics::Raycast(ray, 4, LayerMask::Of({"MobsTrigger"})));
}

TEST_F(PhysicsTest, AnAgentWalksToItsDestinationAndStops) {
    LoadScene("[{name: Walker, position: [0, 1, 0], NavMeshAgent: {speed: 2}}]");
    auto& agent = ComponentOf<NavMeshAgent>("Walker");
    agent.SetDestination({3, 0, 4});
    EXPECT_TRUE(agent.IsPathPending());
    RunSeconds(1);
    // The way is 5 long on the ground, since 3 and 4 are its sides, and one second at speed 2
    // leaves 3. The difference in height does not count.
    EXPECT_NEAR(agent.RemainingDistance(), 3, 1e-3f);
    EXPECT_NEAR(glm::length(agent.Velocity()), 2, 1e-3f);
    RunSeconds(2);
    // Two more seconds would cover 4 where 3 are left, so the agent has to stop exactly at the
    // goal. It keeps its own height of 1.
    EXPECT_EQ(agent.GetTransform().Position(), Vector3(3, 1, 4));
    EXPECT_EQ(agent.Velocity(), Vector3{});
}

TEST_F(PhysicsTest, ImpossibleValuesAreRefused) {
    // For an unknown constraint or layer the expected text is one of the valid names, so the
    // message has to list the choices.
    for (const auto& [component, complaint] : {std::pair{"Rigidbody: {mass: 0}", "a mass above 0"},
                                               {"Rigidbody: {constraints: [Sideways]}", "FreezePositionX"},
                                               {"CapsuleCollider: {radius: -1}", "a radius above 0"},
                                               {"BoxCollider: {layer: Sky}", "MobsTrigger"},
                                               {"BoxCollider: {material: {friction: -1}}", "a friction"}}) {
        // Doubled braces stand for single ones in the format string, and the pair in the middle
        // takes the component.
        const std::string scene = fmt::format("[{{name: A, {}}}]", component);
        EXPECT_THAT(ErrorOf([&] { LoadScene(scene); }), HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace engine
