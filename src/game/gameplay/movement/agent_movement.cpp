/*
 * Fills in the engine references of agents and paths at load, then runs two systems over them. One
 * exchanges speeds between Movable and the navigation agent; the other leads walkers along the
 * waypoints of a separate path entity. Every change of waypoint passes through TryHeadFor, which
 * keeps the stored index and the agent's destination in step.
 */
#include "game/gameplay/movement/agent_movement.h"

#include "game/bridge/provider.h"

namespace game {
namespace {

class NavMeshAgentMovementProvider final : public EcsComponentProvider<NavMeshAgentMovement> {
    void Prepare(EcsEntitySceneObject&) override { Component.NavMeshAgent = RequireComponent<NavMeshAgent>(); }
};

class WaypointsPathProvider final : public EcsComponentProvider<WaypointsPath> {
    void Prepare(EcsEntitySceneObject&) override {
        if (!Component.Waypoints.empty()) return;
        const std::vector<Transform*> ownAndBelow = Object().GetComponentsInChildren<Transform>(Include::Inactive);
        // The search lists the path's own transform first, and it is skipped because it is not a
        // stop on the way.
        Component.Waypoints.assign(ownAndBelow.begin() + 1, ownAndBelow.end());
    }
};

class WaypointsMovementProvider final : public EcsComponentProvider<WaypointsMovement> {
public:
    FIELDS_WITH_BASE(EcsComponentProvider, waypointsPathEntitySceneObject)

private:
    void Prepare(EcsEntitySceneObject&) override {
        Component.NavMeshAgent = RequireComponent<NavMeshAgent>();
        if (waypointsPathEntitySceneObject) Component.WaypointsPathEntity = waypointsPathEntitySceneObject->Entity;
    }

    Ref<EcsEntitySceneObject> waypointsPathEntitySceneObject;
};

int WaypointCount(const WaypointsMovement& walker) {
    // A missing path counts as one with no waypoints, so TryHeadFor refuses every index for it.
    const auto* path = walker.WaypointsPathEntity.TryGet<WaypointsPath>();
    return path ? static_cast<int>(path->Waypoints.size()) : 0;
}

/// False, and nothing changes, when the walker's path has no such waypoint.
bool TryHeadFor(WaypointsMovement& walker, int index) {
    if (index < 0 || index >= WaypointCount(walker)) return false;
    walker.DestinationWaypointIndex = index;
    walker.NavMeshAgent->SetDestination(walker.WaypointsPathEntity.Get<WaypointsPath>().Waypoints[index]->Position());
    return true;
}

}  // namespace

REGISTER_COMPONENT(NavMeshAgentMovementProvider);
REGISTER_COMPONENT(WaypointsPathProvider);
REGISTER_COMPONENT(WaypointsMovementProvider);

void NavMeshAgentSpeedUpdateSystem::Init() {
    // Sets the speed before the first run, so that agents do not start out at one of their own.
    for (auto [entity, movable, movement] : agents) movement.NavMeshAgent->SetSpeed(movable.ResultSpeed);
}

void NavMeshAgentSpeedUpdateSystem::Run() {
    for (auto [entity, movable, movement] : agents) {
        movable.ActualSpeed = glm::length(movement.NavMeshAgent->Velocity());
        movement.NavMeshAgent->SetSpeed(movable.ResultSpeed);
    }
}

void WaypointsMovementSystem::Init() {
    // A starting index outside the path is left as it is, and the agent gets no destination.
    for (auto [entity, walker] : walkers) TryHeadFor(walker, walker.DestinationWaypointIndex);
}

void WaypointsMovementSystem::Run() {
    // Redirected walkers get their new destination first, so arrivals are then judged against the
    // new path.
    ProcessPathChanges();
    ProcessArrivals();
}

void WaypointsMovementSystem::ProcessPathChanges() {
    for (auto [entity, walker, request] : redirected) {
        walker.WaypointsPathEntity = request.WaypointsPathEntity;
        walker.IsReversed = request.IsReversed;
        // A reversed walker starts from the far end: on a path of four waypoints it heads for
        // index 3 and then counts down. On an empty path the index would be -1, which is refused,
        // and the old destination stays.
        TryHeadFor(walker, walker.IsReversed ? WaypointCount(walker) - 1 : 0);
        // Without this the walker would be sent back to the start of its path in every run.
        entity.Remove<ChangeWaypointsPathRequest>();
    }
}

void WaypointsMovementSystem::ProcessArrivals() {
    for (auto [entity, walker] : walkers) {
        const NavMeshAgent& agent = *walker.NavMeshAgent;
        // While a path is still being worked out, the remaining distance says nothing about
        // arrival.
        const bool hasArrived =
            agent.IsEnabled() && !agent.IsPathPending() && agent.RemainingDistance() <= walker.TargetRadius;
        if (!hasArrived || !walker.WaypointsPathEntity) continue;

        const int next = walker.DestinationWaypointIndex + (walker.IsReversed ? -1 : 1);
        // On three waypoints the walk ends when next is 3, or -1 in reverse. The index then stays
        // on the last waypoint, so the walker counts as arrived in later runs too, and Ensure
        // keeps that to a single event.
        if (!TryHeadFor(walker, next)) entity.Ensure<PathFinishedEvent>();
    }
}

}  // namespace game
