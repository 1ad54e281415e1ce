#pragma once

#include <vector>

#include "engine/physics/nav_mesh_agent.h"
#include "game/gameplay/movement/movable.h"

namespace game {

struct NavMeshAgentMovement {
    Ref<engine::NavMeshAgent> NavMeshAgent;

    FIELDS()
};

/// When content lists no waypoints, they are all the objects below the path's own.
struct WaypointsPath {
    std::vector<Ref<Transform>> Waypoints;

    FIELDS(Waypoints)
};

struct WaypointsMovement {
    Ref<engine::NavMeshAgent> NavMeshAgent;
    float TargetRadius = 0;
    ecs::Entity WaypointsPathEntity;
    int DestinationWaypointIndex = 0;
    bool IsReversed = false;

    FIELDS(TargetRadius, DestinationWaypointIndex, IsReversed)
};

/// Put on the walker's own entity.
struct ChangeWaypointsPathRequest {
    ecs::Entity WaypointsPathEntity;
    bool IsReversed = false;
};

struct PathFinishedEvent {};

/// Gives navigation agents the speed of their Movable, and measures them in turn.
class NavMeshAgentSpeedUpdateSystem final : public ecs::RunSystem {
public:
    void Init() override;
    void Run() override;

private:
    ecs::Filter<With<Movable, NavMeshAgentMovement>> agents;
};

/// Sends agents from one waypoint to the next. No level runs it.
class WaypointsMovementSystem final : public ecs::RunSystem {
public:
    void Init() override;
    void Run() override;

private:
    void ProcessPathChanges();
    void ProcessArrivals();

    ecs::Filter<With<WaypointsMovement>> walkers;
    ecs::Filter<With<WaypointsMovement, ChangeWaypointsPathRequest>> redirected;
};

}  // namespace game
