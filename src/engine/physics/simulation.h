#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

/// Bullet's collision world and contact solver, which is all that it takes to keep solids apart. Forces, gravity and
/// drag are applied by the bodies beforehand, and each solid moves itself afterwards.
class Simulation {
public:
    Simulation();

    void Add(btRigidBody& body, int group, int mask);
    void Remove(btRigidBody& body);
    /// Finds the contacts, and changes the velocities of those that have any so that they hold for that long.
    void Solve(float seconds);

    /// Calls `visit` with each two objects that touched in the last step.
    template <class Visit>
    void ForEachTouch(Visit visit) {
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& pair = *dispatcher.getManifoldByIndexInternal(i);
            if (pair.getNumContacts() > 0 && dispatcher.needsCollision(pair.getBody0(), pair.getBody1())) {
                visit(*pair.getBody0(), *pair.getBody1());
            }
        }
    }

private:
    struct Dispatcher final : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    struct PairCache final : btHashedOverlappingPairCache {
        /// Only called ahead of the removal of the same pairs, which would walk them all once more.
        void cleanProxyFromPairs(btBroadphaseProxy*, btDispatcher*) override {}
    };

    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    PairCache pairs;
    btDbvtBroadphase broadphase{&pairs};
    btSequentialImpulseConstraintSolver solver;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::vector<btPersistentManifold*> touching;
};

}  // namespace engine
