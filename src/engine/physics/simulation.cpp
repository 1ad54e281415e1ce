#include "engine/physics/simulation.h"

#include "engine/physics/solid.h"

namespace engine {
namespace {

/// Enough for a packed crowd of 2,000. Pairs beyond it come from the heap.
constexpr int PooledPairs = 12'000;

btDefaultCollisionConstructionInfo Pools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = PooledPairs;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = PooledPairs;
    return pools;
}

}  // namespace

Simulation::Simulation() : configuration(Pools()) {
    world.setGravity({0, 0, 0});
}

void Simulation::Add(btRigidBody& body, int group, int mask) {
    world.addRigidBody(&body, group, mask);
}

void Simulation::Remove(btRigidBody& body) {
    world.removeRigidBody(&body);
}

void Simulation::Step(float seconds) {
    world.internalSingleStepSimulation(seconds);
}

bool Simulation::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    return !(a->isKinematicObject() && b->isKinematicObject()) && !Solid::Of(*a).SharesBodyWith(Solid::Of(*b));
}

}  // namespace engine
