#pragma once

#include "engine/ecs/system.h"
#include "game/bridge/entity_scene_object.h"

namespace game {

class RuntimeData;

/// On an entity whose scene object a request has switched on, and on an offer while it runs.
struct Active {};

struct ActivateSceneObjectRequest {};
struct DeactivateSceneObjectRequest {};

struct ActivateSceneObjectAfterTimeRequest {
    /// Counts down during main gameplay.
    float CurrentTime = 0;
};

/// One frame long, on an entity that has just been unlocked.
struct UnlockedEvent {};

/// Switches scene objects on and off on request, and keeps the Active tag in step. Off wins over on.
class SceneObjectActivationSystem final : public ecs::RunSystem {
public:
    void Init() override { ApplyRequests(); }
    void Run() override;

private:
    void ApplyRequests() const;

    ecs::Inject<const RuntimeData> runtimeData;
    ecs::Filter<With<EcsEntitySceneObjectRef, ActivateSceneObjectRequest>> toActivate;
    ecs::Filter<With<EcsEntitySceneObjectRef, DeactivateSceneObjectRequest>> toDeactivate;
    ecs::Filter<With<EcsEntitySceneObjectRef, ActivateSceneObjectAfterTimeRequest>> toActivateLater;
};

/// Posts the one request or the other.
void RequestActivity(ecs::Entity entity, bool isActive);

}  // namespace game
