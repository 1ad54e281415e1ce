#include "engine/physics/simulation.h"

#include <span>

#include "engine/physics/solid.h"

namespace engine {
namespace {

/// Enough for a packed crowd of 2,000. Pairs beyond it come from the heap.
constexpr int PooledPairs = 12'000;
/// The room that a moving body's box leaves ahead of it, over its half size. The box is filed anew only when that is
/// used up.
constexpr float RoomAhead = 0.25f;

btDefaultCollisionConstructionInfo Pools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = PooledPairs;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = PooledPairs;
    return pools;
}

}  // namespace

Simulation::Simulation() : configuration(Pools()) {
    world.getDispatchInfo().m_useContinuous = false;
    broadphase.setVelocityPrediction(RoomAhead);
    touching.reserve(PooledPairs);
}

void Simulation::Add(btRigidBody& body, int group, int mask) {
    world.addCollisionObject(&body, group, mask);
}

void Simulation::Remove(btRigidBody& body) {
    world.removeCollisionObject(&body);
}

void Simulation::Solve(float seconds) {
    world.performDiscreteCollisionDetection();

    touching.clear();
    for (btPersistentManifold* pair :
         std::span(dispatcher.getInternalManifoldPointer(), dispatcher.getNumManifolds())) {
        if (pair->getNumContacts() > 0 && dispatcher.needsResponse(pair->getBody0(), pair->getBody1())) {
            touching.push_back(pair);
        }
    }

    btContactSolverInfo settings;
    settings.m_timeStep = seconds;
    // The solver finds the bodies through their contacts, so those that touch nothing cost it nothing.
    solver.solveGroup(nullptr, 0, touching.data(), static_cast<int>(touching.size()), nullptr, 0, settings, nullptr,
                      &dispatcher);
}

bool Simulation::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    return !(a->isKinematicObject() && b->isKinematicObject()) && !Solid::Of(*a).SharesBodyWith(Solid::Of(*b));
}

}  // namespace engine
