/*
 * Times Bullet on its own, as the floor against which the engine's cost is measured. In each step
 * every capsule first probes the broadphase ahead of it and gets its velocity, and only then does
 * the world move them all, so each decision rests on the same positions. The walking rules come
 * from the shared crowd header, which keeps the work comparable with the engine's version.
 */
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "crowd.h"
#include "engine/base/time.h"
#include "engine/physics/bullet_math.h"

namespace {

using namespace engine;

/// Whether an upright capsule reaches into a small ball at half height.
struct Probe final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // The broadphase only matches boxes, so the distance is checked here. The reach is 0.4 +
        // 0.2 = 0.6, and a walker's own centre lies 0.8 behind its probe, so it does not block
        // itself.
        isBlocked |= other->getWorldTransform().getOrigin().distance2(center) <= Reach * Reach;
        return true;
    }

    static constexpr float Reach = crowd::Radius + crowd::ProbeRadius;
    btVector3 center;
    bool isBlocked = false;
};

/// The crowd in Bullet's stock world alone, held as the engine holds it: upright, at one height and without friction.
class BareCrowd {
public:
    explicit BareCrowd(int count) {
        world.setGravity({0, 0, 0});
        for (int i = 0; i < count; ++i) {
            btRigidBody& body = bodies.emplace_back(crowd::Mass, nullptr, &capsule);
            body.setCenterOfMassTransform(FrameOf({.Center = crowd::StartOf(i)}));
            body.setLinearFactor({1, 0, 1});
            body.setAngularFactor(0);
            body.setFriction(0);
            body.setFlags(BT_DISABLE_WORLD_GRAVITY);
            // A capsule that has stopped would otherwise fall asleep, and setting a velocity does
            // not wake it.
            body.setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(&body);
        }
    }

    void Step() {
        for (btRigidBody& body : bodies) {
            const Vector3 position = FromBullet(body.getCenterOfMassPosition());
            const Vector3 forward = Normalized(-position);
            Probe probe;
            probe.center = ToBullet(position + forward * crowd::ProbeAhead);
            const btVector3 extents = ToBullet(Vector3(crowd::ProbeRadius));
            broadphase.aabbTest(probe.center - extents, probe.center + extents, probe);
            body.setLinearVelocity(ToBullet(crowd::VelocityOf(position, forward, probe.isBlocked)));
        }
        // With no substeps allowed, Bullet takes exactly one step of the given length instead of
        // saving up time.
        world.stepSimulation(Time::FixedDelta, 0);
    }

    int Pairs() const { return dispatcher.getNumManifolds(); }

private:
    // Bullet wants the height between the centres of the caps: 2 - 2 * 0.4 = 1.2.
    btCapsuleShape capsule{crowd::Radius, crowd::Height - 2 * crowd::Radius};
    // The world keeps pointers to the bodies, and a deque does not move them as it grows. The
    // world is declared last so that it is destroyed while they still exist.
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

void Floor(benchmark::State& state) {
    BareCrowd crowd(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto step : state) crowd.Step();
    state.counters["pairs"] = crowd.Pairs();
}
BENCHMARK(Floor)->Apply(crowd::Schedule);

}  // namespace
